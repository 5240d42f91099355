// The game's one typeface.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The Japanese fixed-pitch Gothic face the whole game is set in.  Where it
// is missing, another face stands in at the same size, and the first time
// standard error tells which font is missing and which package brings it.
QFont GameFont(double points);

// The same, where a face that stands in is made as large as it can be with
// a line no taller than the game's face has at that size: for the window's
// own font, so that the menu bar keeps its height and nothing below it
// moves.
QFont GameFontOnFacesLine(double points);

// The same for a box that holds one line in a room of fixed size (pixels):
// a face that stands in keeps the size asked where its line and `text` fit
// the room, and is made smaller where they do not.
QFont GameFont(double points, const QString& text, QSize room);
