// The engine: command table, scene step, keys and code prompts.
#include <gtest/gtest.h>

#include "engine/advlib.h"
#include "support/fake_window.h"

using namespace advlib;

namespace {

// Drives the engine through a recording window and checks the global state and the recorded output
// after each step. A typed line or key goes in by the window, the engine looks it up in Cmd, Msg
// and NextNo or follows an exit, then runs the scene in SceneNo, which may clear, draw and refill
// those tables. While CodeWait is set, Enter goes to a code prompt instead. All of that state is
// shared by the whole program, so every test starts from a reset. The text below is the answer to
// a line that no row matches.
constexpr char kDefault[] = "それは、できません。";

// The window member is built before SetUp and destroyed after TearDown, so both resets run while
// the engine still has a window. The second reset keeps one test's globals from reaching the next.
class Engine : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
    FakeWindow window;

    // A view without a branch of its own, with a few rows and exits.
    void SmallView() {
        // Scene 124 has no branch, so running it would leave this hand-made table alone.
        SceneNo = 124;
        GoRight = 120;
        GoLeft = 0;
        GoFront = 0;
        GoBack = 0;
        Cmd[0] = "look";
        Msg[0] = "first";
        Cmd[1] = "look";
        Msg[1] = "second";
        // A trap: an empty command beside a live response and next scene. If an empty line matched
        // it, "dead row" would appear and scene 110 would run.
        Cmd[2] = "";
        Msg[2] = "dead row";
        NextNo[2] = 110;
        Cmd[3] = "open door";
        Msg[3] = "";
        NextNo[3] = 0;
        // Row 2 is empty, so a search that stopped at the first empty row would never get here.
        Cmd[19] = "look box";
        Msg[19] = "last row";
    }
};

