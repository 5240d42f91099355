// The picture language: a colour character, then lines (L), boxes (B) and
// circles (C) with three-character fields counting in steps of 10 units.
#pragma once

#include <string>
#include <vector>

namespace picture {

struct Primitive {
    char kind;       // 'L', 'B' or 'C'
    float field[4];  // x1 y1 x2 y2, or x y r (fourth 0), already times 10
};

struct PictureText {
    bool foreground;  // colour character "1"
    std::vector<Primitive> primitives;
};

// Reads a picture string the way DrawPicture draws it.
PictureText ReadPicture(const std::string& picture);

// Draws a picture string onto the picture area of the window.
void DrawPicture(const std::string& picture);

}  // namespace picture
