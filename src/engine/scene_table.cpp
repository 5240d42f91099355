#include "engine/scene_table.h"

namespace advlib {

namespace {

// Built during static initialisation, by the rooms' registrars: a
// function-local static is ready whichever room comes first.
std::vector<std::span<const SceneEntry>>& Rooms() {
    static std::vector<std::span<const SceneEntry>> rooms;
    return rooms;
}

}  // namespace

void RegisterScenes(std::span<const SceneEntry> scenes) { Rooms().push_back(scenes); }

const SceneEntry* FindScene(std::int16_t code) {
    for (const auto& room : Rooms()) {
        for (const SceneEntry& scene : room) {
            if (scene.code == code) return &scene;
        }
    }
    return nullptr;
}

std::vector<SceneEntry> RegisteredScenes() {
    std::vector<SceneEntry> all;
    for (const auto& room : Rooms()) all.insert(all.end(), room.begin(), room.end());
    return all;
}

}  // namespace advlib
