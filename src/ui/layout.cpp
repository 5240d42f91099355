#include "ui/layout.h"

#include <cmath>

namespace layout {

Controls Designed() {
    Controls c;
    c.picture = {120, 120, 7572, 5000, 12};
    c.message = {120, 5280, 7572, 372, 9};
    c.input = {120, 5880, 7572, 372, 9};
    c.items = {7800, 480, 1092, 4644, 9};
    c.label = {8040, 120, 612, 252, 12};
    c.scaleWidth = 7500;
    c.scaleHeight = 4956;
    return c;
}

double ReadBack(double twips, double twipsPerPixel) {
    return std::round(twips / twipsPerPixel) * twipsPerPixel;
}

Controls Normal(const Controls& current, double tpp) {
    Controls c = current;
    c.picture.height = ReadBack(5000, tpp);
    c.picture.width = ReadBack(7572, tpp);
    c.scaleHeight = 4956;
    c.scaleWidth = 7500;
    c.message.top = ReadBack(5280, tpp);
    c.message.height = ReadBack(372, tpp);
    c.message.width = ReadBack(7572, tpp);
    c.message.fontSize = 9;
    c.input.top = ReadBack(5880, tpp);
    c.input.height = ReadBack(372, tpp);
    c.input.width = ReadBack(7572, tpp);
    c.input.fontSize = 9;
    c.items.left = ReadBack(7800, tpp);
    c.items.width = ReadBack(1092, tpp);
    c.items.height = ReadBack(4644, tpp);
    c.items.fontSize = 9;
    c.label.left = ReadBack(8040, tpp);
    c.label.height = ReadBack(252, tpp);
    c.label.width = ReadBack(612, tpp);
    c.label.fontSize = 12;
    return c;
}

int MaximisedFontSize(double outerWidth) {
    if (outerWidth > 15000) return 15;
    if (outerWidth > 12000) return 11;
    return 0;
}

Controls Maximised(const Controls& current, double outerWidth, double clientWidth, double tpp) {
    const int F = MaximisedFontSize(outerWidth);
    if (F == 0) return current;
    Controls c = current;
    const double lineHeight = F * 350 / 9.0;

    c.picture.width = ReadBack(clientWidth - 2000, tpp);
    c.picture.height = ReadBack(c.picture.width * 5172 / 7812.0, tpp);
    c.scaleHeight = 5000;
    c.scaleWidth = 7500;

    c.message.top = ReadBack(c.picture.height + 200, tpp);
    c.message.height = ReadBack(lineHeight, tpp);
    c.message.width = ReadBack(c.picture.width, tpp);
    c.message.fontSize = F;

    c.input.top = ReadBack(c.message.height + c.message.top + 100, tpp);
    c.input.height = ReadBack(lineHeight, tpp);
    c.input.width = ReadBack(c.picture.width, tpp);
    c.input.fontSize = F;

    c.items.left = ReadBack(c.picture.width + 200, tpp);
    c.items.width = ReadBack(F * 1000 / 9.0, tpp);
    c.items.height = ReadBack(c.picture.height - 360, tpp);
    c.items.fontSize = F - 1;

    c.label.left = ReadBack(c.picture.width + 600, tpp);
    c.label.height = ReadBack(252, tpp);
    c.label.width = ReadBack(612, tpp);
    c.label.fontSize = 15;
    return c;
}

}  // namespace layout
