// The scene step's selection: scene code -> branch of the game script.
// Each room hands its own table to the engine once, at start-up; the
// lookup spans every table handed in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace advlib {

using SceneBranch = void (*)();

// What a scene is, beyond its branch.
enum SceneFlags : unsigned {
    kRunsAgain = 0,  // a relayout runs the branch again to redraw it
    kOnce = 1,       // a step of the game (a key turned, the wife home): never run again by a relayout
    kPrompt = 2,     // a code prompt: its branch asks for a code and judges it at the next Enter
};

struct SceneEntry {
    std::int16_t code;
    SceneBranch branch;
    unsigned flags = kRunsAgain;
};

// Adds a room's scenes to the lookup.  The table must live as long as the
// program (a room's own constant array).
void RegisterScenes(std::span<const SceneEntry> scenes);

// The scene for a code, or nullptr when the code has none.
const SceneEntry* FindScene(std::int16_t code);

// Every registered scene, room by room in the order the rooms registered.
std::vector<SceneEntry> RegisteredScenes();

// Stops the program, naming what to link, when no room has registered a
// scene: a program built without the rooms would otherwise play an empty
// game.
void RequireScenes();

}  // namespace advlib
