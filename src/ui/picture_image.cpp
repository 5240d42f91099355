#include "ui/picture_image.h"

#include <QFontMetrics>
#include <algorithm>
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

PictureImage::PictureImage() : font_(GameFont(12)), image_(1, 1, QImage::Format_RGB32) { image_.fill(back_); }

PictureImage::~PictureImage() { EndPainting(); }

void PictureImage::Resize(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == logical_) return;
    logical_ = pixels;
    Redraw();
}

void PictureImage::SetDevicePixelRatio(double ratio) {
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    Redraw();
}

void PictureImage::SetScale(double width, double height) {
    if (width == scaleWidth_ && height == scaleHeight_) return;
    scaleWidth_ = width;
    scaleHeight_ = height;
    Redraw();
}

const QImage& PictureImage::Image() const {
    Render();
    EndPainting();
    return image_;
}

QImage PictureImage::View() const {
    Render();
    EndPainting();
    // Shares the pixels (writable, so tagging it copies nothing).
    QImage view(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(), image_.format());
    view.setDevicePixelRatio(ratio_);
    return view;
}

QSize PictureImage::DeviceSize() const {
    return {std::max(1, static_cast<int>(std::lround(logical_.width() * ratio_))),
            std::max(1, static_cast<int>(std::lround(logical_.height() * ratio_)))};
}

int PictureImage::PixelX(double x) const {
    return static_cast<int>(std::floor(x * DeviceSize().width() / scaleWidth_ + 0.5));
}

int PictureImage::PixelY(double y) const {
    return static_cast<int>(std::floor(y * DeviceSize().height() / scaleHeight_ + 0.5));
}

int PictureImage::PenWidth() const { return std::max(1, static_cast<int>(std::lround(ratio_))); }

void PictureImage::Clear() {
    kept_.clear();
    stale_ = true;
    Render();
    repeating_ = false;
}

void PictureImage::Line(double x1, double y1, double x2, double y2, QColor c) {
    Draw({Step::Line, x1, y1, x2, y2, c.rgb(), {}, 0});
}

void PictureImage::Box(double x1, double y1, double x2, double y2, QColor c) {
    Draw({Step::Box, x1, y1, x2, y2, c.rgb(), {}, 0});
}

void PictureImage::Circle(double x, double y, double r, QColor c) { Draw({Step::Circle, x, y, r, 0, c.rgb(), {}, 0}); }

void PictureImage::SetFontSize(double points) { font_.setPointSizeF(points); }

void PictureImage::SetPrintPosition(double x, double y) {
    printX_ = x;
    printY_ = y;
}

void PictureImage::Print(const QString& text) {
    const double points = font_.pointSizeF();
    Draw({Step::Text, printX_, printY_, 0, 0, fore_.rgb(), text, points});
    // The next line goes below this one, as a printed line would.
    printY_ += QFontMetrics(DeviceFont(points)).height() * scaleHeight_ / DeviceSize().height();
}

QFont PictureImage::DeviceFont(double points) const {
    QFont font = font_;
    font.setPointSizeF(points * ratio_);
    return font;
}

void PictureImage::BeginRepeat() {
    repeating_ = true;
    repeatFrom_ = kept_.size();
}

void PictureImage::EndRepeat() {
    if (!repeating_) return;
    repeating_ = false;
    // Drawing the same steps again over themselves changes no pixel, so
    // the second copy need not be kept.
    const std::size_t n = kept_.size() - repeatFrom_;
    if (n == 0 || repeatFrom_ < n) return;
    const auto again = kept_.begin() + static_cast<std::ptrdiff_t>(repeatFrom_);
    if (std::equal(again, kept_.end(), again - static_cast<std::ptrdiff_t>(n))) kept_.erase(again, kept_.end());
}

QRect PictureImage::TakeChanged() {
    const QRect r = changed_;
    changed_ = QRect();
    return r;
}

void PictureImage::Changed(QRect device) const {
    if (device.isEmpty()) return;
    // Device pixels back to logical ones, rounded outwards.
    const QRect r(QPoint(static_cast<int>(std::floor(device.left() / ratio_)),
                         static_cast<int>(std::floor(device.top() / ratio_))),
                  QPoint(static_cast<int>(std::ceil((device.right() + 1) / ratio_)),
                         static_cast<int>(std::ceil((device.bottom() + 1) / ratio_))));
    changed_ |= r;
}

