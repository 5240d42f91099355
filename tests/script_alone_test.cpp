// The script's words linked without its rooms: with no room to hand in the
// words of its pictures and the names of its walls, the first question
// stops the program, saying what to do, instead of telling a blind player
// that nothing is drawn.
#include <gtest/gtest.h>

#include "script/descriptions.h"

namespace {

TEST(ScriptAloneDeathTest, NoPictureHasWords) {
    EXPECT_DEATH(script::DescribeView({"1,0,0,10,10"}), "no picture has words.*Link the rooms whole.*`game`");
    EXPECT_DEATH(script::HasWords("1,0,0,10,10"), "no picture has words");
}

TEST(ScriptAloneDeathTest, NoWallHasAName) {
    EXPECT_DEATH(script::OrientationWords(110, 0, 0, 0), "no wall has a name.*Link the rooms whole.*`game`");
}

TEST(ScriptAlone, AnEmptyPictureNeedsNoRoom) { EXPECT_EQ(script::DescribeView({}), "絵はありません。"); }

}  // namespace
