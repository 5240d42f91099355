// Pictures rendered into the picture area's image, pixel counts and
// comparisons, and playing steps of the game onto such an image.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "script/tour.h"
#include "support/line_geometry.h"
#include "support/lit_pixels.h"

namespace images {

using namespace geometry;

// Draws the layers' primitives straight onto an image, without the renderer.
inline QImage Render(const std::vector<Layer>& layers, bool normal) {
    ImagePlatform window(normal);
    for (const auto& layer : layers) {
        const advlib::Colour c = layer.foreground ? window.ForeColour() : window.BackColour();
        for (const auto& p : layer.primitives) {
            const float* f = p.field;
            if (p.kind == 'L') window.DrawLine(f[0], f[1], f[2], f[3], c);
            if (p.kind == 'B') window.DrawBox(f[0], f[1], f[2], f[3], c);
            if (p.kind == 'C') window.DrawCircle(f[0], f[1], f[2], c);
        }
    }
    return window.picture.Image();
}

// Through the renderer itself.
inline QImage Draw(const std::vector<std::string>& pictures, bool normal) {
    ImagePlatform window(normal);
    advlib::SetPlatform(&window);
    for (const auto& p : pictures) picture::DrawPicture(p);
    advlib::SetPlatform(nullptr);
    return window.picture.Image();
}

struct Comparison {
    int stray = 0;         // lit in the actual image, dark in the expected one
    int cutElsewhere = 0;  // dark in the actual image, lit in the expected one, off the detail
    std::string where, cutWhere;
};

// `detail` is what was meant to be erased: a pixel that the erasure takes
// from a crossing primitive is one of its pixels.
inline Comparison Compare(const QImage& actual, const QImage& expected, const QImage& detail) {
    Comparison c;
    auto at = [](int x, int y) { return QStringLiteral("(%1,%2) ").arg(x).arg(y).toStdString(); };
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const bool a = Lit(actual, x, y), e = Lit(expected, x, y);
            if (a && !e && ++c.stray <= 8) c.where += at(x, y);
            if (!a && e && !Lit(detail, x, y) && ++c.cutElsewhere <= 8) c.cutWhere += at(x, y);
        }
    }
    return c;
}

// Plays steps of the game on the current window.
inline void PlayAll(const std::vector<std::string>& steps) {
    for (const auto& s : steps) EXPECT_TRUE(script::PlayStep(s)) << "unknown step " << s;
}

}  // namespace images
