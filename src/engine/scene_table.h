// The scene step's selection: scene code -> branch of the game script.
// Each room hands its own table to the engine once, at start-up; the
// lookup spans every table handed in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace advlib {

using SceneBranch = void (*)();

// What a relayout may do with a scene.
enum SceneFlags : unsigned {
    kRunsAgain = 0,  // a relayout runs the branch again to redraw it
    kOnce = 1,       // a step of the game (a key turned, the wife home): never run again by a relayout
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

}  // namespace advlib
