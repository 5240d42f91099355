// The little language the tools and the tests play the game in, one step a
// text:
//   "cmd TEXT"   types TEXT in the input line and presses Enter
//   "code TEXT"  the same, at an armed code prompt
//   "key left", "key right", "key up", "key down"   an arrow key
//   "new"        starts a game (File, Start game)
//   "title"      draws the title lettering, as the window does at start-up
//   "normal", "maximum"   lays the window out again (View menu) and redraws
// and one whole game in it, that draws every picture of the script.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace script {

struct Step {
    enum Kind { kCommand, kCode, kKey, kNewGame, kTitle, kNormal, kMaximum, kUnknown } kind = kUnknown;
    std::string text;      // the typed line or code
    std::int16_t key = 0;  // the virtual-key code of an arrow
};

// What a step text says; kUnknown when it is not one.
Step ReadStep(std::string_view text);

// Does the step on the current window.  A relayout step calls `relayout`
// with whether the layout is the normal one (the caller switches its window
// there), then runs the scene step again as the View menu does.  Returns
// false, doing nothing, for a text that is not a step.
bool PlayStep(std::string_view text, const std::function<void(bool normal)>& relayout = {});

// One step of the whole-game tour, and the name of the picture it shows
// when that picture is worth keeping (nullptr otherwise).
struct TourStep {
    const char* step;
    const char* shot = nullptr;
};

// From the title screen to the final screen, every object seen in every
// state: every picture of the script is drawn at least once.
std::span<const TourStep> WholeGame();

}  // namespace script
