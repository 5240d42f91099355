// What the window asks of the window manager, and how: its fixed normal
// size, whether it offers to be maximised, and its place on the screen.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace window_placing {

// A Wayland compositor ends the connection of a window whose size does not
// match the state it last configured.
bool OnWayland();

// The window's outer size in the normal layout: the client area as
// designed, and the menu bar above it.
QSize NormalSize(double twipsPerPixel, int menuBarHeight);

// The window centred on the screen as it stands (before it is first shown).
void CentreOnScreen(QWidget* window);

// The window's state asked of the window manager: restored, maximised, or
// restored and maximised again (a maximise the window manager missed).
void AskRestore(QWidget* window);
void AskMaximise(QWidget* window);
void AskMaximiseAgain(QWidget* window);

// The size limits of the fixed normal size lifted, and maximising offered
// first: a window manager that follows the window's hints maximises only a
// window that offers it and may be resized.
void LiftSizeLimits(QWidget* window);

// The normal size (outer, the menu bar's height in it), fixed, and no
// maximising offered.
void FixSize(QWidget* window, QSize normal);

// Whether the window offers the window manager to maximise it (a window
// manager that follows the window's hints maximises it only then).
void OfferMaximising(QWidget* window, bool offered);

// The client area's top-left corner at `place`.
void PlaceAt(QWidget* window, QPoint place);

// Where the client area of the normal window stands with its frame centred
// on the screen.
QPoint CentredPlace(const QWidget* window, QSize normal);

}  // namespace window_placing
