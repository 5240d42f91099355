#include "ui/layout.h"

#include <algorithm>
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

double ReadBack(double twips, double twipsPerPixel) { return std::round(twips / twipsPerPixel) * twipsPerPixel; }

namespace {

double Left(const Controls& c) {
    double left = c.picture.left;
    for (const Control* k : {&c.message, &c.input, &c.items, &c.label}) left = std::min(left, k->left);
    return left;
}

// Every control moved sideways by dx, so that they keep their places
// relative to each other.
Controls Shifted(const Controls& current, double dx) {
    Controls c = current;
    for (Control* k : {&c.picture, &c.message, &c.input, &c.items, &c.label}) k->left += dx;
    return c;
}

// The controls moved as a whole until the picture area is back at the
// designed left, where the layout rules place things from.
Controls AtDesignedLeft(const Controls& current) {
    return Shifted(current, Designed().picture.left - current.picture.left);
}

// The controls moved as a whole so that the space left of them and the
// space right of them in the client area differ by at most a pixel.
Controls Centred(const Controls& current, double clientWidth, double tpp) {
    const double left = Left(current);
    const double spare = clientWidth - (Right(current) - left);
    return Shifted(current, ReadBack(spare / 2 - left, tpp));
}

}  // namespace

Controls Normal(const Controls& current, double tpp) {
    Controls c = AtDesignedLeft(current);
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

namespace {

// The width rules, from a picture area width (twips) on.
Controls FromPictureWidth(const Controls& current, int F, double pictureWidth, double tpp) {
    Controls c = current;
    const double lineHeight = F * 350 / 9.0;

    c.picture.width = ReadBack(pictureWidth, tpp);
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

// The designed controls, with the picture area `width` wide and every
// other control placed from it with the designed gaps and sizes.
Controls DesignedFrom(double width, double tpp) {
    const Controls d = Designed();
    Controls c = d;
    c.picture.width = ReadBack(width, tpp);
    c.picture.height = ReadBack(c.picture.width * d.picture.height / d.picture.width, tpp);
    const double below = c.picture.top + c.picture.height;
    c.message.top = ReadBack(below + (d.message.top - d.picture.top - d.picture.height), tpp);
    c.message.width = c.picture.width;
    c.input.top = ReadBack(c.message.top + (d.input.top - d.message.top), tpp);
    c.input.width = c.picture.width;
    c.items.left = ReadBack(c.picture.left + c.picture.width + (d.items.left - d.picture.left - d.picture.width), tpp);
    c.items.height = ReadBack(c.picture.height - (d.picture.height - d.items.height), tpp);
    c.label.left = ReadBack(c.items.left + (d.label.left - d.items.left), tpp);
    return c;
}

}  // namespace

Controls FitDesigned(const Controls& current, double clientWidth, double clientHeight, double tpp) {
    const double margin = current.picture.top;
    if (Bottom(current) + margin <= clientHeight && Right(current) <= clientWidth) return current;
    // A screen smaller than the window as designed (a small screen at a
    // high scale factor): the picture area shrinks, keeping its shape, and
    // the rest keeps its sizes, fonts and gaps.
    const Controls d = Designed();
    const double stack = d.input.top + d.input.height - d.picture.height;  // all but the picture's height
    const double byHeight = (clientHeight - margin - stack) * d.picture.width / d.picture.height;
    const double byWidth = clientWidth - (d.items.left + d.items.width - d.picture.width);
    Controls c = DesignedFrom(std::max(tpp, std::min(byHeight, byWidth)), tpp);
    while ((Bottom(c) + margin > clientHeight || Right(c) > clientWidth) && c.picture.width > tpp)
        c = DesignedFrom(c.picture.width - tpp, tpp);
    c.scaleWidth = current.scaleWidth;
    c.scaleHeight = current.scaleHeight;
    c.picture.fontSize = current.picture.fontSize;
    c.message.fontSize = current.message.fontSize;
    c.input.fontSize = current.input.fontSize;
    c.items.fontSize = current.items.fontSize;
    c.label.fontSize = current.label.fontSize;
    return c;
}

double Bottom(const Controls& c) {
    double bottom = 0;
    for (const Control* k : {&c.picture, &c.message, &c.input, &c.items, &c.label})
        bottom = std::max(bottom, k->top + k->height);
    return bottom;
}

double Right(const Controls& c) {
    double right = 0;
    for (const Control* k : {&c.picture, &c.message, &c.input, &c.items, &c.label})
        right = std::max(right, k->left + k->width);
    return right;
}

Controls Maximised(const Controls& current, double outerWidth, double clientWidth, double tpp, double clientHeight) {
    const int F = MaximisedFontSize(outerWidth);
    const Controls base = AtDesignedLeft(current);
    if (F == 0) return FitDesigned(base, clientWidth, clientHeight, tpp);
    Controls c = FromPictureWidth(base, F, clientWidth - 2000, tpp);
    // Too tall for the client area: the picture area's height is what is
    // left above the text lines, and its width follows from its shape.
    const double margin = current.picture.top;
    if (Bottom(c) + margin <= clientHeight) return c;
    const double below = c.input.top + c.input.height - c.picture.height;
    const double height = clientHeight - margin - below;
    c = FromPictureWidth(base, F, std::max(0.0, height) * 7812 / 5172.0, tpp);
    // Whole pixels can round the bottom a pixel over.  The picture area then
    // narrows one pixel at a time until the lines fit.
    while (Bottom(c) + margin > clientHeight && c.picture.width > tpp)
        c = FromPictureWidth(base, F, c.picture.width - tpp, tpp);
    // The picture area is narrower than the width rules made it.  The
    // controls are centred in the spare width.
    return Centred(c, clientWidth, tpp);
}

}  // namespace layout
