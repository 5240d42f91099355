// Bytes as what the window does to its picture area (KeptPicture, on Qt's
// offscreen platform, no window): drawing steps, clears, scenes drawn again
// between BeginRepeat and EndRepeat, new sizes, scales and device pixel
// ratios, and looks at the image.  What the area must do:
//  - drawing that only repeats the last steps over themselves is not kept
//    twice, so a thousand relayouts keep the list as long as one;
//  - its image, and its paint onto a widget's painter, are the pixels of
//    what it keeps drawn fresh at the current size, scale and ratio (drawn
//    once: printed text, smoothed at its edges, grows brighter there when
//    drawn twice over itself);
//  - every pixel a step, a clear or a new scale changes lies in the
//    changed rectangle the window repaints;
//  - the window's way of showing it (its changes taken and painted onto
//    what it showed before, on a large picture only the squares marked
//    filled afresh) shows the fresh drawing.
//
// The actions, one byte each and the bytes that follow (a byte past the
// end reads 0):
//   L B C  + 8 bytes  a line, box or circle: four 16-bit fields (picture
//                     units, -500 to 8499; a circle reads three), colour
//                     byte (even the foreground, odd the background)
//   T      + 5 bytes  text from a short list, at a print position of two
//                     16-bit fields, in one of three sizes
//   *      + 1 byte   the last 1 to 16 steps drawn again, as a scene run
//                     again draws its pictures once more
// Text printed again over itself inside a repeat shows its smoothed edges
// drawn twice until the repeat ends, as the kept steps say: then the copy
// is dropped and the image drawn anew.
//   [ ]               BeginRepeat, EndRepeat
//   c                 clear
//   r      + 2 bytes  a new size, 1 to 192 by 1 to 144 logical pixels
//   p      + 1 byte   a new device pixel ratio
//   s      + 1 byte   a new user scale: 7500 by 4956 or by 5000
//   i                 a look at the image and at its paint
//   w                 the window repaints the changes it was told of
//   q      + 1 byte   marked in squares at every size, or only when large
//   anything else: nothing
// The last action of an input is followed by a look as well.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "drawing/kept_picture.h"

namespace {

void StartQt() {
    static QGuiApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_picture_area";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// One call made on the area, so that it can be made again on a fresh one.
struct Call {
    char kind;  // 'L', 'B', 'C', 'T'
    double a, b, c, d;
    bool fore;
    int text;
    double points;
    bool operator==(const Call&) const = default;
};

const std::array<QString, 4> kTexts{QStringLiteral("Fin"), QStringLiteral("※下記のホームページから"),
                                    QStringLiteral("http://example.org/ 1"), QStringLiteral("ｶﾞﾁｬｯ　")};
constexpr std::array<double, 3> kPoints{9, 12, 15};
constexpr std::array<double, 8> kRatios{1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 3};

void Make(KeptPicture& image, const Call& call) {
    const QColor colour = call.fore ? image.Fore() : image.Back();
    switch (call.kind) {
        case 'L': image.Line(call.a, call.b, call.c, call.d, colour); break;
        case 'B': image.Box(call.a, call.b, call.c, call.d, colour); break;
        case 'C': image.Circle(call.a, call.b, call.c, colour); break;
        default:
            image.SetFontSize(call.points);
            image.SetPrintPosition(call.a, call.b);
            image.Print(kTexts[static_cast<std::size_t>(call.text)]);
            break;
    }
}

// The calls made on a fresh area of the same size, scale and ratio.
QImage Fresh(const KeptPicture& like, const std::vector<Call>& calls) {
    KeptPicture fresh;
    fresh.SetDevicePixelRatio(like.DevicePixelRatio());
    fresh.Resize(like.Size());
    fresh.SetScale(like.ScaleWidth(), like.ScaleHeight());
    for (const Call& call : calls) Make(fresh, call);
    return fresh.Image();
}

// What the area paints onto a widget's painter at a device pixel ratio.
QImage Painted(const KeptPicture& image) {
    QImage out(image.Image().size(), QImage::Format_RGB32);
    out.fill(Qt::red);
    out.setDevicePixelRatio(image.DevicePixelRatio());
    {
        QPainter p(&out);
        image.PaintOn(p, QPoint(0, 0));
    }
    out.setDevicePixelRatio(1);
    return out;
}

// Whether every device pixel that differs between the two lies in the
// logical rectangle.
bool ChangesWithin(const QImage& before, const QImage& after, QRect logical, double ratio) {
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(a, b, sizeof(QRgb) * static_cast<std::size_t>(after.width())) == 0) continue;
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] == b[x]) continue;
            const QPoint at(static_cast<int>(std::floor(x / ratio)), static_cast<int>(std::floor(y / ratio)));
            if (!logical.contains(at)) return false;
        }
    }
    return true;
}

