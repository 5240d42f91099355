// Any bytes as a picture string: read by the game and, beside it, by a
// strict reader of this file's own, then drawn onto a recording window.
// What the game must do:
//  - read the string as this file's reader does: the same colour, the same
//    primitives at the same character positions, the same field values;
//  - draw exactly what was read, in the chosen colour, and never clear.
//
// This file's reader decodes UTF-8 by the rules alone: a character is one
// code point in its shortest form, no surrogate and no more than U+10FFFF;
// every byte of anything else is one character of its own that matches
// nothing.  It decodes first and judges the value afterwards, where the
// game judges each byte as it goes, so that the two do not share a mistake.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "picture/picture.h"
#include "support/fake_window.h"

namespace {

// Stands for a byte that is no part of a character: it is no letter, digit,
// blank, sign or point, so it matches nothing.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The code point of a well formed sequence of `length` bytes at `at`.
std::optional<char32_t> Decoded(const std::uint8_t* data, std::size_t size, std::size_t at, int length) {
    if (at + length > size) return std::nullopt;
    // The lead byte's marker: 110xxxxx, 1110xxxx or 11110xxx.
    static constexpr std::uint8_t kMask[] = {0, 0, 0xE0, 0xF0, 0xF8};
    static constexpr std::uint8_t kMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
    if ((data[at] & kMask[length]) != kMark[length]) return std::nullopt;
    char32_t value = data[at] & static_cast<std::uint8_t>(~kMask[length]);
    for (int k = 1; k < length; ++k) {
        if ((data[at + k] & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (data[at + k] & 0x3F);
    }
    // The smallest value that needs this many bytes.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length]) return std::nullopt;  // overlong
    if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
    if (value > 0x10FFFF) return std::nullopt;
    return value;
}

std::u32string Characters(const std::uint8_t* data, std::size_t size) {
    std::u32string out;
    for (std::size_t at = 0; at < size;) {
        if (data[at] < 0x80) {
            out.push_back(data[at++]);
            continue;
        }
        bool found = false;
        for (int length = 2; length <= 4 && !found; ++length) {
            if (const auto c = Decoded(data, size, at, length)) {
                out.push_back(*c);
                at += length;
                found = true;
            }
        }
        if (!found) {
            out.push_back(kNoCharacter);
            ++at;
        }
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A field of three characters (fewer where the string ends).  Blanks (a
// space or a tab) are passed over wherever they stand; then a sign, only as
// the first thing, digits and a single point, up to anything else.  The
// digits are gathered as a whole number and the point's place, so the value
// comes out of one division, not of the game's running sum.
float Field(const std::u32string& s, std::size_t at) {
    std::u32string kept;
    for (std::size_t k = at; k < at + 3 && k < s.size(); ++k) {
        if (s[k] != U' ' && s[k] != U'\t') kept.push_back(s[k]);
    }
    std::size_t k = 0;
    bool negative = false;
    if (k < kept.size() && (kept[k] == U'+' || kept[k] == U'-')) negative = kept[k++] == U'-';
    long whole = 0;
    long tenths = 1;  // ten to the number of digits after the point
    bool point = false;
    for (; k < kept.size(); ++k) {
        if (IsDigit(kept[k])) {
            whole = whole * 10 + static_cast<long>(kept[k] - U'0');
            if (point) tenths *= 10;
        } else if (kept[k] == U'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const double value = static_cast<double>(whole) * 10.0 / static_cast<double>(tenths);
    return static_cast<float>(negative ? -value : value);
}

struct Read {
    bool foreground = false;
    std::vector<Drawn> primitives;  // colour left 0
};

Read ReadStrictly(const std::uint8_t* data, std::size_t size) {
    const std::u32string s = Characters(data, size);
    Read out;
    out.foreground = !s.empty() && s[0] == U'1';
    // p counts characters from 1; its letter is s[p - 1].
    for (std::size_t p = 2; p <= s.size();) {
        const char32_t letter = s[p - 1];
        if (letter != U'L' && letter != U'B' && letter != U'C') break;
        Drawn d{static_cast<char>(letter), Field(s, p), Field(s, p + 3), Field(s, p + 6), 0, 0};
        if (letter != U'C') d.d = Field(s, p + 9);
        out.primitives.push_back(d);
        p += letter == U'C' ? 11 : 14;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string picture(reinterpret_cast<const char*>(data), size);
    const Read want = ReadStrictly(data, size);

    const picture::PictureText text = picture::ReadPicture(picture);
    FUZZ_CHECK(text.foreground == want.foreground, "the colour character is read as the rules read it");
    FUZZ_CHECK(text.primitives.size() == want.primitives.size(), "as many primitives as the rules read");
    for (std::size_t i = 0; i < want.primitives.size(); ++i) {
        const picture::Primitive& got = text.primitives[i];
        const Drawn& w = want.primitives[i];
        FUZZ_CHECK(got.kind == w.kind, "each primitive's letter stands where the rules put it");
        const float fields[4] = {w.a, w.b, w.c, w.d};
        for (int f = 0; f < 4; ++f) FUZZ_CHECK(got.field[f] == fields[f], "each field reads as the rules read it");
    }

    FakeWindow window;
    picture::DrawPicture(picture);
    FUZZ_CHECK(window.clears == 0, "drawing never clears");
    const advlib::Colour colour = want.foreground ? FakeWindow::kFore : FakeWindow::kBack;
    FUZZ_CHECK(window.drawn.size() == want.primitives.size(), "each primitive is drawn once");
    for (std::size_t i = 0; i < want.primitives.size(); ++i) {
        Drawn w = want.primitives[i];
        w.colour = colour;
        FUZZ_CHECK(window.drawn[i] == w, "the drawing is what the rules read, in the chosen colour");
    }
    return 0;
}
