// The picture's steps drawn onto a painter in device pixels.
#pragma once

#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <vector>

#include "drawing/device_grid.h"
#include "drawing/picture_step.h"

// Draws steps onto one painter in device pixels, at the picture's size,
// scale and pen, the lines of one colour in a row in one go.
class StepDrawer {
public:
    StepDrawer(const DeviceGrid& grid, QPainter& painter, QPoint origin);
    ~StepDrawer();
    void Draw(const PictureStep& step);

private:
    void Pen(QRgb colour);
    void Stroke(QRgb colour, QPoint a, QPoint b);
    void Flush();
    const DeviceGrid& grid_;
    QPainter& p_;
    QPoint origin_;
    int width_;
    QRgb colour_ = 0;
    QPen pen_;
    bool hasPen_ = false;
    std::vector<QLine> lines_;
    std::vector<QRect> rects_;
};
