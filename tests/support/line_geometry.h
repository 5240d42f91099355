// Picture strings as lists of primitives, and the geometry the picture
// tests reason with: the same primitive, a stretch of a line or of a box
// edge, and a picture with some primitives (or stretches) taken away.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/picture.h"

namespace geometry {

using picture::Primitive;
using picture::ReadPicture;

struct Layer {
    bool foreground;
    std::vector<Primitive> primitives;
};

inline Layer Read(const std::string& picture) {
    const picture::PictureText text = ReadPicture(picture);
    return {text.foreground, text.primitives};
}

inline std::vector<Layer> ReadAll(const std::vector<std::string>& pictures) {
    std::vector<Layer> out;
    for (const auto& p : pictures) out.push_back(Read(p));
    return out;
}

inline int Field(const Primitive& p, int i) { return static_cast<int>(std::lround(p.field[i])); }

inline bool Same(const Primitive& a, const Primitive& b) {
    if (a.kind != b.kind) return false;
    for (int i = 0; i < 4; ++i) {
        if (Field(a, i) != Field(b, i)) return false;
    }
    return true;
}

inline std::string Text(const Primitive& p) {
    char buf[64];
    if (p.kind == 'C') {
        std::snprintf(buf, sizeof buf, "C%03d%03d%03d", Field(p, 0) / 10, Field(p, 1) / 10, Field(p, 2) / 10);
    } else {
        std::snprintf(buf, sizeof buf, "%c%03d%03d%03d%03d", p.kind, Field(p, 0) / 10, Field(p, 1) / 10,
                      Field(p, 2) / 10, Field(p, 3) / 10);
    }
    return buf;
}

// The picture string with one blank after every primitive.
inline std::string Text(bool foreground, const std::vector<Primitive>& primitives) {
    std::string s = foreground ? "1" : "0";
    for (const auto& p : primitives) s += Text(p) + " ";
    return s;
}

inline std::string Describe(const std::vector<Primitive>& primitives) {
    std::string s;
    for (const auto& p : primitives) s += Text(p) + " ";
    return s;
}

inline Primitive Line(int x1, int y1, int x2, int y2) {
    return {'L', {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)}};
}

inline bool AxisParallelLine(const Primitive& p) {
    return p.kind == 'L' && (Field(p, 0) == Field(p, 2) || Field(p, 1) == Field(p, 3));
}

// The four edges of a box, in the order the picture area draws them.
inline std::vector<Primitive> Edges(const Primitive& box) {
    const int x1 = Field(box, 0), y1 = Field(box, 1), x2 = Field(box, 2), y2 = Field(box, 3);
    return {Line(x1, y1, x2, y1), Line(x2, y1, x2, y2), Line(x2, y2, x1, y2), Line(x1, y2, x1, y1)};
}

// If the axis-parallel line `part` is a stretch of the axis-parallel line
// `whole`, the pieces of `whole` left when `part` is taken away (each
// running the way `whole` runs; the pieces keep the end points they share
// with `part`).
inline bool Subtract(const Primitive& whole, const Primitive& part, std::vector<Primitive>& rest) {
    if (!AxisParallelLine(whole) || !AxisParallelLine(part)) return false;
    const int wx1 = Field(whole, 0), wy1 = Field(whole, 1), wx2 = Field(whole, 2), wy2 = Field(whole, 3);
    const int px1 = Field(part, 0), py1 = Field(part, 1), px2 = Field(part, 2), py2 = Field(part, 3);
    const bool vertical = wx1 == wx2 && wy1 != wy2;
    const bool partVertical = px1 == px2 && py1 != py2;
    if (vertical != partVertical) return false;
    // Along the line: t; across: the fixed coordinate.
    const int across = vertical ? wx1 : wy1;
    if ((vertical ? px1 : py1) != across || (vertical ? px2 : py2) != across) return false;
    const int w1 = vertical ? wy1 : wx1, w2 = vertical ? wy2 : wx2;
    const int lo = std::min(w1, w2), hi = std::max(w1, w2);
    const int p1 = std::min(vertical ? py1 : px1, vertical ? py2 : px2);
    const int p2 = std::max(vertical ? py1 : px1, vertical ? py2 : px2);
    if (p1 < lo || p2 > hi) return false;
    auto make = [&](int a, int b) { return vertical ? Line(across, a, across, b) : Line(a, across, b, across); };
    rest.clear();
    if (w1 <= w2) {
        if (lo < p1) rest.push_back(make(lo, p1));
        if (p2 < hi) rest.push_back(make(p2, hi));
    } else {
        if (p2 < hi) rest.push_back(make(hi, p2));
        if (lo < p1) rest.push_back(make(p1, lo));
    }
    return true;
}

// Whether `erased` lies on `drawn`: the same primitive, or (where stretches
// are allowed) an axis-parallel stretch of a line or of a box edge.
inline bool LiesOn(const Primitive& erased, const Primitive& drawn, bool stretches) {
    if (Same(erased, drawn)) return true;
    if (!stretches) return false;
    std::vector<Primitive> rest;
    if (drawn.kind == 'L') return Subtract(drawn, erased, rest);
    if (drawn.kind == 'B') {
        for (const auto& edge : Edges(drawn)) {
            if (Subtract(edge, erased, rest)) return true;
        }
    }
    return false;
}

// The picture as it should look once `erase` has been drawn over `below`:
// each erased primitive taken out of the latest foreground layer that draws
// it, or cut out of the line or box edge it is a stretch of.  Primitives
// that nothing below draws are reported in `missing`.
inline std::vector<Layer> Without(std::vector<Layer> below, const Layer& erase, std::string& missing) {
    for (const auto& e : erase.primitives) {
        bool done = false;
        for (auto layer = below.rbegin(); layer != below.rend() && !done; ++layer) {
            if (!layer->foreground) continue;
            auto& prims = layer->primitives;
            for (auto it = prims.begin(); it != prims.end(); ++it) {
                if (Same(*it, e)) {
                    prims.erase(it);
                    done = true;
                    break;
                }
            }
        }
        for (auto layer = below.rbegin(); layer != below.rend() && !done; ++layer) {
            if (!layer->foreground) continue;
            auto& prims = layer->primitives;
            for (std::size_t i = 0; i < prims.size() && !done; ++i) {
                std::vector<Primitive> pieces =
                    prims[i].kind == 'B' ? Edges(prims[i]) : std::vector<Primitive>{prims[i]};
                for (std::size_t k = 0; k < pieces.size(); ++k) {
                    std::vector<Primitive> rest;
                    if (!Subtract(pieces[k], e, rest)) continue;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
                    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(k), rest.begin(), rest.end());
                    prims.erase(prims.begin() + static_cast<std::ptrdiff_t>(i));
                    prims.insert(prims.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin(), pieces.end());
                    done = true;
                    break;
                }
            }
        }
        if (!done) missing += Text(e) + " ";
    }
    return below;
}

// Whether the list draws the primitive written out as "L…", "B…" or "C…".
inline bool Contains(const std::vector<Primitive>& prims, const std::string& primitive) {
    const Primitive want = Read("1" + primitive).primitives.at(0);
    return std::any_of(prims.begin(), prims.end(), [&](const Primitive& p) { return Same(p, want); });
}

}  // namespace geometry