QPainter& PictureImage::Painter(QRgb colour) const {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setBrush(Qt::NoBrush);
        penColour_ = ~colour;
    }
    if (colour != penColour_) {
        QPen pen{QColor::fromRgb(colour)};
        pen.setWidth(1);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_->setPen(pen);
        penColour_ = colour;
    }
    return *painter_;
}

void PictureImage::EndPainting() const { painter_.reset(); }

void PictureImage::Draw(const Step& step) {
    Render();
    kept_.push_back(step);
    Paint(step);
}

void PictureImage::Stroke(QPainter& p, QPoint a, QPoint b) const {
    // A line as wide as one logical pixel: the one-pixel line drawn again,
    // shifted across its run (down for a flat line, right for a steep one),
    // so that it is the same number of device pixels wide all along.  A
    // level or upright line also runs that much further at its far end, so
    // that the corners of a box close as they do at one pixel.
    const int w = PenWidth();
    if (w == 1) {
        p.drawLine(a, b);
        return;
    }
    const bool flat = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    if (flat && a.y() == b.y()) (a.x() <= b.x() ? b : a).rx() += w - 1;
    if (!flat && a.x() == b.x()) (a.y() <= b.y() ? b : a).ry() += w - 1;
    const QPoint across = flat ? QPoint(0, 1) : QPoint(1, 0);
    for (int k = 0; k < w; ++k) p.drawLine(a + k * across, b + k * across);
}

void PictureImage::Paint(const Step& step) const {
    const int w = PenWidth();
    switch (step.kind) {
        case Step::Line: {
            const QPoint a(PixelX(step.a), PixelY(step.b));
            const QPoint b(PixelX(step.c), PixelY(step.d));
            Stroke(Painter(step.colour), a, b);
            Changed(QRect(a, b).normalized().adjusted(-w, -w, w, w));
            break;
        }
        case Step::Box: {
            // Four edges, each drawn as a line would be, so that a line on an
            // edge covers exactly the edge's pixels.
            const QPoint a(PixelX(step.a), PixelY(step.b));
            const QPoint b(PixelX(step.c), PixelY(step.b));
            const QPoint d(PixelX(step.a), PixelY(step.d));
            const QPoint e(PixelX(step.c), PixelY(step.d));
            QPainter& p = Painter(step.colour);
            Stroke(p, a, b);
            Stroke(p, b, e);
            Stroke(p, e, d);
            Stroke(p, d, a);
            Changed(QRect(a, e).normalized().adjusted(-w, -w, w, w));
            break;
        }
        case Step::Circle: {
            // Round on the screen: the radius goes through the horizontal scale.
            const int radius = static_cast<int>(std::floor(step.c * DeviceSize().width() / scaleWidth_ + 0.5));
            const QPoint centre(PixelX(step.a), PixelY(step.b));
            QPainter& p = Painter(step.colour);
            // The one-pixel circle drawn again a device pixel right and down,
            // as wide as a line and without gaps.
            for (int i = 0; i < w; ++i)
                for (int j = 0; j < w; ++j) p.drawEllipse(centre + QPoint(i, j), radius, radius);
            Changed(QRect(centre, centre).adjusted(-radius - w, -radius - w, radius + w, radius + w));
            break;
        }
        case Step::Text: {
            const QFont font = DeviceFont(step.points);
            const QFontMetrics metrics(font);
            QPainter& p = Painter(step.colour);
            p.setFont(font);
            const QPoint at(PixelX(step.a), PixelY(step.b));
            p.drawText(QPoint(at.x(), at.y() + metrics.ascent()), step.text);
            Changed(QRect(at, QSize(metrics.horizontalAdvance(step.text) + metrics.maxWidth(), metrics.height())));
            break;
        }
    }
}

void PictureImage::Redraw() { stale_ = true; }

void PictureImage::Render() const {
    if (!stale_) return;
    stale_ = false;
    EndPainting();
    const QSize device = DeviceSize();
    if (image_.size() != device) image_ = QImage(device, QImage::Format_RGB32);
    image_.fill(back_);
    for (const Step& step : kept_) Paint(step);
    Changed(image_.rect());
}
