// The words of the picture area: every view of a whole game described, the
// clues spelled out as they are drawn and no further, a redraw that says
// nothing new, and nothing said of a drawing the words do not know.
#include "script/descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/advlib.h"
#include "picture/picture_list.h"
#include "script/dining_kitchen_pictures.h"
#include "script/tour.h"
#include "support/fake_window.h"

namespace {

// A recording window that also keeps the picture strings drawn since the
// picture area was last cleared, as a window that describes its picture does.
class DescribingWindow : public FakeWindow {
public:
    std::vector<std::string> drawings;

    void ClearPicture() override {
        FakeWindow::ClearPicture();
        drawings.clear();
    }
    void NoteDrawing(const std::string& picture) override { drawings.push_back(picture); }
};

class Descriptions : public ::testing::Test {
protected:
    void SetUp() override { advlib::ResetState(); }
    void TearDown() override { advlib::ResetState(); }

    // Plays the whole game, keeping the view's words after each step under
    // the name of its picture (the steps whose picture is not kept too, by
    // their step text and place in the tour).
    std::map<std::string, std::string> PlayWholeGame() {
        std::map<std::string, std::string> views;
        int index = 0;
        for (const script::TourStep& step : script::WholeGame()) {
            EXPECT_TRUE(script::PlayStep(step.step)) << step.step;
            const std::string name = step.shot ? step.shot : std::to_string(index) + " " + step.step;
            views[name] = script::DescribeView(window.drawings);
            ++index;
        }
        return views;
    }

    DescribingWindow window;
};

TEST_F(Descriptions, EveryViewOfAWholeGameIsDescribedAndEveryDrawingHasWords) {
    for (const script::TourStep& step : script::WholeGame()) {
        ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
        EXPECT_FALSE(script::DescribeView(window.drawings).empty()) << "after " << step.step;
        for (const std::string& drawing : window.drawings) {
            EXPECT_TRUE(script::HasWords(drawing)) << "after " << step.step << ": " << drawing;
        }
    }
}

// What a step draws over the view it leaves standing (the door that opens,
// the key that appears) is told by its own words too, for a window that
// tells only what changed.
TEST_F(Descriptions, WhatAStepAddsToAViewIsDescribedOnItsOwn) {
    int changes = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        const int clears = window.clears;
        const std::size_t before = window.drawings.size();
        ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
        if (window.clears != clears || window.drawings.size() == before) continue;
        const std::vector<std::string> added(window.drawings.begin() + static_cast<std::ptrdiff_t>(before),
                                             window.drawings.end());
        EXPECT_FALSE(script::DescribeView(added).empty()) << "after " << step.step;
        ++changes;
    }
    EXPECT_GT(changes, 0);
}

TEST_F(Descriptions, EveryNamedPictureHasWords) {
    for (const picture::NamedPicture& named : picture::NamedPictures()) {
        EXPECT_TRUE(script::HasWords(named.text)) << named.name;
    }
}

// A part that another picture changes may be told on its own (a wall seen
// before is told by its name and what is not as it was), so its words stand
// alone: they do not lean on the part told before them ("その右下に").
TEST_F(Descriptions, APartThatChangesIsToldInWordsOfItsOwn) {
    const std::vector<picture::NamedPicture> pictures = picture::NamedPictures();
    for (const picture::NamedPicture& base : pictures) {
        for (const script::ViewPart& part : script::DescribeParts({base.text})) {
            const bool changes = std::any_of(pictures.begin(), pictures.end(), [&](const picture::NamedPicture& other) {
                if (std::string(other.text) == base.text) return false;
                const std::vector<script::ViewPart> parts = script::DescribeParts({other.text});
                return std::any_of(parts.begin(), parts.end(),
                                   [&](const script::ViewPart& p) { return p.name == part.name; });
            });
            if (!changes) continue;
            for (const char* leaning : {"その", "それ", "そこ"}) {
                EXPECT_NE(part.words.rfind(leaning, 0), 0u) << base.name << ", " << part.name << ": " << part.words;
            }
        }
    }
}

// Each clue that is only drawn, in the words of its view: what the picture
// shows must be there, and what only the player's own reading finds must
// not.
struct ClueCase {
    const char* view;
    std::vector<std::string> says;
    std::vector<std::string> keeps;
};

const ClueCase kClues[] = {
    {"110-door-wall", {"カレンダー", "四角で囲んだ日付「17」"}, {"誕生日", "９月", "0917"}},
    {"237-strongbox-open", {"メモ", "「814-9002」"}, {"電話"}},
    {"240-mirror-wall", {"口紅の小さな文字"}, {"ELK", "elk", "Pass", "「3」"}},
    {"241-mirror-lettering",
     {"口紅", "八つ", "左右が逆の「K」",
      "縦棒の下の端から左へ横棒の出た字、縦棒の上と下から左へ横棒が、真ん中からは短い横棒が出た、"
      "角ばった「3」のような字、短い横棒、「2」、「2」、「6」、「9」"},
     {"ELK", "elk", "Pass", "PASS", "パスワード", "鏡文字", "「E」", "、「3」、"}},
    {"140-desk-wall", {"画面は真っ暗"}, {"INPUT"}},
    {"141-pc-on", {"「INPUT」", "「PASS」"}, {"パスワード"}},
    {"210-window-wall", {"テレビは消えています", "12時50分"}, {"笑う顔"}},
    {"211-tv-on", {"ツンツン頭", "笑う顔"}, {"テレビは消えています"}},
    {"139-picture-book", {"絵本", "パンのヒーロー", "お札の束", "「¥」"}, {"１２万"}},
    {"991-fin", {"「Fin」"}, {}},
    {"title", {"「Divudovud」"}, {}},
};

