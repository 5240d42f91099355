// The kept picture's steps drawn onto a painter in device pixels.
#pragma once

#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

class KeptPicture;

// One drawing step as the picture keeps it, in picture units.
struct PictureStep {
    enum Kind { Line, Box, Circle, Text } kind;
    double a, b, c, d;  // x1 y1 x2 y2, x y r, or the print position
    QRgb colour;
    QString text;
    double points;  // font size of printed text
    bool operator==(const PictureStep&) const = default;
};

// The pixels from one corner to the other, both included, in any order.
// (QRect::normalized() drops the corners of a reversed rectangle.)
QRect Spanning(QPoint a, QPoint b);

// Draws steps onto one painter in device pixels, at the picture's size,
// scale and pen, the lines of one colour in a row in one go.
class StepDrawer {
public:
    StepDrawer(const KeptPicture& picture, QPainter& painter, QPoint origin);
    ~StepDrawer();
    void Draw(const PictureStep& step);

private:
    void Pen(QRgb colour);
    void Stroke(QRgb colour, QPoint a, QPoint b);
    void Flush();
    const KeptPicture& picture_;
    QPainter& p_;
    QPoint origin_;
    int width_;
    QRgb colour_ = 0;
    QPen pen_;
    bool hasPen_ = false;
    std::vector<QLine> lines_;
    std::vector<QRect> rects_;
};
