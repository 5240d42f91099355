/*
 * Draws kGameIconPicture in two ways, with QPainter into an image and as SVG text. Both walk the
 * same primitives and branch on their kind alike, so a kind added to one switch has to be added to
 * the other, or the two drawings differ.
 */
#include "drawing/game_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "picture/picture.h"

namespace {

// Line width in icon units: one pixel of the 32-pixel icon.
constexpr double kStroke = kGameIconUnits / 32;
// Corner radius of the black ground.
constexpr double kCorner = kGameIconUnits / 8;

}  // namespace

QImage GameIconImage(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the ground leaves the corners outside its curve
    // unpainted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, pixels >= 48);
    p.scale(pixels / kGameIconUnits, pixels / kGameIconUnits);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, kGameIconUnits, kGameIconUnits), kCorner, kCorner);
    // Small sizes keep the game's one-pixel line; large ones grow with the icon.
    QPen pen(Qt::white, std::max(kStroke, kGameIconUnits / pixels));
    // Square caps reach half a line width past each end, which fills the corners where two lines
    // meet.
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const picture::PictureText text = picture::ReadPicture(kGameIconPicture);
    for (const picture::Primitive& prim : text.primitives) {
        const float* f = prim.field;
        switch (prim.kind) {
            case 'L': p.drawLine(QPointF(f[0], f[1]), QPointF(f[2], f[3])); break;
            // The two corners may come in any order.
            case 'B': p.drawRect(QRectF(QPointF(f[0], f[1]), QPointF(f[2], f[3])).normalized()); break;
            // Every kind other than L and B is drawn as a circle, with its radius in the third
            // field.
            default: p.drawEllipse(QPointF(f[0], f[1]), f[2], f[2]); break;
        }
    }
    return image;
}

QString GameIconSvg() {
    // Each arg() replaces every copy of the lowest place marker left, so one call fills all the %1
    // and the order of the calls matters.
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <rect width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"#000000\"/>\n"
                      "  <g fill=\"none\" stroke=\"#ffffff\" stroke-width=\"%3\" stroke-linecap=\"square\">\n")
                      .arg(kGameIconUnits)
                      .arg(kCorner)
                      .arg(kStroke);
    const picture::PictureText text = picture::ReadPicture(kGameIconPicture);
    for (const picture::Primitive& prim : text.primitives) {
        const float* f = prim.field;
        switch (prim.kind) {
            case 'L':
                svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                           .arg(f[0])
                           .arg(f[1])
                           .arg(f[2])
                           .arg(f[3]);
                break;
            case 'B':
                // SVG allows no negative width or height: x corners 3300 and 2500 give x 2500 and
                // width 800.
                svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                           .arg(std::min(f[0], f[2]))
                           .arg(std::min(f[1], f[3]))
                           .arg(std::abs(f[2] - f[0]))
                           .arg(std::abs(f[3] - f[1]));
                break;
            default:
                svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n").arg(f[0]).arg(f[1]).arg(f[2]);
                break;
        }
    }
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg;
}

// QPixmap needs a QGuiApplication, so one has to exist before this is called.
QIcon GameIcon() {
    QIcon icon;
    for (int pixels : kWindowIconSizes) icon.addPixmap(QPixmap::fromImage(GameIconImage(pixels)));
    return icon;
}
