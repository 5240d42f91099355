#include "drawing/step_drawer.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

StepDrawer::StepDrawer(const DeviceGrid& grid, QPainter& painter, QPoint origin)
    : grid_(grid), p_(painter), origin_(origin), width_(grid.PenWidth()) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setBrush(Qt::NoBrush);
}

StepDrawer::~StepDrawer() { Flush(); }

void StepDrawer::Pen(QRgb colour) {
    if (hasPen_ && colour == colour_) return;
    Flush();  // queued in the old colour
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
    pen_ = pen;
    colour_ = colour;
    hasPen_ = true;
}

void StepDrawer::Flush() {
    // Lines of one colour in a row are drawn in one go, the level and
    // upright ones as the rectangles they cover in another: in one colour,
    // the order makes no difference to any pixel.
    if (!rects_.empty()) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor::fromRgb(colour_));
        p_.drawRects(rects_.data(), static_cast<int>(rects_.size()));
        p_.setBrush(Qt::NoBrush);
        p_.setPen(pen_);
        rects_.clear();
    }
    if (!lines_.empty()) {
        p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }
}

void StepDrawer::Stroke(QRgb colour, QPoint a, QPoint b) {
    Pen(colour);
    a += origin_;
    b += origin_;
    // A line as wide as one logical pixel: the one-pixel line drawn again,
    // shifted across its run (down for a flat line, right for a steep one),
    // so that it is the same number of device pixels wide all along.  A
    // level or upright line also runs that much further at its far end, so
    // that the corners of a box close as they do at one pixel.
    const int w = width_;
    if (a.x() == b.x() || a.y() == b.y()) {
        // Level and upright lines (most of every picture) are the
        // rectangles of pixels they cover, filled straight away.
        rects_.push_back(Spanning(a, b).adjusted(0, 0, w - 1, w - 1));
        return;
    }
    if (w == 1) {
        lines_.emplace_back(a, b);
        return;
    }
    const bool flat = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    if (flat && a.y() == b.y()) (a.x() <= b.x() ? b : a).rx() += w - 1;
    if (!flat && a.x() == b.x()) (a.y() <= b.y() ? b : a).ry() += w - 1;
    const QPoint across = flat ? QPoint(0, 1) : QPoint(1, 0);
    for (int k = 0; k < w; ++k) lines_.emplace_back(a + k * across, b + k * across);
}

void StepDrawer::Draw(const PictureStep& step) {
    const DeviceGrid& m = grid_;
    const int w = width_;
    switch (step.kind) {
        case PictureStep::Line:
            Stroke(step.colour, {m.PixelX(step.a), m.PixelY(step.b)}, {m.PixelX(step.c), m.PixelY(step.d)});
            break;
        case PictureStep::Box: {
            // Four edges, each drawn as a line would be, so that a line on an
            // edge covers exactly the edge's pixels.
            const QPoint a(m.PixelX(step.a), m.PixelY(step.b));
            const QPoint b(m.PixelX(step.c), m.PixelY(step.b));
            const QPoint d(m.PixelX(step.a), m.PixelY(step.d));
            const QPoint e(m.PixelX(step.c), m.PixelY(step.d));
            Stroke(step.colour, a, b);
            Stroke(step.colour, b, e);
            Stroke(step.colour, e, d);
            Stroke(step.colour, d, a);
            break;
        }
        case PictureStep::Circle: {
            Pen(step.colour);
            Flush();
            const int radius = m.Radius(step.c);
            const QPoint centre = origin_ + QPoint(m.PixelX(step.a), m.PixelY(step.b));
            // The one-pixel circle is drawn again a device pixel right and
            // down.  The circle is then as wide as a line, without gaps.
            for (int i = 0; i < w; ++i)
                for (int j = 0; j < w; ++j) p_.drawEllipse(centre + QPoint(i, j), radius, radius);
            break;
        }
        case PictureStep::Text: {
            Pen(step.colour);
            Flush();
            const QFont font = m.DeviceFont(step.points);
            p_.setFont(font);
            const QPoint at = origin_ + QPoint(m.PixelX(step.a), m.PixelY(step.b));
            p_.drawText(QPoint(at.x(), at.y() + QFontMetrics(font).ascent()), step.text);
            break;
        }
    }
}
