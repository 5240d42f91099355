// The scene step's selection: scene code -> branch of the game script.
#pragma once

#include <cstdint>

namespace advlib {

using SceneBranch = void (*)();

// The branch for a scene code, or nullptr when the code has none.
SceneBranch FindSceneBranch(std::int16_t code);

}  // namespace advlib
