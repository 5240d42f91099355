/*
 * Works out the device size and pen width from the logical size and pixel ratio, and maps device
 * rectangles back to logical ones. Both results are stored, so Follow has to run again whenever
 * size or ratio changes.
 */
#include "drawing/device_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

DeviceGrid::DeviceGrid(QFont typeface) : typeface_(std::move(typeface)) {}

void DeviceGrid::Follow(QSize logical, double ratio) {
    logical_ = logical;
    ratio_ = ratio;
    // Never below one pixel; 501 logical pixels at ratio 1.25 give 626.
    device_ = {std::max(1, static_cast<int>(std::lround(logical_.width() * ratio_))),
               std::max(1, static_cast<int>(std::lround(logical_.height() * ratio_)))};
    penWidth_ = std::max(1, static_cast<int>(std::lround(ratio_)));
}

void DeviceGrid::SetScale(double width, double height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
}

QFont DeviceGrid::DeviceFont(double points) const {
    QFont font = typeface_;
    font.setPointSizeF(points * ratio_);
    return font;
}

// right() and bottom() are inclusive, hence the + 1: at ratio 1.5, device columns 3 to 5 become
// logical 2 to 4.
QRect DeviceGrid::ToLogical(QRect device) const {
    // The picture's corner is painted at the nearest whole device pixel, so
    // rounding outwards takes in every device pixel touched, at a
    // fractional ratio too.
    const QRect r = QRect(QPoint(static_cast<int>(std::floor(device.left() / ratio_)),
                                 static_cast<int>(std::floor(device.top() / ratio_))),
                          QPoint(static_cast<int>(std::ceil((device.right() + 1) / ratio_)),
                                 static_cast<int>(std::ceil((device.bottom() + 1) / ratio_))));
    return r & QRect(QPoint(0, 0), logical_);
}

QRect Spanning(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
