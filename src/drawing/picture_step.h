// One drawing step as the picture keeps it, in picture units.
#pragma once

#include <QRgb>
#include <QString>

struct PictureStep {
    enum Kind { Line, Box, Circle, Text } kind;
    double a, b, c, d;  // x1 y1 x2 y2, x y r, or the print position
    QRgb colour;
    QString text;
    double points;  // font size of printed text
    bool operator==(const PictureStep&) const = default;
};
