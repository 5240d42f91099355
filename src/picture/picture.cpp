#include "picture/picture.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/platform.h"

namespace picture {

namespace {

// The string as characters, so that positions count characters, not bytes.
// Only well formed UTF-8 makes a character of several bytes: the shortest
// form of a value up to U+10FFFF that is no surrogate.  Each byte of
// anything else (an overlong form, a surrogate, a value above U+10FFFF, a
// stray continuation byte, a sequence cut short) becomes one character of
// its own, U+FFFD, which matches nothing in the picture language.
std::u32string Characters(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must lie in;
        // the narrower ranges after E0, ED, F0 and F4 shut out the overlong
        // forms, the surrogates and the values above U+10FFFF.
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        bool ok = extra > 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = byte(i + k);
            const unsigned char from = k == 1 ? low : 0x80;
            const unsigned char to = k == 1 ? high : 0xBF;
            if (next < from || next > to) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (ok) {
            out.push_back(c);
            i += extra + 1;
        } else {
            out.push_back(0xFFFD);
            i += 1;
        }
    }
    return out;
}

// Lenient number reading: blanks anywhere are ignored; an optional sign,
// digits and one decimal point are read up to the first other character;
// no number reads 0.
template <class Text>
float ReadField(const Text& s, std::size_t pos) {
    const std::size_t end = std::min(pos + 3, s.size());
    double sign = 1.0;
    double value = 0.0;
    double scale = 0.0;    // 0 before the decimal point
    bool started = false;  // a sign is allowed only before anything else
    for (std::size_t k = pos; k < end; ++k) {
        const auto c = static_cast<char32_t>(s[k]);
        if (c == U' ' || c == U'\t') continue;
        if (!started && (c == U'+' || c == U'-')) {
            if (c == U'-') sign = -1.0;
        } else if (c >= U'0' && c <= U'9') {
            if (scale == 0.0) {
                value = value * 10.0 + static_cast<double>(c - U'0');
            } else {
                value += static_cast<double>(c - U'0') * scale;
                scale /= 10.0;
            }
        } else if (c == U'.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
        started = true;
    }
    return static_cast<float>(sign * value * 10.0);
}

// Reads a string of characters, one element each.
template <class Text>
PictureText Read(const Text& s) {
    PictureText out{!s.empty() && s[0] == '1', {}};
    // Positions count from 1 as in the picture language; index = position - 1.
    std::size_t p = 2;
    while (p - 1 < s.size()) {
        const auto letter = static_cast<char32_t>(s[p - 1]);
        int fields = 0;
        std::size_t step = 0;
        if (letter == U'L' || letter == U'B') {
            fields = 4;
            step = 14;
        } else if (letter == U'C') {
            fields = 3;
            step = 11;
        } else {
            break;
        }
        Primitive prim{static_cast<char>(letter), {0, 0, 0, 0}};
        for (int f = 0; f < fields; ++f) prim.field[f] = ReadField(s, p + 1 + 3 * f - 1);
        out.primitives.push_back(prim);
        p += step;
    }
    return out;
}

// The scenes draw the same pictures again at every visit: each string is
// read once.  Strings from elsewhere (a fuzzer's) cannot fill memory: past
// a thousand the readings start afresh.
const PictureText& ReadOnce(const std::string& picture) {
    static std::unordered_map<std::string, PictureText> read;
    if (const auto it = read.find(picture); it != read.end()) return it->second;
    if (read.size() >= 1000) read.clear();
    return read.emplace(picture, ReadPicture(picture)).first->second;
}

}  // namespace

PictureText ReadPicture(const std::string& picture) {
    // Every picture of the game is ASCII, one byte a character: read it as
    // it stands.  Anything else is decoded first.
    const bool ascii =
        std::all_of(picture.begin(), picture.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? Read(picture) : Read(Characters(picture));
}

void DrawPicture(const std::string& picture) {
    const PictureText& text = ReadOnce(picture);
    advlib::Platform& w = advlib::Window();
    w.NoteDrawing(picture);
    const advlib::Colour colour = text.foreground ? w.ForeColour() : w.BackColour();
    for (const Primitive& prim : text.primitives) {
        const float* f = prim.field;
        switch (prim.kind) {
            case 'L': w.DrawLine(f[0], f[1], f[2], f[3], colour); break;
            case 'B': w.DrawBox(f[0], f[1], f[2], f[3], colour); break;
            default: w.DrawCircle(f[0], f[1], f[2], colour); break;
        }
    }
}

}  // namespace picture
