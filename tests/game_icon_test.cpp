// The game's icon: its picture string and the two drawings made from it.
#include "drawing/game_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <string>

#include "picture/picture.h"

namespace {

// The picture language stops silently at a malformed primitive: every
// letter of the icon's string must be read.
TEST(GameIcon, PictureIsReadToItsEnd) {
    const std::string picture = kGameIconPicture;
    const auto letters =
        std::count_if(picture.begin() + 1, picture.end(), [](char c) { return c == 'L' || c == 'B' || c == 'C'; });
    const picture::PictureText text = picture::ReadPicture(picture);
    EXPECT_TRUE(text.foreground);
    EXPECT_EQ(static_cast<long>(text.primitives.size()), letters);
}

// Each primitive is white in the large PNG and is one element of the SVG.
TEST(GameIcon, ImageAndSvgDrawEveryPrimitive) {
    constexpr int kPixels = 256;
    const QImage image = GameIconImage(kPixels);
    ASSERT_EQ(image.size(), QSize(kPixels, kPixels));
    const double scale = kPixels / kGameIconUnits;
    const picture::PictureText text = picture::ReadPicture(kGameIconPicture);
    for (const picture::Primitive& prim : text.primitives) {
        const float* f = prim.field;
        // A point on the outline: a line's middle, a box's top-left corner,
        // a circle's leftmost point.
        const double x = prim.kind == 'L' ? (f[0] + f[2]) / 2 : prim.kind == 'B' ? f[0] : f[0] - f[2];
        const double y = prim.kind == 'L' ? (f[1] + f[3]) / 2 : f[1];
        const QColor c = image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
        EXPECT_GT(c.lightness(), 200) << prim.kind << " at " << x << "," << y;
    }
    EXPECT_EQ(image.pixelColor(kPixels / 2, kPixels - 4), QColor(Qt::black));  // the ground below the house
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);                              // a rounded corner

    const QString svg = GameIconSvg();
    const auto elements = svg.count(QRegularExpression(QStringLiteral("<(line|rect|circle) ")));
    EXPECT_EQ(elements, static_cast<long>(text.primitives.size()) + 1);  // and the black ground
}

}  // namespace
