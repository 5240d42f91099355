#include "engine/scene_table.h"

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

}  // namespace advlib