struct LookupCase {
    const char* typed;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class CommandLookup : public Engine, public ::testing::WithParamInterface<LookupCase> {};

// SceneNo is not compared because it differs by case: a matched row stores its NextNo, 0 in this
// table, while an unmatched line keeps 124.
TEST_P(CommandLookup, AnswersOnlyExactMatches) {
    SmallView();
    const auto before = window.drawn.size();
    window.Type(GetParam().typed);
    EXPECT_EQ(window.message, GetParam().expected);
    EXPECT_EQ(window.input, "") << "the input line is emptied in every case";
    EXPECT_EQ(GoRight, 120);
    EXPECT_EQ(Cmd[0], "look");
    EXPECT_EQ(window.drawn.size(), before);
    EXPECT_EQ(window.clears, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLookup,
                         ::testing::Values(LookupCase{"look", "first"},         // first of two equal rows wins
                                           LookupCase{"Look", kDefault},        // case counts
                                           LookupCase{" look", kDefault},       // a blank before
                                           LookupCase{"look ", kDefault},       // a blank after
                                           LookupCase{"ｌｏｏｋ", kDefault},    // full-width letters
                                           LookupCase{"look  box", kDefault},   // two blanks
                                           LookupCase{"look box", "last row"},  // row 19 is searched
                                           LookupCase{"", kDefault},            // empty line
                                           LookupCase{"open door", ""},         // empty response empties the line
                                           LookupCase{"dead row", kDefault}));  // a response is not a command

// Every Cmd is "" here, so a plain comparison would match row 0 and answer with its empty
// response, and a search that skipped blank responses would reach row 5 and run scene 130. The
// default answer rules out both.
TEST_F(Engine, EmptyLineExaminesNoRowEvenWhenUnusedRowsAreEmpty) {
    ClearCommands();
    Msg[5] = "would answer";
    NextNo[5] = 130;
    window.Type("");
    EXPECT_EQ(window.message, kDefault);
    EXPECT_EQ(SceneNo, 0);
    EXPECT_EQ(window.clears, 0);
}

TEST_F(Engine, EmptiedCommandNeverMatchesAlthoughItsRowKeepsItsValues) {
    SmallView();
    window.Type("");
    EXPECT_EQ(SceneNo, 124) << "an empty line leaves the scene code alone";
    EXPECT_EQ(Msg[2], "dead row");
    EXPECT_EQ(NextNo[2], 110);
    EXPECT_EQ(window.clears, 0) << "scene 110 must not have run";
}

// "look" matches row 0, whose NextNo 0 becomes the scene code. Scene 0 has no branch, so table and
// exits survive and the right arrow still reads GoRight as 120.
TEST_F(Engine, RowWithNextSceneZeroOnlyAnswersAndArrowsStillLead) {
    SmallView();
    window.Type("look");
    EXPECT_EQ(SceneNo, 0);
    EXPECT_EQ(Cmd[19], "look box");
    window.Press(kKeyRight);
    EXPECT_EQ(SceneNo, 120) << "the exits of the last view stay";
}

TEST_F(Engine, MatchedRowRunsItsSceneAfterShowingTheResponse) {
    SmallView();
    Cmd[4] = "go";
    Msg[4] = "going";
    NextNo[4] = 130;  // the entrance wall sets no message of its own
    window.Type("go");
    EXPECT_EQ(SceneNo, 130);
    EXPECT_EQ(window.message, "going");
    // SmallView set this to 120, so 140 shows that scene 130 really ran.
    EXPECT_EQ(GoRight, 140);
    EXPECT_EQ(window.clears, 1);
    EXPECT_EQ(window.input, "");
}

// Commands, responses and next scenes belong to one view; exits, scene code, items and key count
// must outlive the clearing.
TEST_F(Engine, ClearCommandsEmptiesEveryRowAndNothingElse) {
    SmallView();
    ItemSlot[3] = "knife";
    KeyCount = 2;
    ClearCommands();
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(Cmd[row], "");
        EXPECT_EQ(Msg[row], "");
        EXPECT_EQ(NextNo[row], 0);
    }
    EXPECT_EQ(GoRight, 120);
    EXPECT_EQ(SceneNo, 124);
    EXPECT_EQ(ItemSlot[3], "knife");
    EXPECT_EQ(KeyCount, 2);
}

TEST_F(Engine, RunSceneWithoutBranchChangesNothing) {
    for (std::int16_t code : {0, 112, 124, 127, 138, 212, 224, 238, 239, 500, 989, 992, -110, 32767}) {
        // Built anew for each code, so a change made by one round cannot hide in the next. It also
        // sets SceneNo to 124, so the code under test has to be stored after it.
        SmallView();
        SceneNo = code;
        window.message = "unchanged";
        RunScene();
        EXPECT_EQ(window.message, "unchanged") << code;
        EXPECT_EQ(window.clears, 0) << code;
        EXPECT_TRUE(window.drawn.empty()) << code;
        EXPECT_EQ(Cmd[0], "look") << code;
        EXPECT_EQ(GoRight, 120) << code;
    }
}

// --- items ---

TEST_F(Engine, ItemListIsRebuiltInSlotOrder) {
    ShowItems();
    EXPECT_EQ(window.items, "") << "no item, not even a line break";
    // Slot 3 is filled before slot 0, so a list in order of finding would put the knife first.
    ItemSlot[3] = "knife";
    ShowItems();
    ItemSlot[0] = "red_key";
    ShowItems();
    EXPECT_EQ(window.items, "red_key\r\nknife\r\n");
    ShowItems();
    EXPECT_EQ(window.items, "red_key\r\nknife\r\n") << "rebuilt, not appended";
    ItemSlot = {"red_key", "blue_key", "yellow_key", "knife"};
    ShowItems();
    EXPECT_EQ(window.items, "red_key\r\nblue_key\r\nyellow_key\r\nknife\r\n");
}

// --- keys ---

TEST_F(Engine, ArrowWithoutExitDoesNothingAtAll) {
    SmallView();
    // Counting writes also catches a message line rewritten with the same text, which comparing
    // the text would miss. The right arrow is left out below because its exit is 120.
    const int writes = window.messageWrites;
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyDown}) window.Press(key);
    EXPECT_EQ(window.messageWrites, writes);
    EXPECT_EQ(SceneNo, 124);
    EXPECT_EQ(window.clears, 0);
}

struct ArrowCase {
    std::int16_t key;
    std::int16_t shift;
    std::int16_t scene;
    const char* message;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << "key " << c.key << " shift " << c.shift; }

