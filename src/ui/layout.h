// Where the controls go in the two layouts, in twips, and at which font
// sizes.  Kept apart from the window so that any screen width can be tried.
#pragma once

#include <limits>

namespace layout {

struct Control {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double fontSize = 0;
};

struct Controls {
    Control picture;  // Picture1
    Control message;  // Text1
    Control input;    // Text2
    Control items;    // Text3
    Control label;    // Label1
    double scaleWidth = 7500;
    double scaleHeight = 4956;
};

// The controls as designed.
Controls Designed();

// A value as the window reports it back: whole pixels, in twips.
double ReadBack(double twips, double twipsPerPixel);

// The normal layout applied to the current controls, the whole of them
// back at the designed left first (a maximised layout may have moved them).
Controls Normal(const Controls& current, double twipsPerPixel);

// The layout font size for a maximised window of outer width W (twips):
// 15 above 15000, 11 above 12000, and 0 (no relayout) otherwise.
int MaximisedFontSize(double outerWidth);

// The maximised layout applied to the current controls, for a window of
// outer width W, client-area width C and client-area height (all twips;
// the height is what lies below the menu bar).  Where the width rules
// would run past the bottom (wide screens), the picture area is made
// smaller, keeping its shape, until the text lines fit with a bottom
// margin as wide as the top one; everything placed by the picture area
// follows it, and the whole of them (picture area, both lines, item list
// and label) is centred in the width it leaves.  Where the width rules
// fit, the controls start at the designed left, as the rules place them.
Controls Maximised(const Controls& current, double outerWidth, double clientWidth, double twipsPerPixel,
                   double clientHeight = std::numeric_limits<double>::infinity());

// Below the width rules' smallest window (no relayout): the current
// controls where they fit the client area; where they do not (a small
// screen at a high scale factor), the designed controls around a smaller
// picture area of the designed shape, with the designed sizes, fonts and
// gaps, and the user scale left as it is.
Controls FitDesigned(const Controls& current, double clientWidth, double clientHeight, double twipsPerPixel);

// The bottom edge of the lowest control (twips), and the right edge of the
// rightmost one.
double Bottom(const Controls& c);
double Right(const Controls& c);

}  // namespace layout
