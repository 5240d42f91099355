// How well text reads on its background, as WCAG 2 measures it, and the
// colours the window gives the boxes whose background it fixes itself.
#pragma once

#include <QColor>

class QWidget;

namespace text_contrast {

// How bright a colour looks (the relative luminance of sRGB), 0 to 1.
double Luminance(QColor c);

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double Contrast(QColor a, QColor b);

// Body text reads at 4.5:1.
inline constexpr double kReadable = 4.5;

// The colour for text on a background of the game's own: the theme's, where
// it reads there, else black or white, whichever reads better.  A dark
// theme's white text is no use on the grey boxes.
QColor ReadableOn(QColor background, QColor themed);

// A box's palette: its own background, and text that reads on it.
void SetBackground(QWidget* box, QColor background, QColor themedText);

}  // namespace text_contrast
