// What a player who cannot see the window is told: each turn's last
// message, then the new view or what changed in it, over a whole game
// played on a recording window.
#include "ui/narrator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/advlib.h"
#include "script/descriptions.h"
#include "script/tour.h"
#include "support/fake_window.h"

namespace {

constexpr char kDefaultAnswer[] = "それは、できません。";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A recording window that tells the narrator what the game does to it, and
// counts the messages of a turn.
class NarratedWindow : public Narrated<FakeWindow> {
public:
    int messagesThisTurn = 0;

    void SetMessageText(const std::string& text) override {
        Narrated<FakeWindow>::SetMessageText(text);
        ++messagesThisTurn;
    }
    // A relayout: the scene step again, as the View menu runs it.
    void Relayout() { advlib::RunSceneAgain(); }
    Narrator::Turn Play(const char* step) {
        messagesThisTurn = 0;
        EXPECT_TRUE(script::PlayStep(step)) << step;
        return narrator.EndTurn();
    }
};

class Narration : public ::testing::Test {
protected:
    void SetUp() override { advlib::ResetState(); }
    void TearDown() override { advlib::ResetState(); }
    NarratedWindow window;
};

// Every turn of a whole game says its last message first, never the default
// answer that the command interpreter writes before the real one; a turn
// that changes the picture goes on with the view, and every view has words.
TEST_F(Narration, EachTurnSaysItsLastMessageThenTheView) {
    int turnsThatWroteTwice = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        SCOPED_TRACE(step.step);
        const Narrator::Turn turn = window.Play(step.step);
        const std::string& message = window.message;
        if (window.messagesThisTurn > 0 && !message.empty()) {
            EXPECT_TRUE(StartsWith(turn.said, message)) << turn.said;
        }
        if (message != kDefaultAnswer) {
            EXPECT_FALSE(StartsWith(turn.said, kDefaultAnswer)) << "the interim answer is not said";
        }
        turnsThatWroteTwice += window.messagesThisTurn > 1;
        EXPECT_FALSE(window.narrator.View().empty());
        if (turn.newView) {
            EXPECT_GT(turn.said.size(), window.messagesThisTurn > 0 ? message.size() : 0) << "the view is said too";
        }
        EXPECT_EQ(window.narrator.LastTold(), turn.said.empty() ? window.narrator.LastTold() : turn.said);
    }
    EXPECT_GT(turnsThatWroteTwice, 10) << "the commands of a whole game write the default answer first";
}

// A relayout runs the scene step again: nothing is said, and the picture's
// words and strings stay as they were, in every state of a whole game.
TEST_F(Narration, ARelayoutSaysNothingAndKeepsTheView) {
    for (const script::TourStep& step : script::WholeGame()) {
        SCOPED_TRACE(step.step);
        window.Play(step.step);
        if (std::string(step.step) == "cmd take money") continue;  // her box is no redraw
        const std::vector<std::string> drawings = window.narrator.Drawings();
        const std::string view = window.narrator.View();
        for (int i = 0; i < 3; ++i) window.Relayout();
        const Narrator::Turn turn = window.narrator.EndTurn();
        EXPECT_EQ(turn.said, "");
        EXPECT_FALSE(turn.newView);
        EXPECT_EQ(window.narrator.Drawings(), drawings);
        EXPECT_EQ(window.narrator.View(), view);
    }
}

