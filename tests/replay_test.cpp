// The replay harness of the scene chains, on short chains whose outcome is
// known: what it accepts and what it reports.
#include "support/replay.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace replay;

// A harness run outside any test of its own, so that its failures can be
// caught and looked at.  Each check below expects exactly one failure: a
// harness that stops reporting, or reports twice, fails it.
void Replay(const std::vector<Step>& steps) {
    // TestBody has to be overridden because a gtest Test is abstract without it, though Run does
    // not call it. SetUp, Play and TearDown are run by hand since this object is not registered
    // with gtest, so no runner would call them.
    struct Harness : Chains {
        void TestBody() override {}
        void Run(const std::vector<Step>& s) {
            SetUp();
            Play(s);
            TearDown();
        }
    } harness;
    harness.Run(steps);
}

const std::string kHint = "[ヒント：lookと入力して見てください。 ※半角小文字]";

// The correct expectation of a new game: view 110, its hint and an empty item list. Most checks
// below add a single false claim to it, which keeps the number of failures at one.
Step NewGameStep() { return Make(Act::kNewGame, "", 0, kHint, "").Scene(110); }

TEST(ReplayHarness, PrimitivesReadAsTheWindowReceivesThem) {
    struct Case {
        std::string picture;
        std::vector<Drawn> drawn;
    };
    // Each three-digit field counts tens of window units: in 1L000000100050 the third field, 100,
    // arrives as 1000 and the fourth, 050, as 500. The leading digit gives the colour. A C has
    // three fields, so its fourth value stays 0. A picture that is nothing but its colour digit
    // gives an empty list.
    const Case cases[] = {
        {"1L000000100050 ", {{'L', 0, 0, 1000, 500, FakeWindow::kFore}}},
        {"0B210275215300 C505165005",
         {{'B', 2100, 2750, 2150, 3000, FakeWindow::kBack}, {'C', 5050, 1650, 50, 0, FakeWindow::kBack}}},
        {"1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Primitives(c.picture), c.drawn) << c.picture;
}

TEST(ReplayHarness, ContainsRunFindsARunInOrderFromAPlace) {
    const std::vector<Drawn> drawn = Primitives("1L000000100050 L750000650050 L000495100400 ");
    // The run is the drawing's second and third primitive, so it is found at index 1 although the
    // search starts at 0.
    EXPECT_TRUE(ContainsRun(drawn, 0, Primitives("1L750000650050 L000495100400 ")));
    EXPECT_FALSE(ContainsRun(drawn, 0, Primitives("1L000495100400 L750000650050 "))) << "out of order";
    EXPECT_FALSE(ContainsRun(drawn, 1, Primitives("1L000000100050 "))) << "before the place";
    EXPECT_FALSE(ContainsRun(drawn, 0, Primitives("0L000000100050 "))) << "another colour";
}

TEST(ReplayHarness, AcceptsAChainThatMatchesTheGame) {
    Replay(
        {NewGameStep().Exits(120, 140, 0, 130).Clears(2).Wait(0), Ignored(kKeyUp, ""), Refused("fly", ""),
         Type("open door", "ドアを開けました。", "").Scene(111).Rows({{3, "open door", "ドアを開けました。", 111}})});
}

TEST(ReplayHarness, ReportsEachKindOfMismatch) {
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Scene(120)}), "SceneNo");
    EXPECT_NONFATAL_FAILURE(Replay({Make(Act::kNewGame, "", 0, "wrong", "")}), "message line");
    EXPECT_NONFATAL_FAILURE(
        Replay({NewGameStep(), Type("look", "ドア(door)，カレンダー(calender)があります。", "knife\r\n")}),
        "item list");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Exits(0, 0, 0, 0)}), "exits right, left, front, back");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Rows({{3, "kick door"}})}), "row 3");
    // Rows 0 to 6 are named as the game has them. Row 7, left out, still holds a command in view
    // 110, which Only forbids.
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Only({{0, "look"},
                                                        {1, "look door"},
                                                        {2, "look calender"},
                                                        {3, "open door"},
                                                        {4, "move calender"},
                                                        {5, "kick door"},
                                                        {6, "move door"}})}),
                            "row 7 must offer no command");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Shows({"1C999999999 "})}), "not drawn");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Lacks({"1B100050650400 "})}), "on the picture");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep(), Type("open door", "ドアを開けました。", "").Still()}),
                            "something was drawn");
    // Opening the door changes the forward exit from 0 to 210, so the exits cannot have been kept.
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep(), Type("open door", "ドアを開けました。", "").Kept()}),
                            "table, exits, items or counters changed");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep().Box()}), "message boxes");
}

TEST(ReplayHarness, ContainingAndKeptCompareWithWhatWasShown) {
    Replay({NewGameStep(), Type("look calender", Containing("９月１７日"), ""), Ignored(kKeyUp, "")});
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep(), Type("look calender", Containing("１０月"), "")}), "message line");
    EXPECT_NONFATAL_FAILURE(Replay({NewGameStep(), Key(kKeyRight, kKept, "")}), "must stay as it was");
}

TEST(ReplayHarness, TypingAtAnArmedPromptIsAMistakeOfTheChain) {
    // The macro's statement may not use local variables or members of the test, so the chain is
    // built from functions and constants of namespace scope.
    EXPECT_FATAL_FAILURE(Replay({NewGameStep(), Code("0917", kAny, "")}), "a code is entered at an armed prompt");
}

}  // namespace
