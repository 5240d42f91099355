// The scene step's selection: scene code -> branch of the game script.
#pragma once

#include <cstdint>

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

// The scene for a code, or nullptr when the code has none.
const SceneEntry* FindScene(std::int16_t code);

}  // namespace advlib