// Picture units from two bytes: a little outside the area on every side.
double Units(std::uint8_t low, std::uint8_t high) { return static_cast<double>((low | high << 8) % 9000) - 500; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartQt();
    KeptPicture image;
    // The steps the area should keep.
    std::vector<Call> kept;
    bool repeating = false;
    std::size_t repeatFrom = 0;
    QImage shown = image.Image();
    // What the window shows: painted whole at first and after a new size
    // or ratio (as Qt repaints a resized widget), and change by change.
    QImage window;
    bool whole = true;
    QRect asked;

    std::size_t i = 0;
    const auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    // Steps drawn since the area last let go of the runs it follows (a
    // text, a clear, a repeat dropped).
    std::size_t fresh = 0;
    const auto draw = [&](const Call& call) {
        Make(image, call);
        kept.push_back(call);
        if (call.kind == 'T') {
            fresh = 0;
            return;
        }
        ++fresh;
        // The last steps drawn again over the same steps just before them
        // leave the pixels of drawing them once: the shortest such run is
        // not kept twice.
        for (std::size_t n = 1; n <= fresh && 2 * n <= kept.size(); ++n) {
            const auto tail = kept.end() - static_cast<std::ptrdiff_t>(n);
            if (std::equal(tail, kept.end(), tail - static_cast<std::ptrdiff_t>(n))) {
                kept.resize(kept.size() - n);
                fresh = 0;
                break;
            }
        }
    };
    while (i < size) {
        const std::uint8_t op = data[i++];
        bool look = false;
        switch (op) {
            case 'L':
            case 'B':
            case 'C': {
                std::array<std::uint8_t, 8> b{};
                for (auto& v : b) v = next();
                const bool fore = next() % 2 == 0;
                const double d = op == 'C' ? 0 : Units(b[6], b[7]);
                double r = Units(b[4], b[5]);
                if (op == 'C') r = std::abs(r) / 8;  // radii up to about a thousand units
                draw({static_cast<char>(op), Units(b[0], b[1]), Units(b[2], b[3]), r, d, fore, 0, 0});
                break;
            }
            case 'T': {
                const std::uint8_t which = next();
                const std::uint8_t x0 = next(), x1 = next(), y0 = next(), y1 = next();
                draw({'T', Units(x0, x1), Units(y0, y1), 0, 0, true, which % static_cast<int>(kTexts.size()),
                      kPoints[which / kTexts.size() % kPoints.size()]});
                break;
            }
            case '*': {
                const std::size_t n = std::min<std::size_t>(kept.size(), next() % 16 + 1);
                const std::vector<Call> again(kept.end() - static_cast<std::ptrdiff_t>(n), kept.end());
                for (const Call& call : again) draw(call);
                break;
            }
            case '[':
                image.BeginRepeat();
                repeating = true;
                repeatFrom = kept.size();
                break;
            case ']': {
                image.EndRepeat();
                if (!repeating) break;
                repeating = false;
                if (kept.size() <= repeatFrom) break;
                const std::size_t n = kept.size() - repeatFrom;
                if (n <= repeatFrom && std::equal(kept.begin() + static_cast<std::ptrdiff_t>(repeatFrom), kept.end(),
                                                  kept.begin() + static_cast<std::ptrdiff_t>(repeatFrom - n))) {
                    kept.resize(repeatFrom);
                    fresh = 0;
                }
                break;
            }
            case 'c':
                image.Clear();
                kept.clear();
                fresh = 0;
                repeating = false;
                break;
            case 'r': {
                const std::uint8_t w = next(), h = next();
                image.Resize(QSize(w % 192 + 1, h % 144 + 1));
                whole = true;
                break;
            }
            case 'p':
                image.SetDevicePixelRatio(kRatios[next() % kRatios.size()]);
                whole = true;
                break;
            case 's': image.SetScale(7500, next() % 2 ? 5000 : 4956); break;
            case 'i': look = true; break;
            case 'q': image.SetSquaresFrom(next() % 2 ? 0 : KeptPicture::kSquaresFrom); break;
            case 'w': {
                // The changes taken after each action (below) repainted
                // together, as the window paints what it asked for.
                if (whole || window.size() != image.Image().size()) {
                    window = Painted(image);
                    whole = false;
                } else if (!asked.isEmpty()) {
                    window.setDevicePixelRatio(image.DevicePixelRatio());
                    {
                        QPainter p(&window);
                        p.setClipRect(asked);
                        image.PaintOn(p, QPoint(0, 0), asked, true);
                    }
                    window.setDevicePixelRatio(1);
                }
                image.ChangesPainted();
                asked = QRect();
                const double ratio = image.DevicePixelRatio();
                const bool text = std::any_of(kept.begin(), kept.end(), [](const Call& c) { return c.kind == 'T'; });
                if (!text || ratio == std::floor(ratio)) {
                    FUZZ_CHECK(window == Fresh(image, kept), "the window shows what drawing it fresh shows");
                }
                break;
            }
            default: break;
        }
        FUZZ_CHECK(image.Kept() == kept.size(), "a repeat is kept once, and everything else as drawn");

        // What changed lies in the rectangle the window repaints; the
        // window takes the changes after every action, and asks for the
        // rectangles they make together.  The image is looked at after every
        // action, so that a look in the middle of a repeat is tried as well.
        const QImage now = image.Image();
        const QRect changed = image.TakeChanged();
        if (now.size() == shown.size()) {
            FUZZ_CHECK(ChangesWithin(shown, now, changed, image.DevicePixelRatio()),
                       "every changed pixel lies in the changed rectangle");
        }
        asked |= changed;
        shown = now;
        if (look || i >= size) {
            const QImage fresh = Fresh(image, kept);
            FUZZ_CHECK(now == fresh, "the kept drawing is what drawing it fresh at this size shows");
            // Printed text painted at a fractional ratio comes out with other
            // smoothed edges than in the image (seen at 1.25): there
            // only drawings without text are compared.
            const double ratio = image.DevicePixelRatio();
            const bool text = std::any_of(kept.begin(), kept.end(), [](const Call& c) { return c.kind == 'T'; });
            if (!text || ratio == std::floor(ratio)) {
                FUZZ_CHECK(Painted(image) == fresh, "the kept drawing paints what drawing it fresh shows");
            }
        }
    }
    return 0;
}
