// The step language of the tools and the tests, and the whole-game tour.
#include "script/tour.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/advlib.h"
#include "picture/picture.h"
#include "script/title_pictures.h"
#include "support/fake_window.h"

namespace {

using script::Step;

// One row of the reading table: the step as written, then the three fields ReadStep must give for
// it. A kind that carries no text expects an empty string, and one that names no arrow expects key
// 0, so leftovers in an unused field fail too.
struct ReadCase {
    const char* text;
    Step::Kind kind;
    std::string typed;
    std::int16_t key;
};

// The last rows mark the edges of the language. "cmd " with nothing after the space is still a
// command, with empty text, but "cmdlook" without the space, "Cmd look" with a capital and "key"
// without a direction are unknown. Codes stay text, so the leading zero of "0917" and the hyphen
// of "814-9002" are kept.
const ReadCase kReadCases[] = {
    {"cmd look", Step::kCommand, "look", 0},
    {"cmd open door", Step::kCommand, "open door", 0},
    {"cmd ", Step::kCommand, "", 0},
    {"code 0917", Step::kCode, "0917", 0},
    {"code 814-9002", Step::kCode, "814-9002", 0},
    {"key left", Step::kKey, "", advlib::kKeyLeft},
    {"key right", Step::kKey, "", advlib::kKeyRight},
    {"key up", Step::kKey, "", advlib::kKeyUp},
    {"key down", Step::kKey, "", advlib::kKeyDown},
    {"new", Step::kNewGame, "", 0},
    {"title", Step::kTitle, "", 0},
    {"normal", Step::kNormal, "", 0},
    {"maximum", Step::kMaximum, "", 0},
    {"key sideways", Step::kUnknown, "", 0},
    {"key", Step::kUnknown, "", 0},
    {"look", Step::kUnknown, "", 0},
    {"Cmd look", Step::kUnknown, "", 0},
    {"cmdlook", Step::kUnknown, "", 0},
    {"", Step::kUnknown, "", 0},
};

TEST(StepLanguage, ReadsEachKindOfStep) {
    for (const ReadCase& c : kReadCases) {
        const Step step = script::ReadStep(c.text);
        EXPECT_EQ(step.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(step.text, c.typed) << '"' << c.text << '"';
        EXPECT_EQ(step.key, c.key) << '"' << c.text << '"';
    }
}

// The engine keeps its state in globals, so it is reset on both sides of each test and no game
// leaks into the next. GoogleTest builds a new fixture object for each test, so the window's
// counts and texts start afresh as well.
class PlayingSteps : public ::testing::Test {
protected:
    void SetUp() override { advlib::ResetState(); }
    void TearDown() override { advlib::ResetState(); }
    FakeWindow window;
};

TEST_F(PlayingSteps, CommandsKeysAndCodesGoThroughTheKeyHandler) {
    struct Case {
        const char* step;
        std::int16_t scene;
        std::string message;
    };
    // The rows are one continuous game and their order matters: each step starts in the scene the
    // row before it left. The same "key up" leads to 210 from scene 111 but to 130 from scene 231.
    // The code 0000 is answered and takes 131 back to 130, where the refused command then stays.
    const Case cases[] = {
        {"new", 110, "[ヒント：lookと入力して見てください。 ※半角小文字]"},
        {"cmd open door", 111, "ドアを開けました。"},
        {"key up", 210, "前進しました。"},
        {"key down", 230, "後ろを向きました。"},
        {"cmd open door", 231, "ドアを開けました。"},
        {"key up", 130, "前進しました。"},
        {"cmd use telephone", 131, "電話番号を入力して下さい。"},
        {"code 0000", 130, "ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ"},
        {"cmd no such thing", 130, "それは、できません。"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(script::PlayStep(c.step)) << c.step;
        EXPECT_EQ(advlib::SceneNo, c.scene) << c.step;
        EXPECT_EQ(window.message, c.message) << c.step;
        EXPECT_EQ(window.input, "") << c.step << ": the input line is emptied";
    }
}

TEST_F(PlayingSteps, UnknownStepDoesNothing) {
    // A game is started first so that there is a scene and a drawing to disturb. The counts are
    // taken after it, so a change in them can come only from the three unknown steps.
    script::PlayStep("new");
    const int clears = window.clears;
    const std::size_t drawn = window.drawn.size();
    for (const char* text : {"look", "key sideways", ""}) {
        EXPECT_FALSE(script::PlayStep(text)) << '"' << text << '"';
    }
    EXPECT_EQ(advlib::SceneNo, 110);
    EXPECT_EQ(window.clears, clears);
    EXPECT_EQ(window.drawn.size(), drawn);
}

TEST_F(PlayingSteps, TitleDrawsTheThreeLetteringStrings) {
    EXPECT_TRUE(script::PlayStep("title"));
    // The expected number is read from the title strings themselves, so it follows them if the
    // lettering is redrawn. The window lists one entry for each primitive drawn.
    std::size_t primitives = 0;
    for (const char* t : {pictures::Title1, pictures::Title2, pictures::Title3}) {
        primitives += picture::ReadPicture(t).primitives.size();
    }
    EXPECT_EQ(window.drawn.size(), primitives);
    EXPECT_EQ(advlib::SceneNo, 0) << "the title starts no game";
}

TEST_F(PlayingSteps, RelayoutSwitchesTheWindowThenRedrawsTheScene) {
    std::vector<bool> layouts;
    // Notes the flag of each call: true for "normal", false for "maximum". The list {true, false}
    // then shows that each step called it once, and in order.
    auto relayout = [&](bool normal) { layouts.push_back(normal); };
    script::PlayStep("new");
    // Counted after "new", so the clears of starting the game are left out and the two relayouts
    // add one each.
    const int clears = window.clears;
    EXPECT_TRUE(script::PlayStep("normal", relayout));
    EXPECT_TRUE(script::PlayStep("maximum", relayout));
    EXPECT_EQ(layouts, (std::vector<bool>{true, false}));
    EXPECT_EQ(window.clears, clears + 2) << "view 110 drawn again after each relayout";
    EXPECT_EQ(advlib::SceneNo, 110);
}

TEST_F(PlayingSteps, RelayoutDoesNotRunAStepOfTheGameAgain) {
    for (const char* s : {"new", "cmd open door", "key up", "key down", "cmd move picture"}) {
        ASSERT_TRUE(script::PlayStep(s)) << s;
    }
    advlib::ItemSlot[0] = "red_key";  // as if found in the drawer
    for (const char* s : {"cmd look strongbox", "cmd use red_key"}) ASSERT_TRUE(script::PlayStep(s)) << s;
    // These must hold before the relayout: the count of 1 afterwards proves something only if the
    // key has already been turned. Running the scene's step again would make it 2, so here the
    // relayout must leave the drawing as it is.
    ASSERT_EQ(advlib::SceneNo, 234);
    ASSERT_EQ(advlib::KeyCount, 1);
    const std::size_t drawn = window.drawn.size();
    EXPECT_TRUE(script::PlayStep("normal"));
    EXPECT_EQ(advlib::KeyCount, 1) << "the key is turned once, whatever the layout";
    EXPECT_EQ(window.drawn.size(), drawn);
}

// A window that marks where the game tells it a scene step runs again.
class RepeatMarks : public FakeWindow {
public:
    // Kept as one list, not as separate counts, because the order is what is tested: the clear has
    // to fall between "begin" and "end".
    std::vector<std::string> marks;
    void BeginRepeat() override { marks.push_back("begin"); }
    void EndRepeat() override { marks.push_back("end"); }
    void ClearPicture() override {
        marks.push_back("clear");
        FakeWindow::ClearPicture();
    }
};

// A relayout's scene step is told to the window as a repeat, so that what
// it draws and shows again is neither kept nor told twice; a step that is
// not run again (a code prompt waits) brings no repeat at all.
TEST(Relayout, TheWindowHearsTheSceneStepAgainAsARepeat) {
    struct Case {
        const char* what;
        // The steps that lead to the scene under test, played before any mark is compared.
        std::vector<const char*> before;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        {"the first view", {"new"}, {"begin", "clear", "end"}},
        {"the telephone's code prompt",
         {"new", "cmd open door", "key up", "key down", "cmd open door", "key up", "cmd use telephone"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        advlib::ResetState();
        RepeatMarks window;
        for (const char* s : c.before) ASSERT_TRUE(script::PlayStep(s)) << s;
        // The steps before have left marks of their own, "new" among them. The list is emptied
        // here and again below, so that the direct call and the "normal" step are each compared
        // alone with the same expected marks.
        window.marks.clear();
        advlib::RunSceneAgain();
        EXPECT_EQ(window.marks, c.marks);
        window.marks.clear();
        EXPECT_TRUE(script::PlayStep("normal"));
        EXPECT_EQ(window.marks, c.marks) << "the step language's relayout";
    }
    advlib::ResetState();
}

TEST(WholeGameTour, EveryStepIsOneTheLanguageKnowsAndTheShotsHaveOneNameEach) {
    std::set<std::string> shots;
    // An empty tour would pass the loop without checking anything, and front() below needs a first
    // step.
    ASSERT_FALSE(script::WholeGame().empty());
    for (const script::TourStep& step : script::WholeGame()) {
        EXPECT_NE(script::ReadStep(step.step).kind, Step::kUnknown) << step.step;
        // A step without a shot has a null name here. The set holds std::string, so names are
        // compared by their letters and not by pointer, and insert reports false for a name
        // already taken.
        if (step.shot) {
            EXPECT_TRUE(shots.insert(step.shot).second) << step.shot << " is shot twice";
        }
    }
    EXPECT_EQ(std::string(script::WholeGame().front().step), "title");
}

TEST(WholeGameTour, PlaysFromTheTitleToTheFinalScreen) {
    advlib::ResetState();
    FakeWindow window;
    // Stops at the first step not accepted, since each later one counts on the scene reached
    // before it.
    for (const script::TourStep& step : script::WholeGame()) ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
    EXPECT_EQ(advlib::SceneNo, 991);
    EXPECT_EQ(window.boxes.size(), 1u) << "the wife's voice";
    EXPECT_EQ(window.items, "red_key\r\nblue_key\r\nyellow_key\r\nknife\r\n");
    advlib::ResetState();
}

}  // namespace
