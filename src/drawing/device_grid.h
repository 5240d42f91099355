// The picture's device pixels: its size in logical and in device pixels,
// its user scale, and where picture units fall on the pixels, with the
// width of a line and the font of printed text at its pixel ratio.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class DeviceGrid {
public:
    // Printed text is in this typeface, at the size each step asks for.
    explicit DeviceGrid(QFont typeface);

    // The size in logical pixels (at least one) and device pixels a
    // logical pixel (1, 1.25, 1.5, 2 ...); the device size and the pen
    // follow them.
    void Follow(QSize logical, double ratio);
    // The user scale, in picture units.
    void SetScale(double width, double height);

    QSize Logical() const { return logical_; }
    QSize Device() const { return device_; }
    double Ratio() const { return ratio_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    // Picture units to device pixels.
    int PixelX(double x) const { return static_cast<int>(std::floor(x * device_.width() / scaleWidth_ + 0.5)); }
    int PixelY(double y) const { return static_cast<int>(std::floor(y * device_.height() / scaleHeight_ + 0.5)); }
    // Width of every line, in device pixels: the look of one logical pixel.
    int PenWidth() const { return penWidth_; }
    // A radius, through the horizontal scale (round on the screen).
    int Radius(double r) const { return static_cast<int>(std::floor(r * device_.width() / scaleWidth_ + 0.5)); }
    // The font of printed text of this size, in device pixels.
    QFont DeviceFont(double points) const;
    // Device pixels of the picture back to logical ones, rounded outwards,
    // within the picture.
    QRect ToLogical(QRect device) const;

private:
    QFont typeface_;
    QSize logical_{1, 1};
    double ratio_ = 1;
    QSize device_{1, 1};
    int penWidth_ = 1;
    double scaleWidth_ = 7500;
    double scaleHeight_ = 4956;
};

// The pixels from one corner to the other, both included, in any order.
// (QRect::normalized() drops the corners of a reversed rectangle.)
QRect Spanning(QPoint a, QPoint b);
