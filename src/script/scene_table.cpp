/*
 * Finds the table entry for a scene number, so a caller can get from a code to its procedure and
 * flag. The search is linear and gives nullptr for a code that is not listed.
 */
#include <array>

#include "engine/scene_table.h"
#include "script/scenes.h"

namespace advlib {

namespace {

using namespace script;

// The size must follow the list: a 37th entry without raising it would not compile.
constexpr std::array<SceneEntry, 36> kScenes{{
    {110, Scene110}, {111, Scene111}, {120, Scene120}, {121, Scene121}, {122, Scene122},
    {123, Scene123}, {125, Scene125}, {126, Scene126}, {130, Scene130}, {131, Scene131},
    {132, Scene132}, {139, Scene139}, {140, Scene140}, {141, Scene141}, {142, Scene142},
    {143, Scene143}, {144, Scene144}, {145, Scene145},
    {210, Scene210}, {211, Scene211}, {220, Scene220}, {221, Scene221}, {222, Scene222},
    {223, Scene223}, {230, Scene230}, {231, Scene231}, {232, Scene232}, {233, Scene233},
    {234, Scene234, kOnce}, {235, Scene235, kOnce}, {236, Scene236, kOnce}, {237, Scene237}, {240, Scene240},
    {241, Scene241},
    {990, Scene990, kOnce}, {991, Scene991},
}};

}  // namespace

const SceneEntry* FindScene(std::int16_t code) {
    for (const SceneEntry& scene : kScenes) {
        if (scene.code == code) return &scene;
    }
    return nullptr;
}

}  // namespace advlib