class Arrows : public Engine, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, FollowTheirExitWhateverModifiersAreHeld) {
    // View 130 never sets the message line, so the key's message stays.
    ClearCommands();
    // Every direction leads to the same view, so the message is what tells the keys apart.
    GoLeft = GoFront = GoRight = GoBack = 130;
    window.Press(GetParam().key, GetParam().shift);
    EXPECT_EQ(SceneNo, GetParam().scene);
    EXPECT_EQ(window.message, GetParam().message);
    EXPECT_EQ(window.clears, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Arrows,
                         ::testing::Values(ArrowCase{kKeyLeft, 0, 130, "左を向きました。"},
                                           ArrowCase{kKeyUp, 0, 130, "前進しました。"},
                                           ArrowCase{kKeyRight, 0, 130, "右を向きました。"},
                                           ArrowCase{kKeyDown, 0, 130, "後ろを向きました。"},
                                           ArrowCase{kKeyRight, 1, 130, "右を向きました。"},
                                           ArrowCase{kKeyDown, 2, 130, "後ろを向きました。"},
                                           ArrowCase{kKeyUp, 7, 130, "前進しました。"}));

// The arrow first writes its own turning message, then scene 110 runs and replaces it with the
// hint. Were the order reversed, the turning message would be left on the line.
TEST_F(Engine, ArrowSetsSceneBeforeTheStepAndTheSceneHasTheLastWord) {
    GoRight = 110;
    window.Press(kKeyRight);
    EXPECT_EQ(SceneNo, 110);
    EXPECT_EQ(window.message, "[ヒント：lookと入力して見てください。 ※半角小文字]");
}

TEST_F(Engine, EnterWithModifiersActsAsPlainEnter) {
    SmallView();
    // Filled in by hand so that Enter can be pressed with a modifier. The second lookup works
    // because row 0 has next scene 0, which leaves the table in place.
    window.input = "look";
    window.Press(kKeyEnter, 1);
    EXPECT_EQ(window.message, "first");
    window.input = "look box";
    window.Press(kKeyEnter, 2);
    EXPECT_EQ(window.message, "last row");
}

TEST_F(Engine, OtherKeysDoNothing) {
    SmallView();
    // With GoRight already 120, every exit is now open and "look" would be answered, so a key
    // mistaken for an arrow or for Enter would show.
    GoLeft = GoFront = GoBack = 130;
    window.input = "look";
    const int writes = window.messageWrites;
    for (std::int16_t key : {65, 76, 27, 112, 123, 32, 9, 8, 46, 36, 0, -1}) window.Press(key);
    EXPECT_EQ(window.messageWrites, writes);
    EXPECT_EQ(SceneNo, 124);
    EXPECT_EQ(window.input, "look");
}

// --- code prompts ---

class Prompt : public Engine {
protected:
    // A prompt whose outcomes have no branch, so only AskCode acts.
    void Ask() { AskCode({"814-9002", "9933405"}, 124, 238, "yes", "no"); }
};

// AskCode is called twice per question: with CodeWait 0 it only arms, with CodeWait 1 it compares
// CodeText with the accepted codes, sets scene and message, and disarms.
TEST_F(Prompt, ArmsThenJudges) {
    window.message = "asking";
    window.input = "typed";
    Ask();
    EXPECT_EQ(CodeWait, 1);
    EXPECT_EQ(window.message, "asking") << "arming leaves the asking message";
    EXPECT_EQ(window.input, "typed") << "arming leaves the input line to DoCommand";
    EXPECT_EQ(SceneNo, 0);

    // Both listed codes succeed. The others fail because the comparison is exact: a missing
    // hyphen, a blank in its place, full-width digits or an empty line all lead to 238 and "no".
    struct {
        const char* code;
        std::int16_t scene;
        const char* message;
    } cases[] = {
        {"814-9002", 124, "yes"}, {"9933405", 124, "yes"}, {"", 238, "no"},
        {"8149002 ", 238, "no"},  {"814 9002", 238, "no"}, {"８１４-９００２", 238, "no"},
    };
    for (const auto& c : cases) {
        CodeWait = 0;
        Ask();
        // Set between the two calls, where DoCommand would deliver the typed line.
        CodeText = c.code;
        window.input = "left over";
        Ask();
        EXPECT_EQ(SceneNo, c.scene) << c.code;
        EXPECT_EQ(window.message, c.message) << c.code;
        EXPECT_EQ(CodeWait, 0) << c.code;
        EXPECT_EQ(window.input, "") << c.code;
    }
}

TEST_F(Prompt, WhileArmedOnlyEnterActsAndItDeliversTheInputLine) {
    GoLeft = GoRight = GoFront = GoBack = 130;
    // Enter runs the current scene again to judge the code, so SceneNo must name a scene that asks
    // for one.
    SceneNo = 131;
    // Arms without running scene 131, so the exits stay at 130 and an arrow that got through would
    // move the scene.
    Ask();  // armed
    const int writes = window.messageWrites;
    // A braced list in a range-for needs one element type, hence the explicit 16-bit values beside
    // the key constants.
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, std::int16_t{65}, std::int16_t{27}})
        window.Press(key);
    EXPECT_EQ(window.messageWrites, writes);
    EXPECT_EQ(SceneNo, 131);
    EXPECT_EQ(CodeWait, 1);
    EXPECT_EQ(GoRight, 130) << "exits keep the view's values";

    window.input = "123";
    window.Press(kKeyEnter);
    EXPECT_EQ(CodeText, "123");
    EXPECT_EQ(CodeWait, 0);
    EXPECT_EQ(SceneNo, 130) << "scene 131 judged the number and failed";
}

