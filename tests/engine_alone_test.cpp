// The engine linked without the rooms and run without a window: the two
// mistakes of a program that embeds it stop it at once, saying what to do,
// instead of playing an empty game or reading through a null window.
#include <gtest/gtest.h>

#include "engine/advlib.h"
#include "engine/scene_table.h"
#include "support/fake_window.h"

namespace {

TEST(EngineAloneDeathTest, NoSceneRegistered) {
    ASSERT_TRUE(advlib::RegisteredScenes().empty()) << "this program links the engine without the rooms";
    EXPECT_DEATH(
        {
            FakeWindow window;
            advlib::NewGame();
        },
        "no scene is registered.*Link the rooms whole.*`game`");
}

TEST(EngineAloneDeathTest, NoWindowSet) {
    advlib::SetPlatform(nullptr);
    EXPECT_DEATH(advlib::Window(), "no window set.*advlib::SetPlatform");
    EXPECT_DEATH(advlib::DoCommand("look"), "no window set");
}

TEST(EngineAlone, WindowIsTheOneSet) {
    FakeWindow window;
    EXPECT_EQ(&advlib::Window(), &window);
}

}  // namespace