// What the turns say of the picture: a whole view where the picture was
// cleared, only the change where the step drew over it, nothing where it
// did not draw; the ending's lines as they are printed.
TEST_F(Narration, TheViewIsSaidWholeOrOnlyItsChange) {
    struct Case {
        const char* step;
        const char* message;
        enum { kWhole, kChange, kNone } view;
    };
    const Case cases[] = {
        {"new", "[ヒント：lookと入力して見てください。 ※半角小文字]", Case::kWhole},
        {"cmd look", "ドア(door)，カレンダー(calender)があります。", Case::kNone},
        {"cmd look", "ドア(door)，カレンダー(calender)があります。", Case::kNone},  // the same answer again
        {"cmd jump", kDefaultAnswer, Case::kNone},
        {"cmd jump", kDefaultAnswer, Case::kNone},
        {"cmd open door", "ドアを開けました。", Case::kChange},
        {"key up", "前進しました。", Case::kWhole},
        {"key right", "右を向きました。", Case::kWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::string viewBefore = window.narrator.View();
        const Narrator::Turn turn = window.Play(c.step);
        const std::string view = window.narrator.View();
        EXPECT_EQ(window.message, c.message);
        switch (c.view) {
            case Case::kWhole: EXPECT_EQ(turn.said, std::string(c.message) + " " + view); break;
            case Case::kChange:
                EXPECT_TRUE(StartsWith(turn.said, std::string(c.message) + " "));
                EXPECT_LT(turn.said.size(), std::string(c.message).size() + 1 + view.size());
                EXPECT_NE(view, viewBefore);
                break;
            case Case::kNone: EXPECT_EQ(turn.said, c.message); break;
        }
        EXPECT_EQ(turn.newView, c.view != Case::kNone);
    }
}

TEST_F(Narration, TheEndingIsToldInItsPrintedLines) {
    for (const char* step : {"new", "key down", "cmd read picturebook"}) window.Play(step);
    const Narrator::Turn home = window.Play("cmd take money");
    ASSERT_EQ(window.printed.size(), 10u);
    EXPECT_EQ(window.message, "");
    std::string lines;
    for (const Printed& p : window.printed) lines += (lines.empty() ? "" : " ") + p.text;
    EXPECT_EQ(home.said, lines) << "the message line is empty: only the lines";
    EXPECT_EQ(window.narrator.View(), lines);

    const Narrator::Turn fin = window.Play("cmd yes");
    ASSERT_EQ(window.printed.size(), 3u);
    EXPECT_TRUE(StartsWith(fin.said, "はい．．．．． "));
    for (const Printed& p : window.printed) EXPECT_NE(fin.said.find(p.text), std::string::npos) << p.text;
    EXPECT_EQ(window.Play("cmd yes").said, kDefaultAnswer) << "after the end, the default answer, once";
    // The dialogue is one turn, told whole: nothing cuts into it, and it is
    // heard again whole from the history.
    EXPECT_EQ(window.narrator.Earlier(), fin.said);
    EXPECT_EQ(window.narrator.Earlier(), home.said);
}

// An arrow key without an exit shows nothing and says nothing; the last
// thing said stays to be heard again.
TEST_F(Narration, NothingNewSaysNothing) {
    window.Play("new");
    const std::string told = window.narrator.LastTold();
    advlib::GoLeft = 0;
    const Narrator::Turn turn = window.Play("key left");
    EXPECT_EQ(turn.said, "");
    EXPECT_FALSE(turn.newView);
    EXPECT_EQ(window.narrator.LastTold(), told);
}

// F4 goes back from the turn before the last, turn by turn, Shift+F4
// forward again, each turn as it was told; at either end the history says
// so and stays there.  A new turn starts again from the newest, and a new
// game starts a new history.
TEST_F(Narration, TheHistoryGoesBackAndForthTurnByTurn) {
    std::vector<std::string> told;
    for (const char* step : {"new", "cmd look", "cmd open door", "key up", "cmd jump"})
        told.push_back(window.Play(step).said);
    for (std::size_t i = told.size() - 1; i-- > 0;) EXPECT_EQ(window.narrator.Earlier(), told[i]) << i;
    EXPECT_EQ(window.narrator.Earlier(), script::NoEarlierTurnWords());
    EXPECT_EQ(window.narrator.Earlier(), script::NoEarlierTurnWords());
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_EQ(window.narrator.Later(), told[i]) << i;
    EXPECT_EQ(window.narrator.Later(), script::NoLaterTurnWords());
    EXPECT_EQ(window.narrator.LastTold(), told.back());

    EXPECT_EQ(window.narrator.Earlier(), told[told.size() - 2]);
    const std::string next = window.Play("key right").said;
    EXPECT_EQ(window.narrator.Earlier(), told.back()) << "from the newest turn again";
    EXPECT_EQ(window.narrator.Later(), next);

    window.narrator.NewGame();
    EXPECT_EQ(window.narrator.Earlier(), script::NoEarlierTurnWords());
    const std::string first = window.Play("new").said;
    EXPECT_EQ(window.narrator.LastTold(), first);
    EXPECT_EQ(window.narrator.Earlier(), script::NoEarlierTurnWords());
    EXPECT_EQ(window.narrator.Later(), script::NoLaterTurnWords());
}

// Before the first turn the title screen's texts are the last thing told:
// its message, the hint in the input line, the picture.  The first turn is
// its own, whether the title screen was told or not.
TEST_F(Narration, TheTitleScreenIsToldBeforeTheFirstTurn) {
    const std::string hint = "［ファイル］－［ゲーム開始］にてスタートです。";
    for (const bool toldAtStart : {false, true}) {
        SCOPED_TRACE(toldAtStart);
        window.narrator = Narrator();
        ASSERT_TRUE(script::PlayStep("title"));
        window.SetMessageText("～　Dezuruva　～");
        window.narrator.TitleShown(hint);
        const std::string title = "～　Dezuruva　～ " + hint + " " + window.narrator.View();
        if (toldAtStart) {
            EXPECT_EQ(window.narrator.EndTurn().said, title);
        }
        EXPECT_EQ(window.narrator.LastTold(), title);
        const Narrator::Turn first = window.Play("new");
        EXPECT_EQ(first.said.find(hint), std::string::npos) << first.said;
        EXPECT_EQ(window.narrator.LastTold(), first.said);
        EXPECT_EQ(window.narrator.Earlier(), script::NoEarlierTurnWords());
    }
}

// At least the last two hundred turns are kept, in their order.
TEST_F(Narration, TheHistoryKeepsTwoHundredTurns) {
    window.Play("new");
    const std::string look = window.Play("cmd look").said;
    const std::string jump = window.Play("cmd jump").said;
    ASSERT_NE(look, jump);
    for (int i = 0; i < 300; ++i) window.Play(i % 2 == 0 ? "cmd look" : "cmd jump");
    for (int back = 1; back <= 200; ++back)
        ASSERT_EQ(window.narrator.Earlier(), back % 2 == 1 ? look : jump) << back << " turns back";
}

// A turn whose view ends as it was told says its message alone: a code's
// answer redraws the same wall, and so does the message service's.
TEST_F(Narration, AViewThatDidNotChangeIsNotSaidAgain) {
    struct Case {
        const char* step;
        bool viewSaid;
    };
    const Case cases[] = {
        {"new", true},           {"key down", true},           {"cmd use telephone", false},
        {"code 1234567", false}, {"cmd use telephone", false}, {"code 814-9002", false},
        {"code 0917", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const Narrator::Turn turn = window.Play(c.step);
        if (c.viewSaid) {
            EXPECT_GT(turn.said.size(), window.message.size() + 1);
        } else {
            EXPECT_EQ(turn.said, window.message);
        }
        EXPECT_EQ(turn.newView, c.viewSaid);
    }
}

// A wall told in full is told briefly when the player comes back to it in
// the same game: its room and wall, and what is not as it was told.  The
// picture in words (F3) stays whole; a new game tells the walls in full.
TEST_F(Narration, AWallSeenBeforeIsToldBriefly) {
    const std::string doorWall = "ダイニングキッチンの、ドアの壁です。";
    const std::string deskWall = "ダイニングキッチンの、机の壁です。";
    const std::string shutDoor = "正面に二枚戸の引き戸があり、左右の戸に取っ手が付いています。";
    struct Case {
        const char* step;
        std::string view;  // what is said after the message; empty: the whole view
    };
    const Case cases[] = {
        {"new", ""},           {"key left", ""},       {"key right", doorWall},
        {"cmd open door", ""}, {"key left", deskWall}, {"key right", doorWall + shutDoor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const Narrator::Turn turn = window.Play(c.step);
        const std::string& message = window.message;
        if (c.view.empty()) {
            EXPECT_TRUE(StartsWith(turn.said, message + " ")) << turn.said;
        } else {
            EXPECT_EQ(turn.said, message + " " + c.view);
            EXPECT_TRUE(turn.newView);
            EXPECT_GT(window.narrator.View().size(), c.view.size()) << "F3 is whole";
        }
    }
    window.narrator.NewGame();
    EXPECT_EQ(window.Play("new").said, window.message + " " + window.narrator.View());
}

// Which way the walls and an open door lie, from the view's exits.
TEST_F(Narration, TheWallsAroundAreToldFromTheExits) {
    window.Play("new");
    const std::string around = window.narrator.Orientation();
    for (const char* words : {"ダイニングキッチンの、ドアの壁です。", "右は台所の壁", "左は机の壁", "後ろは玄関の壁"})
        EXPECT_NE(around.find(words), std::string::npos) << words << ": " << around;
    EXPECT_EQ(around.find("洋室"), std::string::npos) << "the door is shut";
    window.Play("cmd open door");
    EXPECT_NE(window.narrator.Orientation().find("正面のドアが開いていて、その先は洋室の窓の壁です。"),
              std::string::npos);
}

}  // namespace