TEST_F(Descriptions, CluesThatAreOnlyDrawnAreSpelledOutAsDrawn) {
    const std::map<std::string, std::string> views = PlayWholeGame();
    for (const ClueCase& clue : kClues) {
        const auto view = views.find(clue.view);
        ASSERT_NE(view, views.end()) << clue.view;
        for (const std::string& part : clue.says) {
            EXPECT_NE(view->second.find(part), std::string::npos)
                << clue.view << " lacks " << part << ": " << view->second;
        }
        for (const std::string& part : clue.keeps) {
            EXPECT_EQ(view->second.find(part), std::string::npos)
                << clue.view << " gives away " << part << ": " << view->second;
        }
    }
}

// What a change in a view does to its words: an opened thing told in the
// place of the shut one, something taken away no longer there.
struct ChangeCase {
    const char* before;
    const char* after;
    std::string gone;   // in the words before, not after (empty: nothing goes)
    std::string added;  // in the words after, not before
};

const ChangeCase kChanges[] = {
    {"110-door-wall", "111-door-open", "左右の戸に取っ手が付いています", "洋室"},
    {"120-kitchen-wall", "125-sink-door-off", "戸はどれも閉まっています", "床に落ちています"},
    {"125-sink-door-off", "126-knife-taken", "ナイフがあります", "ナイフは、もうありません"},
    {"120-kitchen-wall-knife-held", "121-icebox-open", "上下に扉のある冷蔵庫", "ケーキがあります"},
    {"121-icebox-open", "122-cake-eaten", "ケーキがあります", "カギが一本あります"},
    {"122-cake-eaten", "123-blue-key-taken", "カギが一本あります", "棚は空っぽです"},
    {"220-closet-wall", "221-closet-open-no-knife", "ふすまは閉まっています", "枕があります"},
    {"221-closet-open-no-knife", "222-pillow-cut", "", "カギが一本あります"},
    {"222-pillow-cut", "223-yellow-key-taken", "カギが一本あります", "カギは、もうありません"},
    {"230-door-wall", "231-door-open", "左右の戸に取っ手が付いています", "ダイニングキッチン"},
    {"230-door-wall", "232-strongbox-found", "額に入った農家の絵が掛かっています", "金庫"},
    {"144-drawer-open", "145-red-key-taken", "カギが一本入っています", "空っぽ"},
    {"233-strongbox-front", "236-yellow-key-turned", "", "右のカギ穴に、カギが差してあります"},
};

TEST_F(Descriptions, AChangeTakesThePlaceOfWhatItChanges) {
    const std::map<std::string, std::string> views = PlayWholeGame();
    for (const ChangeCase& change : kChanges) {
        const std::string& before = views.at(change.before);
        const std::string& after = views.at(change.after);
        EXPECT_NE(after.find(change.added), std::string::npos) << change.after << ": " << after;
        EXPECT_EQ(before.find(change.added), std::string::npos) << change.before << ": " << before;
        if (change.gone.empty()) continue;
        EXPECT_NE(before.find(change.gone), std::string::npos) << change.before << ": " << before;
        EXPECT_EQ(after.find(change.gone), std::string::npos) << change.after << ": " << after;
    }
}

// A relayout runs the scene step again over what it drew: the view is the
// same and so are its words, not the changed parts twice.
TEST_F(Descriptions, ARelayoutsRedrawSaysNothingNew) {
    for (const script::TourStep& step : script::WholeGame()) {
        ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
        const std::string words = script::DescribeView(window.drawings);
        for (const char* layout : {"normal", "maximum"}) {
            ASSERT_TRUE(script::PlayStep(layout));
            EXPECT_EQ(script::DescribeView(window.drawings), words) << "after " << step.step << ", " << layout;
        }
    }
}

// Strings the words do not know: malformed, empty, a known one changed by
// one character, a stray line or an erase of it.  They say nothing, and
// beside known ones they change nothing.
TEST(DescriptionsOfUnknownDrawings, SayNothingAndChangeNothing) {
    const std::string doorWall = pictures::DoorWall;
    const std::string unknown[] = {
        "",
        "1",
        "0",
        "garbage",
        "1L000000100100 ",
        "0L000000100100 ",
        "1B999999999999 C",
        doorWall.substr(0, doorWall.size() - 1),
        std::string("0").append(doorWall, 1),
        doorWall + " ",
    };
    const std::string alone = script::DescribeView({doorWall});
    ASSERT_FALSE(alone.empty());
    for (const std::string& drawing : unknown) {
        EXPECT_FALSE(script::HasWords(drawing)) << drawing;
        EXPECT_EQ(script::DescribeView({drawing}), "") << drawing;
        EXPECT_EQ(script::DescribeView({drawing, doorWall}), alone) << drawing;
        EXPECT_EQ(script::DescribeView({doorWall, drawing}), alone) << drawing;
    }
}

}  // namespace