TEST_F(Prompt, ChainedPromptArmsAtOnceUnderTheFirstSuccessMessage) {
    SceneNo = 131;
    RunScene();
    ASSERT_EQ(CodeWait, 1);
    // Within this one Enter, scene 131 accepts the number and disarms, then scene 132 runs and
    // arms its own prompt, so CodeWait ends at 1 again.
    window.Type("814-9002");
    EXPECT_EQ(SceneNo, 132);
    EXPECT_EQ(CodeWait, 1) << "the PIN prompt is armed without another command";
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix and
    // allows more text after it.
    EXPECT_EQ(window.message.rfind("ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ", 0), 0u) << window.message;
    EXPECT_EQ(window.input, "");
    window.Type("0917");
    EXPECT_EQ(SceneNo, 130);
    EXPECT_EQ(CodeWait, 0);
}

// --- new game ---

TEST_F(Engine, NewGameInTheMiddleOfAGameWithAPromptArmed) {
    ItemSlot[0] = "red_key";
    ItemSlot[3] = "knife";
    KeyCount = 2;
    SceneNo = 142;
    CodeText = "old";
    CodeWait = 1;
    window.input = "half typed";
    window.message = "old message";

    NewGame();

    EXPECT_EQ(SceneNo, 110);
    EXPECT_EQ(CodeWait, 0);
    EXPECT_EQ(CodeText, "");
    EXPECT_EQ(KeyCount, 0);
    for (const auto& slot : ItemSlot) EXPECT_EQ(slot, "");
    EXPECT_EQ(window.items, "");
    EXPECT_EQ(window.input, "");
    EXPECT_EQ(window.focusCount, 1);
    EXPECT_GE(window.clears, 1);
    EXPECT_EQ(window.message, "[ヒント：lookと入力して見てください。 ※半角小文字]");
    EXPECT_EQ(GoRight, 120);

    window.Type("open door");  // playable: Enter looks commands up again
    EXPECT_EQ(window.message, "ドアを開けました。");
    // Opening the door led to a scene whose front exit is 210.
    window.Press(kKeyUp);
    EXPECT_EQ(SceneNo, 210);
}

// The first call goes from 32766 to 32767, the largest signed 16-bit value; the second must hold
// there, not wrap to a negative count.
TEST_F(Engine, KeyCountStopsAtItsLargestValue) {
    KeyCount = 32766;
    KeyUseEnding(4);
    KeyUseEnding(4);
    EXPECT_EQ(KeyCount, 32767);
}

}  // namespace
