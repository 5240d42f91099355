#include "engine/scene_table.h"

#include <cstdio>
#include <cstdlib>

#include "engine/tables.h"

namespace advlib {

namespace {

// Filled during static initialisation by the rooms' registrars: a
// function-local static is ready whichever room comes first.
Tables<SceneEntry>& Rooms() {
    static Tables<SceneEntry> rooms;
    return rooms;
}

}  // namespace

void RegisterScenes(std::span<const SceneEntry> scenes) { Rooms().Add(scenes); }

const SceneEntry* FindScene(std::int16_t code) {
    return Rooms().Find([code](const SceneEntry& scene) { return scene.code == code; });
}

std::vector<SceneEntry> RegisteredScenes() { return Rooms().All(); }

void RequireScenes() {
    if (Rooms().Find([](const SceneEntry&) { return true; })) return;
    std::fputs(
        "divudovud: no scene is registered, so there is no game to play.  Link the rooms whole: "
        "the CMake target `game` (the `script` library as WHOLE_ARCHIVE), not `engine` alone.\n",
        stderr);
    std::abort();
}

}  // namespace advlib
