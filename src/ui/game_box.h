// The game's message box: its text broken where the game breaks its lines,
// and wide enough for the longest line, so that no line of the story is
// broken in the middle.
#pragma once

#include <functional>
#include <string>

#include "engine/platform.h"

class QWidget;

// Shows the box over `parent` and returns when the player has closed it;
// `beforeOpening` runs once the box is made, just before it opens.
void ShowGameBox(QWidget* parent, const std::string& title, const std::string& text, advlib::BoxIcon icon,
                 const std::function<void()>& beforeOpening);
