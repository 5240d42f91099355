// The game's font on the window's text boxes: at a layout's size, and as
// the box's size lets it hold a line of its own in whatever face shows it.
#pragma once

#include <QFont>

class QWidget;

// The game's font at a size for a box: a label holds its caption, a line
// of text a line inside its frame, a list of lines a line at least.
QFont BoxFont(const QWidget* box, double points);

// The box in that font; a new font lays the box's text out again, so only
// when it changes.
void WearFont(QWidget* box, double points);
