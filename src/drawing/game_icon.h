// The game's icon: the flat's front door under its roof, drawn in the
// game's own picture language.  The window, the desktop's icon theme and
// the software centre all show this one drawing.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A square of 5000 x 5000 picture units (fields 000 to 500).
inline constexpr char kGameIconPicture[] =
    "1"
    "L030235250040 L250040470235 "                 // roof
    "L080190080440 L420190420440 "                 // walls
    "L040440460440 "                               // ground
    "B250270330440 C305360012 "                    // front door and its knob
    "B125250190315 L157250157315 L125282190282 ";  // window and its cross

// The icon's drawing in units of the square above.
inline constexpr double kGameIconUnits = 5000;

// The icon at pixels x pixels: white lines on a black rounded square.
QImage GameIconImage(int pixels);
// The same drawing as a scalable SVG document.
QString GameIconSvg();
// The window's icon, in the sizes a title bar or task list shows.
QIcon GameIcon();
// The pixel sizes of the icon theme's PNGs.
inline constexpr int kGameIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The window's own: the window system is handed every size at start-up,
// and larger ones (launchers, software centres) come from the theme.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};
