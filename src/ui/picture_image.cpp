#include "ui/picture_image.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

QFont GameFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("ＭＳ ゴシック"),
                      QStringLiteral("MS Gothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

PictureImage::PictureImage() : image_(1, 1, QImage::Format_RGB32), font_(GameFont(12)) {
    image_.fill(back_);
}

void PictureImage::Resize(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == image_.size()) return;
    QImage next(pixels, QImage::Format_RGB32);
    next.fill(back_);
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = next;
}

void PictureImage::SetScale(double width, double height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
}

int PictureImage::PixelX(double x) const {
    return static_cast<int>(std::floor(x * image_.width() / scaleWidth_ + 0.5));
}

int PictureImage::PixelY(double y) const {
    return static_cast<int>(std::floor(y * image_.height() / scaleHeight_ + 0.5));
}

void PictureImage::Clear() { image_.fill(back_); }

namespace {
QPainter& Pen(QPainter& p, QColor c) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(c);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    return p;
}
}  // namespace

void PictureImage::Line(double x1, double y1, double x2, double y2, QColor c) {
    QPainter p(&image_);
    Pen(p, c).drawLine(QPoint(PixelX(x1), PixelY(y1)), QPoint(PixelX(x2), PixelY(y2)));
}

void PictureImage::Box(double x1, double y1, double x2, double y2, QColor c) {
    // Four edges, each drawn as a line would be, so that a line on an edge
    // covers exactly the edge's pixels.
    const QPoint a(PixelX(x1), PixelY(y1));
    const QPoint b(PixelX(x2), PixelY(y1));
    const QPoint d(PixelX(x1), PixelY(y2));
    const QPoint e(PixelX(x2), PixelY(y2));
    QPainter p(&image_);
    Pen(p, c);
    p.drawLine(a, b);
    p.drawLine(b, e);
    p.drawLine(e, d);
    p.drawLine(d, a);
}

void PictureImage::Circle(double x, double y, double r, QColor c) {
    // Round on the screen: the radius goes through the horizontal scale.
    const int radius = static_cast<int>(std::floor(r * image_.width() / scaleWidth_ + 0.5));
    QPainter p(&image_);
    Pen(p, c).drawEllipse(QPoint(PixelX(x), PixelY(y)), radius, radius);
}

void PictureImage::SetFontSize(double points) { font_.setPointSizeF(points); }

void PictureImage::SetPrintPosition(double x, double y) {
    printX_ = x;
    printY_ = y;
}

void PictureImage::Print(const QString& text) {
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(fore_);
    const QFontMetrics metrics(font_);
    const int x = PixelX(printX_);
    const int y = PixelY(printY_);
    p.drawText(QPoint(x, y + metrics.ascent()), text);
    // The next line goes below this one, as a printed line would.
    printY_ += metrics.height() * scaleHeight_ / image_.height();
}
