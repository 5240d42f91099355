// How well text reads on its background, as WCAG 2 measures it, and the
// colours the window gives the boxes whose background it fixes itself.
#pragma once

#include <QColor>

class QPalette;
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

// The boxes whose background the game fixes itself, for the theme's text
// colours: the message line's grey, the item list's lighter one, and the
// black picture area; returns the colour of the picture's lines and
// letters (the theme's highlighted text, where it reads on black).
QColor ColourFixedBackgrounds(const QPalette& theme, QWidget* message, QWidget* items, QWidget* picture);

}  // namespace text_contrast
