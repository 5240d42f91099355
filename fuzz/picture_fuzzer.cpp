// Any bytes as a picture string: read, then drawn onto a recording surface
// in both layouts' user scales.  What the reader promises:
//  - the foreground colour only from an exact "1" in first place;
//  - letters only from the bytes "L", "B" and "C", and no more primitives
//    than the string has room for;
//  - every field finite and within what three characters can read;
//  - the drawing is what was read, in the chosen colour, and never clears.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "fake_window.h"
#include "picture/picture.h"

namespace {

// What "999" reads: the largest field, times 10.
constexpr float kLargestField = 9990;

// A recording surface with a user scale over a pixel area, as the picture
// area is in the normal (7500 x 4956) and the maximised (7500 x 5000)
// layout.  Each point is also turned into pixels the way the area does.
class ScaledWindow : public FakeWindow {
public:
    ScaledWindow(double scaleHeight, int pixelWidth, int pixelHeight)
        : scaleHeight_(scaleHeight), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        Pixels(x1, y1);
        Pixels(x2, y2);
        FakeWindow::DrawLine(x1, y1, x2, y2, c);
    }
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        Pixels(x1, y1);
        Pixels(x2, y2);
        FakeWindow::DrawBox(x1, y1, x2, y2, c);
    }
    void DrawCircle(float x, float y, float r, advlib::Colour c) override {
        Pixels(x, y);
        FUZZ_CHECK(std::isfinite(r), "a radius is a number");
        FakeWindow::DrawCircle(x, y, r, c);
    }

private:
    void Pixels(float x, float y) const {
        FUZZ_CHECK(std::isfinite(x) && std::isfinite(y), "a point is a number");
        // No further out than the largest field reaches: a pixel position
        // that fits an int.
        const double px = std::floor(x * pixelWidth_ / kScaleWidth + 0.5);
        const double py = std::floor(y * pixelHeight_ / scaleHeight_ + 0.5);
        FUZZ_CHECK(std::fabs(px) <= kLargestField * pixelWidth_ / kScaleWidth + 1 &&
                       std::fabs(py) <= kLargestField * pixelHeight_ / scaleHeight_ + 1,
                   "a point lies within the fields' reach");
    }
    static constexpr double kScaleWidth = 7500;
    double scaleHeight_;
    int pixelWidth_, pixelHeight_;
};

int Step(char kind) { return kind == 'C' ? 11 : 14; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string picture(reinterpret_cast<const char*>(data), size);
    const picture::PictureText text = picture::ReadPicture(picture);

    FUZZ_CHECK(text.foreground == (size > 0 && data[0] == '1'), "foreground only from an exact 1");

    // Primitive k stands at character position p(k) (counted from 1), and a
    // character takes at least one byte, so its letter is a byte at index
    // p(k) - 1 or later, after the letter before it.
    std::size_t position = 2;
    std::size_t byte = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < size; ++i) ascii = ascii && data[i] < 0x80;
    for (const picture::Primitive& prim : text.primitives) {
        FUZZ_CHECK(prim.kind == 'L' || prim.kind == 'B' || prim.kind == 'C', "a primitive is L, B or C");
        FUZZ_CHECK(position <= size, "no more primitives than the string has room for");
        byte = std::max(byte, position - 1);
        while (byte < size && data[byte] != static_cast<std::uint8_t>(prim.kind)) ++byte;
        FUZZ_CHECK(byte < size, "a primitive's letter is a byte of its own");
        if (ascii) FUZZ_CHECK(byte == position - 1, "an ASCII string's letters stand at their positions");
        ++byte;
        const int fields = prim.kind == 'C' ? 3 : 4;
        for (int f = 0; f < 4; ++f) {
            const float v = prim.field[f];
            FUZZ_CHECK(std::isfinite(v) && std::fabs(v) <= kLargestField, "a field is what three characters read");
            if (f >= fields) FUZZ_CHECK(v == 0, "a circle's fourth field is 0");
        }
        position += Step(prim.kind);
    }
    if (ascii) {
        // The reader stopped at the first place that holds no letter.
        const bool more =
            position <= size && (data[position - 1] == 'L' || data[position - 1] == 'B' || data[position - 1] == 'C');
        FUZZ_CHECK(!more, "an ASCII string is read up to its first non-letter");
    }

    // Normal layout over 501 x 329 pixels, maximised over 1143 x 755.
    struct Scale {
        double height;
        int pixelWidth, pixelHeight;
    };
    for (const Scale& scale : {Scale{4956, 501, 329}, Scale{5000, 1143, 755}}) {
        ScaledWindow window(scale.height, scale.pixelWidth, scale.pixelHeight);
        picture::DrawPicture(picture);
        FUZZ_CHECK(window.clears == 0, "drawing never clears");
        FUZZ_CHECK(window.drawn.size() == text.primitives.size(), "each primitive read is drawn once");
        const advlib::Colour colour = text.foreground ? FakeWindow::kFore : FakeWindow::kBack;
        for (std::size_t i = 0; i < text.primitives.size(); ++i) {
            const picture::Primitive& p = text.primitives[i];
            const Drawn want{p.kind, p.field[0], p.field[1], p.field[2], p.field[3], colour};
            FUZZ_CHECK(window.drawn[i] == want, "the drawing is what was read");
        }
    }
    return 0;
}
