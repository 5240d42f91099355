// The scene script played through from a new game, step by step, the way a
// player types commands, presses arrow keys and enters codes.  Each chain is
// a table of steps; every step says what the player does and what the game
// must show afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/advlib.h"
#include "fake_window.h"
#include "quoted_pictures.h"
#include "script/home_page.h"

using namespace advlib;
using namespace quoted;

namespace {

// --- texts the chains meet again and again ---

const std::string kDefault = "それは、できません。";
// Expected on arrival at view 110 by a new game and by an arrow key alike; there it stands in
// place of the message an arrow shows elsewhere.
const std::string kHint110 = "[ヒント：lookと入力して見てください。 ※半角小文字]";
const std::string kTurnRight = "右を向きました。";
const std::string kTurnLeft = "左を向きました。";
const std::string kForward = "前進しました。";
const std::string kTurnBack = "後ろを向きました。";
const std::string kBackHint = "[ヒント：backで元の画面に戻ります]";
// Twenty-four blanks sit between the sentence and kBackHint in the messages of the letter and the
// strongbox. Those messages are compared exactly, so the number of blanks counts.
const std::string kBlanks24(24, ' ');

const std::string kPhonePrompt = "電話番号を入力して下さい。";
const std::string kCallOk = "ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ「こちらは、伝言サービスです。４ケタの暗証番号を入力して下さい。」ﾋﾟｰｯ";
const std::string kCallFail = "ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ";
const std::string kPinOk = "「伝言を再生します。」･･･「絵本(picturebook)を読むな。」ﾌﾟﾂｯ　　　妻の声です。";
const std::string kPinFail = "「暗証番号が違います。もう一度、おかけ直し下さい」ﾌﾟﾂｯ";
const std::string kPassPrompt = "パスワードを入力して下さい。";
const std::string kPassOk = "「パスワードＯＫ」と表示されました。ｶﾞﾁｬｯ　ｶﾞﾀﾝ";
const std::string kPassFail = "「パスワードが違います」と表示されました。";
const std::string kPcScreen = "「INPUT　Pass」と表示されています。   [ヒント：use pcでパスワード入力できます。]";
const std::string kDrawerKey = "中に赤いカギ(red_key)が入っています。      [ヒント：backで元の画面に戻ります]";
const std::string kDrawerEmpty = "何も入っていません。 　　　　　　      [ヒント：backで元の画面に戻ります]";
const std::string kFoundMoney = "絵本の中に、ヘソクリ(money)がありました！　なんと、１２万７千円もあります。";
const std::string kClick = "ガチャッ！";
const std::string kShut = "開きません。";

// Item lists as the item list shows them, in slot order.
const std::string kNone = "";
// Each name is followed by \r\n, the last one too, and the order is red, blue, yellow, knife
// whatever was found first.
const std::string kAllItems = "red_key\r\nblue_key\r\nyellow_key\r\nknife\r\n";

// The primitives of a well-formed picture string, as the window receives them.
std::vector<Drawn> Primitives(const std::string& picture) {
    // The first character is the colour: '1' gives kFore and anything else kBack. The primitives
    // that follow share it, so a picture has a single colour.
    const Colour colour = picture[0] == '1' ? FakeWindow::kFore : FakeWindow::kBack;
    std::vector<Drawn> out;
    std::size_t p = 1;
    // A primitive is a letter, its digits and one blank, so the step to the next is 14 with four
    // fields (1 + 12 + 1) and 11 for a C (1 + 9 + 1). In "1L000000100050 L750000650050 " p goes
    // from 1 to 15, the second L. A second blank in a row ends the picture. A missing last blank
    // does no harm, because p then passes the end and the loop stops.
    while (p < picture.size() && picture[p] != ' ') {
        const char kind = picture[p];
        // Field k is the three characters from p + 1 + 3 * k, in tens of window units: in
        // "0B465370470385 " field 1 is 370 and becomes 3700. std::stof throws when the characters
        // are not a number, hence the need for a well-formed picture.
        auto field = [&](int k) { return std::stof(picture.substr(p + 1 + 3 * k, 3)) * 10.0f; };
        if (kind == 'C') {
            // A C has three fields; the fourth value is set to 0 so that two equal ones compare
            // equal.
            out.push_back({kind, field(0), field(1), field(2), 0.0f, colour});
            p += 11;
        } else {
            out.push_back({kind, field(0), field(1), field(2), field(3), colour});
            p += 14;
        }
    }
    return out;
}

// Looks for run as an unbroken stretch of drawn that starts at from or later. Other primitives may
// stand before and after it, but none in between.
bool ContainsRun(const std::vector<Drawn>& drawn, std::size_t from, const std::vector<Drawn>& run) {
    // Adding run.size() to i, instead of subtracting it from drawn.size(), avoids an unsigned wrap
    // when the run is the longer one. With 5 drawn and a run of 2 the last start tried is 3. An
    // empty run matches at once as long as from is not past the end.
    for (std::size_t i = from; i + run.size() <= drawn.size(); ++i) {
        if (std::equal(run.begin(), run.end(), drawn.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    }
    return false;
}

// --- the replay harness ---

// What a text on screen must be after a step.
struct Expect {
    // kUnchecked is the default, so a step that says nothing about a text does not test it. An
    // empty string is a real expectation, that the text is blank, and differs from kAny.
    enum Mode { kUnchecked, kExact, kContains, kKept } mode = kUnchecked;
    std::string text;
    Expect() = default;
    // Both constructors are implicit so that the step tables can use bare literals and strings.
    // The one for const char* is needed because a literal would otherwise take two user-defined
    // conversions, by way of std::string, which C++ does not do implicitly.
    Expect(const char* s) : mode(kExact), text(s) {}
    Expect(std::string s) : mode(kExact), text(std::move(s)) {}
};
const Expect kAny{};
const Expect kKept = [] {
    Expect e;
    e.mode = Expect::kKept;
    return e;
}();
Expect Containing(std::string part) {
    Expect e(std::move(part));
    e.mode = Expect::kContains;
    return e;
}

struct RowIs {
    int row;
    std::string cmd;
    // Left out, msg and next are not compared: {7, ""} asks only that row 7 has no command, while
    // {4, "", "", 0} asks for a row cleared in all three columns.
    std::optional<std::string> msg = std::nullopt;
    // -1 marks the target as unchecked, since 0 is a real one: that of a row that only answers.
    int next = -1;
};

struct Line {
    float x, y;
    std::string text;
};

enum class Act { kType, kKey, kCode, kNewGame };

struct Step {
    Act act = Act::kType;
    std::string text;  // the typed line or code
    std::int16_t key = 0;
    Expect message;
    Expect items;
    // In the int fields that start at -1, that value means not checked. 0 cannot serve for it, as
    // it is the scene after a plain answer, the wait with no prompt armed and the count before a
    // key is turned.
    int scene = -1;
    int wait = -1;
    int keyCount = -1;
    // Optional for the same reason: 0 says that the direction leads nowhere.
    std::optional<std::array<std::int16_t, 4>> exits;  // right, left, front, back
    std::vector<RowIs> rows;
    bool othersEmpty = false;  // every row not listed has no command
    Expect input = kAny;
    int clears = -1;  // clears of the picture area during the step
    int drawn = -1;   // primitives drawn during the step, after its last clear
    std::vector<std::string> shows;  // drawn during the step, in this order
    std::vector<std::string> lacks;  // nowhere on the picture since its last clear
    // The scene code and the message are not covered, so an answer, which sets the scene to 0, can
    // still be marked kept.
    bool kept = false;   // table, exits, slots, counters and item list unchanged
    bool still = false;  // nothing cleared, drawn or printed
    int boxes = 0;       // message boxes opened during the step
    std::optional<std::vector<Line>> printed;  // everything printed since the last clear
    float fontSize = -1;                       // the size each of those lines was printed at

    // The setters hand back the step itself, so expectations can be strung behind Type, Key or
    // Code. A second call of the same setter replaces what the first one set.
    Step& Scene(int v) { scene = v; return *this; }
    Step& Wait(int v) { wait = v; return *this; }
    Step& Keys(int v) { keyCount = v; return *this; }
    Step& Exits(std::int16_t r, std::int16_t l, std::int16_t f, std::int16_t b) { exits = {{r, l, f, b}}; return *this; }
    Step& Rows(std::vector<RowIs> v) { rows = std::move(v); return *this; }
    // Only({}) with an empty list demands that no row at all offers a command, as the final
    // screen's step does.
    Step& Only(std::vector<RowIs> v) { rows = std::move(v); othersEmpty = true; return *this; }
    Step& Input(Expect v) { input = std::move(v); return *this; }
    Step& Clears(int v) { clears = v; return *this; }
    Step& Draws(int v) { drawn = v; return *this; }
    Step& Shows(std::vector<std::string> v) { shows = std::move(v); return *this; }
    Step& Lacks(std::vector<std::string> v) { lacks = std::move(v); return *this; }
    Step& Kept() { kept = true; return *this; }
    Step& Still() { still = true; return *this; }
    Step& Box() { boxes = 1; return *this; }
    Step& Prints(std::vector<Line> v, float size = -1) { printed = std::move(v); fontSize = size; return *this; }
};

Step Make(Act act, std::string text, std::int16_t key, Expect message, Expect items) {
    Step s;
    s.act = act;
    s.text = std::move(text);
    s.key = key;
    s.message = std::move(message);
    s.items = std::move(items);
    return s;
}
Step Type(std::string line, Expect message, Expect items) {
    return Make(Act::kType, std::move(line), 0, std::move(message), std::move(items));
}
Step Key(std::int16_t key, Expect message, Expect items) {
    return Make(Act::kKey, "", key, std::move(message), std::move(items));
}
Step Code(std::string code, Expect message, Expect items) {
    return Make(Act::kCode, std::move(code), 0, std::move(message), std::move(items));
}
// Doubles as the check that a new game resets the view: view 110, no items, no way forward and no
// prompt armed, whatever the game looked like before. It makes no demand on clears or drawings.
Step Start() { return Make(Act::kNewGame, "", 0, kHint110, kNone).Scene(110).Exits(120, 140, 0, 130).Wait(0); }
// A row that only answers: the scene code becomes 0 and nothing else moves.
Step Answer(std::string line, Expect message, Expect items) {
    // Scene(0) is the target stored in such a row. Kept is possible beside it because the snapshot
    // leaves the scene code out: the table stays in force, and the next step can be another
    // command of the same view.
    return Type(std::move(line), std::move(message), std::move(items)).Scene(0).Kept().Still();
}
// A line the table does not hold.
Step Refused(std::string line, Expect items) {
    // The message must be kDefault to the letter, and the input line must be empty afterwards. The
    // scene code is not checked, since it may be 0 or that of the view; a caller adds Wait or Keys
    // where they matter.
    return Type(std::move(line), kDefault, std::move(items)).Kept().Still().Input("");
}
// An arrow key that leads nowhere, or is ignored.
Step Ignored(std::int16_t key, Expect items) { return Key(key, kKept, std::move(items)).Kept().Still(); }

// Returns a new list, so a caller may pass the list it assigns to, as in steps = Chain({steps,
// ...}): the parts have been copied before the old list is replaced.
std::vector<Step> Chain(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The message box of the wife's return, noted with what stood on screen
// while it was open.
class ChainWindow : public FakeWindow {
public:
    std::vector<std::string> messageAtBox;
    std::vector<std::size_t> drawnAtBox;
    // The notes are taken before the base class is called and hold the state at the moment of
    // opening. By the time Play looks, the step has gone on: the message is blank and the picture
    // cleared. Entry n of both vectors belongs to the same box.
    void ShowMessageBox(const std::string& title, const std::string& text, BoxIcon icon) override {
        messageAtBox.push_back(message);
        drawnAtBox.push_back(drawn.size());
        FakeWindow::ShowMessageBox(title, text, icon);
    }
};

// Taken before a step and again after it to decide Kept. SceneNo, the message and the input line
// are not in it; they have expectations of their own in Step.
struct Snapshot {
    std::array<std::string, kRows> cmd, msg;
    std::array<std::int16_t, kRows> next;
    std::array<std::int16_t, 4> exits;
    std::array<std::string, kSlots> slots;
    std::int16_t keyCount, codeWait;
    std::string items;
    bool operator==(const Snapshot&) const = default;
};

class Chains : public ::testing::Test {
protected:
    void SetUp() override {
        // Cmd, NextNo, SceneNo and the rest are globals of the engine, so a test would otherwise
        // start in the state the one before it left.
        ResetState();
        window.fontSize = 9;  // the layout's font; the final screen has to set its own
    }
    void TearDown() override { ResetState(); }

    ChainWindow window;

    Snapshot Now() const {
        // Positional: the values must follow the member order of Snapshot, and the exits the order
        // right, left, front, back used by Step.
        return {Cmd, Msg, NextNo, {GoRight, GoLeft, GoFront, GoBack}, ItemSlot, KeyCount, CodeWait, window.items};
    }

    static std::string Describe(std::size_t i, const Step& s) {
        std::string what = "step " + std::to_string(i) + ": ";
        switch (s.act) {
            case Act::kType: return what + "type \"" + s.text + "\"";
            case Act::kCode: return what + "enter code \"" + s.text + "\"";
            case Act::kKey: return what + "key " + std::to_string(s.key);
            case Act::kNewGame: return what + "new game";
        }
        return what;
    }

    static void Check(const char* what, const std::string& actual, const Expect& e, const std::string& before) {
        switch (e.mode) {
            case Expect::kUnchecked: break;
            case Expect::kExact: EXPECT_EQ(actual, e.text) << what; break;
            case Expect::kContains: EXPECT_NE(actual.find(e.text), std::string::npos) << what << ": " << actual; break;
            case Expect::kKept: EXPECT_EQ(actual, before) << what << " must stay as it was"; break;
        }
    }

    void Play(const std::vector<Step>& steps) {
        // HasFailure stops the chain after the first step that fails, as later steps would start
        // from a wrong state and report errors that merely follow from it. It looks at the whole
        // test, so a second Play in the same test plays nothing once the first has failed.
        for (std::size_t i = 0; i < steps.size() && !HasFailure(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(Describe(i, s));
            const Snapshot before = Now();
            const std::string messageBefore = window.message;
            const std::string itemsBefore = window.items;
            const std::string inputBefore = window.input;
            const int clearsBefore = window.clears;
            const std::size_t drawnBefore = window.drawn.size();
            const std::size_t printedBefore = window.printed.size();
            const std::size_t boxesBefore = window.boxes.size();

            switch (s.act) {
                case Act::kType:
                    // Commands and codes go in through the same window.Type, and CodeWait decides
                    // how the line is read. Without this check a mistake in a chain could pass for
                    // a refused command. Being fatal, it leaves Play at once.
                    ASSERT_EQ(CodeWait, 0) << "a command is typed with no code prompt armed";
                    window.Type(s.text);
                    break;
                case Act::kCode:
                    ASSERT_EQ(CodeWait, 1) << "a code is entered at an armed prompt";
                    window.Type(s.text);
                    break;
                case Act::kKey: window.Press(s.key); break;
                case Act::kNewGame: NewGame(); break;
            }

            const int clears = window.clears - clearsBefore;
            // After a clear the window's list holds just what was drawn since, so counting and
            // searching start at 0; without one they start behind the older primitives. The
            // strongbox close-up draws 46 and a turned key adds 5 without a clear: from is 46, the
            // size 51, and the count 5.
            const std::size_t from = clears > 0 ? 0 : drawnBefore;
            Check("message line", window.message, s.message, messageBefore);
            Check("item list", window.items, s.items, itemsBefore);
            Check("input line", window.input, s.input, inputBefore);
            if (s.scene >= 0) {
                EXPECT_EQ(SceneNo, s.scene);
            }
            if (s.wait >= 0) {
                EXPECT_EQ(CodeWait, s.wait);
            }
            if (s.keyCount >= 0) {
                EXPECT_EQ(KeyCount, s.keyCount);
            }
            if (s.exits) {
                const std::array<std::int16_t, 4> exits{GoRight, GoLeft, GoFront, GoBack};
                EXPECT_EQ(exits, *s.exits) << "exits right, left, front, back";
            }
            std::vector<bool> listed(kRows, false);
            for (const RowIs& r : s.rows) {
                listed[r.row] = true;
                EXPECT_EQ(Cmd[r.row], r.cmd) << "row " << r.row;
                if (r.msg) {
                    EXPECT_EQ(Msg[r.row], *r.msg) << "row " << r.row;
                }
                if (r.next >= 0) {
                    EXPECT_EQ(NextNo[r.row], r.next) << "row " << r.row;
                }
            }
            if (s.othersEmpty) {
                // The test is on the command alone; a leftover message or target in an unlisted
                // row does not fail it.
                for (int row = 0; row < kRows; ++row) {
                    if (!listed[row]) {
                        EXPECT_EQ(Cmd[row], "") << "row " << row << " must offer no command";
                    }
                }
            }
            if (s.clears >= 0) {
                EXPECT_EQ(clears, s.clears) << "clears of the picture area";
            }
            if (s.drawn >= 0) {
                EXPECT_EQ(window.drawn.size() - from, static_cast<std::size_t>(s.drawn)) << "primitives drawn";
            }
            for (const std::string& picture : s.shows) {
                // Each picture is searched from the same place, so pictures listed together are
                // held to the order of primitives within each, not to an order between them.
                EXPECT_TRUE(ContainsRun(window.drawn, from, Primitives(picture))) << "not drawn: \"" << picture << "\"";
            }
            for (const std::string& picture : s.lacks) {
                for (const Drawn& d : Primitives(picture)) {
                    // Counted over the whole list rather than from the step's start, so something
                    // left by an earlier step fails too. Each primitive is tested by itself; a
                    // single one on the picture is enough to fail.
                    EXPECT_EQ(std::count(window.drawn.begin(), window.drawn.end(), d), 0)
                        << "on the picture: " << d.kind << " " << d.a << " " << d.b << " of \"" << picture << "\"";
                }
            }
            if (s.kept) {
                EXPECT_TRUE(Now() == before) << "table, exits, items or counters changed";
            }
            if (s.still) {
                EXPECT_EQ(clears, 0);
                EXPECT_EQ(window.drawn.size(), drawnBefore) << "something was drawn";
                EXPECT_EQ(window.printed.size(), printedBefore) << "something was printed";
            }
            EXPECT_EQ(window.boxes.size() - boxesBefore, static_cast<std::size_t>(s.boxes)) << "message boxes";
            if (s.printed) {
                // Fatal, because the loop indexes window.printed by the expected lines and would
                // run past the end of a shorter list.
                ASSERT_EQ(window.printed.size(), s.printed->size());
                for (std::size_t k = 0; k < s.printed->size(); ++k) {
                    const Printed& p = window.printed[k];
                    const Line& want = (*s.printed)[k];
                    EXPECT_EQ(p.x, want.x) << "printed line " << k;
                    EXPECT_EQ(p.y, want.y) << "printed line " << k;
                    EXPECT_EQ(p.text, want.text) << "printed line " << k;
                    if (s.fontSize > 0) {
                        EXPECT_EQ(p.fontSize, s.fontSize) << "printed line " << k;
                    }
                }
            }
        }
    }
};

// --- routes to the items, each from view 110 back to view 110 ---

std::vector<Step> KnifeLeg(Expect before, Expect after) {
    // before is the item list up to the take, after the list from the take on. The caller states
    // both, because where the knife stands in the list depends on what is already held. The leg
    // ends in the view it began in, so legs can be strung together.
    return {
        Key(kKeyRight, kTurnRight, before).Scene(120),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", before).Scene(125),
        Type("take knife", "ナイフを取りました。", after).Scene(126).Shows({kKnifeErase}),
        Key(kKeyLeft, kHint110, after).Scene(110),
    };
}

std::vector<Step> BlueKeyLeg(Expect before, Expect after) {
    // The commands lead along 121, 122 and 123, and each needs the row that the previous one put
    // into the table: eat cake is not offered in view 120, where row 4 is still empty.
    return {
        Key(kKeyRight, kTurnRight, before).Scene(120),
        Type("open icebox", "冷蔵庫を開けました。", before).Scene(121),
        Type("eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", before).Scene(122),
        Type("take blue_key", "青いカギを取りました。", after).Scene(123).Shows({kBlueKeyErase}),
        Key(kKeyLeft, kHint110, after).Scene(110),
    };
}

std::vector<Step> RedKeyLeg(Expect before, Expect after) {
    // use pc arms the prompt (CodeWait 1), so the password has to follow as a Code step. The right
    // one disarms it and lets the drawer open to 144. The key is held from 145 on.
    return {
        Key(kKeyLeft, kTurnLeft, before).Scene(140),
        Type("push button", "パソコンが動きました。", before).Scene(141),
        Type("use pc", kPassPrompt, before).Scene(142).Wait(1),
        Code("elk", kPassOk, before).Scene(143).Wait(0),
        Type("open drawer", kDrawerKey, before).Scene(144),
        Type("take red_key", "赤いカギを取りました。", after).Scene(145).Shows({kRedKeyErase}),
        Key(kKeyRight, kHint110, after).Scene(110),  // the close-up turns with the desk view's exits
    };
}

// Needs the knife.
std::vector<Step> YellowKeyLeg(Expect before, Expect after) {
    // Passes through both doors: the sliding door from 110 to 210 and, on the way back, the door
    // of 230 to 130. The item list is before up to the cut pillow and after from the taken key on.
    return {
        Type("open door", "ドアを開けました。", before).Scene(111),
        Key(kKeyUp, kForward, before).Scene(210),
        Key(kKeyRight, kTurnRight, before).Scene(220),
        Type("open closet", "開きました。", before).Scene(221),
        Type("use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", before).Scene(222),
        Type("take yellow_key", "黄色いカギを取りました。", after).Scene(223).Shows({kYellowKeyErase}),
        Key(kKeyLeft, kTurnLeft, after).Scene(210),
        Key(kKeyDown, kTurnBack, after).Scene(230),
        Type("open door", "ドアを開けました。", after).Scene(231),
        Key(kKeyUp, kForward, after).Scene(130),
        Key(kKeyDown, kHint110, after).Scene(110),
    };
}

// All four items, ending in view 110.
std::vector<Step> AllItems() {
    // A leg starts with the list the leg before it ended with. The list follows the slots, so the
    // blue key, found second, stands above the knife, and the red key, found third, above both.
    return Chain({{Start()},
                  KnifeLeg(kNone, "knife\r\n"),
                  BlueKeyLeg("knife\r\n", "blue_key\r\nknife\r\n"),
                  RedKeyLeg("blue_key\r\nknife\r\n", "red_key\r\nblue_key\r\nknife\r\n"),
                  YellowKeyLeg("red_key\r\nblue_key\r\nknife\r\n", kAllItems)});
}

// ====================================================================
// Dining-kitchen
// ====================================================================

using DiningKitchen = Chains;

TEST_F(DiningKitchen, SlidingDoorOpensForwardOnlyUntilTheViewIsLeft) {
    // After look door the scene code is 0, yet the exits of view 110 still apply and front is 0,
    // so the up key does nothing. open door sets front to 210 and draws over the same view without
    // a clear. Leaving for 120 and coming back restores front 0. The long way round leads through
    // 230 and 231 to 130, where the down key reaches 110.
    Play({
        Start().Rows({{2, "look calender", std::nullopt, 0}, {3, "open door", "ドアを開けました。", 111}}),
        Answer("look calender", Containing("９月１７日"), kNone),
        Answer("look door", "カギはかかっていません。", kNone),
        Ignored(kKeyUp, kNone).Scene(0),  // the door is shut: no way forward
        Type("open door", "ドアを開けました。", kNone)
            .Scene(111).Exits(120, 140, 210, 130).Clears(0).Shows({kDoorHandleErase}),
        Type("open door", "ドアを開けました。", kNone)
            .Scene(111).Exits(120, 140, 210, 130).Clears(0).Shows({kDoorHandleErase})
            .Rows({{3, "open door", "ドアを開けました。", 111}}),
        // Turning away and back forgets the open door; the hint replaces the arrow's message.
        Key(kKeyRight, kTurnRight, kNone).Scene(120).Exits(130, 110, 0, 140),
        Key(kKeyLeft, kHint110, kNone).Scene(110).Exits(120, 140, 0, 130).Clears(1).Lacks({kDoorHandleErase}),
        Ignored(kKeyUp, kNone).Scene(110),
        Type("open door", "ドアを開けました。", kNone).Scene(111).Exits(120, 140, 210, 130),
        Key(kKeyUp, kForward, kNone).Scene(210).Exits(220, 240, 0, 230).Clears(1),
        Key(kKeyDown, kTurnBack, kNone).Scene(230),
        Key(kKeyDown, kTurnBack, kNone).Scene(210),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(240),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(230),
        Type("open door", "ドアを開けました。", kNone).Scene(231),
        Key(kKeyUp, kForward, kNone).Scene(130).Exits(140, 120, 0, 110),
        Key(kKeyDown, kHint110, kNone).Scene(110),
        // A new game with the door standing open starts with it shut.
        Type("open door", "ドアを開けました。", kNone).Scene(111).Exits(120, 140, 210, 130),
        Start().Lacks({kDoorHandleErase}),
        Ignored(kKeyUp, kNone).Scene(110),
    });
}

TEST_F(DiningKitchen, EveryArrowIntoView110ShowsTheHint) {
    // 130 reaches 110 by down, 140 by right and 120 by left. The three arrows have messages of
    // their own elsewhere, and all three must give way to the hint here.
    Play({
        Start(),
        Key(kKeyDown, kTurnBack, kNone).Scene(130),
        Key(kKeyDown, kHint110, kNone).Scene(110),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(140),
        Key(kKeyRight, kHint110, kNone).Scene(110),
        Key(kKeyRight, kTurnRight, kNone).Scene(120),
        Key(kKeyLeft, kHint110, kNone).Scene(110),
    });
}

TEST_F(DiningKitchen, SinkDoorComesOffAndTheKnifeIsTaken) {
    const std::string knife = "knife\r\n";
    // Scenes 125 and 126 overlay view 120. Kicking fills rows 6 and 7 with the knife's commands.
    // Leaving at 125 loses that: row 6 is kick sink again and row 7 is empty. Leaving at 126, with
    // the knife held, changes what view 120 shows from then on: rows 5 and 6 are blank, the door
    // is drawn on the floor and kick sink is refused.
    Play({
        Start(),
        Key(kKeyRight, kTurnRight, kNone).Scene(120).Shows({kSinkHandle}).Lacks({kSinkDoorOnFloor})
            .Rows({{5, "open sink", "中で何かが引っかかっているので開きません。", 0},
                   {6, "kick sink", "戸が外れました。ナイフ(knife)が出てきました。", 125}}),
        Answer("open sink", "中で何かが引っかかっているので開きません。", kNone),
        Answer("look sink", "きれいに掃除されています。", kNone),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", kNone)
            .Scene(125).Clears(0).Shows({"0B465370470385 ", kSinkDoorOnFloor, kKnife})
            .Rows({{1, "look sink", "戸が外れています。", 0},
                   {5, "open sink", "中で何かが引っかかっているので開きません。", 0},
                   {6, "take knife", "ナイフを取りました。", 126},
                   {7, "look knife", "果物ナイフです。よく切れそうです。", 0}}),
        Answer("open sink", "中で何かが引っかかっているので開きません。", kNone),
        Answer("look sink", "戸が外れています。", kNone),
        Answer("look knife", "果物ナイフです。よく切れそうです。", kNone),
        // Leaving without the knife puts the door back.
        Key(kKeyRight, kTurnRight, kNone).Scene(130),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(120).Shows({kSinkHandle}).Lacks({kSinkDoorOnFloor, kKnife})
            .Rows({{1, "look sink", "きれいに掃除されています。", 0}, {6, "kick sink", std::nullopt, 125}, {7, ""}}),
        Refused("take knife", kNone),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", kNone).Scene(125).Shows({kKnife}),
        Type("take knife", "ナイフを取りました。", knife).Scene(126).Clears(0).Shows({kKnifeErase}),
        // From now on the door lies on the floor.
        Key(kKeyDown, kTurnBack, knife).Scene(140),
        Key(kKeyDown, kTurnBack, knife).Scene(120).Exits(130, 110, 0, 140)
            .Shows({kSinkDoorOnFloor}).Lacks({kSinkHandle})
            .Rows({{1, "look sink", "戸が外れています。", 0}, {5, "", "", 0}, {6, "", "", 0}}),
        Answer("look sink", "戸が外れています。", knife),
        Refused("kick sink", knife),
        Refused("open sink", knife),
        Refused("take knife", knife),
    });
}

TEST_F(DiningKitchen, RefrigeratorCakeHidesTheBlueKey) {
    const std::string blue = "blue_key\r\n";
    // Row 4 carries the progress: empty, then eat cake, then take blue_key. Opening draws 5 + 17 +
    // 13 = 35 primitives while the key is not held and 5 + 17 = 22 once it is, so a cake that came
    // back would show in the number as well as in the rows. Taking the key twice is accepted and
    // must leave the table and slots as they were.
    Play({
        Start(),
        Key(kKeyRight, kTurnRight, kNone).Scene(120),
        Answer("look icebox", "ウイーンと鳴っています。", kNone),
        Type("open icebox", "冷蔵庫を開けました。", kNone)
            .Scene(121).Clears(0).Draws(5 + 17 + 13).Shows({kIceboxOpening})
            .Rows({{2, "look icebox", "チーズケーキ(cake)があります。妻の大好物です。", 0},
                   {3, "look cake", "おいしそうです。", 0},
                   {4, "eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", 122}}),
        Refused("open icebox", kNone),  // row 3 now holds the cake
        Answer("look icebox", "チーズケーキ(cake)があります。妻の大好物です。", kNone),
        Answer("look cake", "おいしそうです。", kNone),
        Type("eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", kNone)
            .Scene(122).Clears(0).Draws(12 + 10).Shows({kBlueKey})
            .Rows({{2, "look icebox", "空っぽです。", 0},
                   {3, "look blue_key", "鉄でできています。", 0},
                   {4, "take blue_key", "青いカギを取りました。", 123}}),
        Answer("look icebox", "空っぽです。", kNone),
        Refused("eat cake", kNone),
        // Leaving without the key brings the cake back.
        Key(kKeyLeft, kHint110, kNone).Scene(110),
        Key(kKeyRight, kTurnRight, kNone).Scene(120).Rows({{3, "open icebox", "冷蔵庫を開けました。", 121}, {4, ""}}),
        Type("open icebox", "冷蔵庫を開けました。", kNone).Scene(121).Draws(35).Rows({{4, "eat cake"}}),
        Type("eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", kNone).Scene(122).Shows({kBlueKey}),
        Type("take blue_key", "青いカギを取りました。", blue).Scene(123).Clears(0).Shows({kBlueKeyErase}),
        Type("take blue_key", "青いカギを取りました。", blue).Scene(123).Clears(0).Kept(),
        Answer("look blue_key", "鉄でできています。", blue),
        // With the key held the refrigerator is empty, as often as it is opened.
        Key(kKeyRight, kTurnRight, blue).Scene(130),
        Key(kKeyLeft, kTurnLeft, blue).Scene(120),
        Type("open icebox", "冷蔵庫を開けました。", blue)
            .Scene(121).Clears(0).Draws(5 + 17).Shows({kIceboxOpening})
            .Rows({{2, "look icebox", "空っぽです。", 0}, {3, "open icebox", "冷蔵庫を開けました。", 121}, {4, "", "", 0}}),
        Answer("look icebox", "空っぽです。", blue),
        Refused("eat cake", blue),
        Refused("look cake", blue),
        Type("open icebox", "冷蔵庫を開けました。", blue).Scene(121).Clears(0).Draws(5 + 17)
            .Rows({{2, "look icebox", "空っぽです。", 0}, {3, "open icebox", "冷蔵庫を開けました。", 121}}),
        Answer("look icebox", "空っぽです。", blue),
    });
}

// ====================================================================
// Telephone
// ====================================================================

std::vector<Step> ToTelephone() {
    // Ends with a prompt armed, so what follows has to be a Code step or an ignored key; a Type
    // step would trip the assertion in Play.
    return {
        Start(),
        Key(kKeyDown, kTurnBack, kNone).Scene(130).Exits(140, 120, 0, 110),
        Type("use telephone", kPhonePrompt, kNone).Scene(131).Wait(1).Input("").Still(),
    };
}

class AcceptedNumber : public Chains, public ::testing::WithParamInterface<const char*> {};

TEST_P(AcceptedNumber, LeadsStraightToThePinPrompt) {
    const std::string number = GetParam();
    std::vector<Step> steps = ToTelephone();
    // At an armed prompt the arrows must be dead in all four directions, although view 130 has
    // exits right, left and back.
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, kNone).Scene(131).Wait(1));
    // CodeWait stays 1 from 131 to 132, since the right number leads to a second prompt, and falls
    // to 0 with the PIN, right or wrong. After the wrong one, 0917 is typed as a command and
    // refused, which shows that no prompt is left armed. Both outcomes clear the picture once and
    // restore the exits of 130.
    steps.insert(steps.end(), {
        Code(number, kCallOk, kNone).Scene(132).Wait(1).Input("").Still(),
        Ignored(kKeyRight, kNone).Scene(132).Wait(1),
        Code("0917", kPinOk, kNone).Scene(130).Wait(0).Input("").Clears(1).Exits(140, 120, 0, 110)
            .Rows({{3, "use telephone", kPhonePrompt, 131}}),
        // Every call starts again with the number; a wrong PIN is not asked again.
        Type("use telephone", kPhonePrompt, kNone).Scene(131).Wait(1),
        Code(number, kCallOk, kNone).Scene(132).Wait(1),
        Code("0918", kPinFail, kNone).Scene(130).Wait(0).Input("").Clears(1).Exits(140, 120, 0, 110),
        Refused("0917", kNone).Wait(0),
        Key(kKeyRight, kTurnRight, kNone).Scene(140),
    });
    Play(steps);
}

// The memo's number is accepted with and without its hyphen, and so is the
// old service number.
INSTANTIATE_TEST_SUITE_P(Numbers, AcceptedNumber, ::testing::Values("814-9002", "8149002", "9933405"));

class WrongNumber : public Chains, public ::testing::WithParamInterface<const char*> {};

TEST_P(WrongNumber, FailsBackToTheEntranceWall) {
    // One wrong number ends the call: 0917 afterwards is an unknown command. use telephone must
    // then work again from the start, so the failure leaves nothing behind.
    Play(Chain({ToTelephone(),
                {
                    Code(GetParam(), kCallFail, kNone).Scene(130).Wait(0).Input("").Clears(1)
                        .Exits(140, 120, 0, 110).Rows({{3, "use telephone", kPhonePrompt, 131}}),
                    Refused("0917", kNone).Wait(0),
                    Type("use telephone", kPhonePrompt, kNone).Scene(131).Wait(1),
                    Code("814-9002", kCallOk, kNone).Scene(132).Wait(1),
                }}));
}

// The match is on the exact characters: a blank for the hyphen, a trailing blank, full-width
// digits and an empty line are refused along with a number that is one digit off. 0917 is the PIN
// given too early.
INSTANTIATE_TEST_SUITE_P(Numbers, WrongNumber,
                         ::testing::Values("814 9002", "814-9003", "", "８１４-９００２", "814-9002 ", "0917"));

class WrongPin : public Chains, public ::testing::WithParamInterface<const char*> {};

TEST_P(WrongPin, HangsUp) {
    Play(Chain({ToTelephone(),
                {
                    Code("814-9002", kCallOk, kNone).Scene(132).Wait(1),
                    Code(GetParam(), kPinFail, kNone).Scene(130).Wait(0).Input("").Clears(1),
                    Answer("look telephone", "コードレスです。", kNone),
                }}));
}

// 917 without its zero fails, so the PIN is compared as text and not as a number; a leading blank
// is not trimmed either. The telephone number is tried here as the right answer to the other
// prompt.
INSTANTIATE_TEST_SUITE_P(Pins, WrongPin, ::testing::Values("0918", "917", "０９１７", "", " 0917", "814-9002"));

// ====================================================================
// Computer and desk drawer
// ====================================================================

using Computer = Chains;

TEST_F(Computer, PasswordOpensTheDrawerWithTheRedKey) {
    const std::string red = "red_key\r\n";
    const std::vector<RowIs> screenOn{
        {1, "look pc", kPcScreen, 0}, {3, "use pc", kPassPrompt, 142}, {5, "open drawer", kShut, 0}};
    // elk and ELK pass while Elk and eLK fail, so mixed case is refused. The right password draws
    // nothing but turns row 5 from the answer kShut into a step to 144. The close-up draws 9 + 4 =
    // 13 primitives with the key in the drawer and 9 without. Going back to 140 shuts the drawer
    // again, so the second visit has to repeat the button and the password.
    Play({
        Start(),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(140).Exits(110, 130, 0, 120),
        Answer("look pc", "電源ボタン(button)があります。", kNone),
        Answer("open drawer", kShut, kNone),
        Refused("use pc", kNone),
        Type("push button", "パソコンが動きました。", kNone).Scene(141).Clears(0).Draws(31).Rows(screenOn),
        Answer("look pc", kPcScreen, kNone),
        Refused("push button", kNone),
        Type("use pc", kPassPrompt, kNone).Scene(142).Wait(1).Still(),
        Ignored(kKeyRight, kNone).Scene(142).Wait(1),
        Code("Elk", kPassFail, kNone).Scene(141).Wait(0).Input("").Clears(0).Draws(31).Rows(screenOn),
        Type("use pc", kPassPrompt, kNone).Scene(142).Wait(1),
        Code("eLK", kPassFail, kNone).Scene(141).Wait(0).Rows(screenOn),
        Type("use pc", kPassPrompt, kNone).Scene(142).Wait(1),
        Code("elk", kPassOk, kNone).Scene(143).Wait(0).Input("").Still()
            .Rows({{3, "use pc", kPassPrompt, 142}, {4, "look drawer", "ん！　カギが開いています。", 0}, {5, "open drawer", "", 144}}),
        Answer("look drawer", "ん！　カギが開いています。", kNone),
        Type("open drawer", kDrawerKey, kNone).Scene(144).Clears(1).Draws(9 + 4).Shows({kDeskCloseUp, kRedKey})
            .Exits(110, 130, 0, 120)
            .Only({{0, "back", "", 140}, {1, "look red_key", "鉄でできています。", 0}, {4, "take red_key", "赤いカギを取りました。", 145}}),
        Answer("look red_key", "鉄でできています。", kNone),
        Type("take red_key", "赤いカギを取りました。", red).Scene(145).Clears(0).Shows({kRedKeyErase}),
        Type("back", "", red).Scene(140).Clears(1).Exits(110, 130, 0, 120)
            .Rows({{3, "push button", "パソコンが動きました。", 141}, {5, "open drawer", kShut, 0}}),
        Answer("open drawer", kShut, red),
        // With the red key held the drawer is empty and "back" is all it offers.
        Type("push button", "パソコンが動きました。", red).Scene(141),
        Type("use pc", kPassPrompt, red).Scene(142).Wait(1),
        Code("ELK", kPassOk, red).Scene(143).Wait(0),
        Type("open drawer", kDrawerEmpty, red).Scene(144).Clears(1).Draws(9).Shows({kDeskCloseUp}).Lacks({kRedKey})
            .Only({{0, "back", "", 140}}),
        Refused("take red_key", red),
        Refused("look red_key", red),
        Type("back", "", red).Scene(140),
    });
}

TEST_F(Computer, LeavingTheDeskForgetsComputerAndDrawer) {
    // The desk is left once from 143 and once from 144, with the drawer unlocked each time. On
    // return the rows are those of 140: the drawer answers kShut, and use pc is refused until the
    // button is pushed again.
    Play({
        Start(),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(140),
        Type("push button", "パソコンが動きました。", kNone).Scene(141),
        Type("use pc", kPassPrompt, kNone).Scene(142).Wait(1),
        Code("elk", kPassOk, kNone).Scene(143),
        Key(kKeyDown, kTurnBack, kNone).Scene(120),
        Key(kKeyDown, kTurnBack, kNone).Scene(140),
        Answer("open drawer", kShut, kNone),
        Answer("look drawer", "カギが、かかっています。", kNone),
        Answer("look pc", "電源ボタン(button)があります。", kNone),
        Refused("use pc", kNone),
        // Out of the open drawer by an arrow key: the desk view's exits.
        Type("push button", "パソコンが動きました。", kNone).Scene(141),
        Type("use pc", kPassPrompt, kNone).Scene(142).Wait(1),
        Code("ELK", kPassOk, kNone).Scene(143),
        Type("open drawer", kDrawerKey, kNone).Scene(144),
        Key(kKeyRight, kHint110, kNone).Scene(110),
        Key(kKeyLeft, kTurnLeft, kNone).Scene(140),
        Answer("open drawer", kShut, kNone),
    });
}

// ====================================================================
// Western room
// ====================================================================

std::vector<Step> ToWesternRoom(Expect items) {
    return {
        Type("open door", "ドアを開けました。", items).Scene(111),
        Key(kKeyUp, kForward, items).Scene(210).Exits(220, 240, 0, 230),
    };
}

using WesternRoom = Chains;

TEST_F(WesternRoom, TelevisionComesOnOnce) {
    // Once the set is on, row 6 keeps its message and target but loses its command, and that alone
    // makes a second push button an unknown line. Turning to 240 and back fills view 210 afresh,
    // with the set off.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Answer("look tv", "電源ボタン(button)があります。", kNone),
                    Type("push button", "テレビ(tv)がつきました。", kNone).Scene(211).Clears(0).Draws(34)
                        .Exits(220, 240, 0, 230)
                        .Rows({{1, "look tv", "コマーシャルが映っています。", 0}, {6, "", "テレビ(tv)がつきました。", 211}}),
                    Answer("look tv", "コマーシャルが映っています。", kNone),
                    Refused("push button", kNone),
                    Key(kKeyLeft, kTurnLeft, kNone).Scene(240),
                    Key(kKeyRight, kTurnRight, kNone).Scene(210).Rows({{6, "push button", "テレビ(tv)がつきました。", 211}}),
                    Answer("look tv", "電源ボタン(button)があります。", kNone),
                }}));
}

TEST_F(WesternRoom, ClosetWithoutTheKnifeKeepsTheKey) {
    // Row 5 already holds the message and the target 222 for the pillow but no command, so use
    // knife is refused without the knife. Opening draws 2 + 22 = 24 primitives. Only lists rows 0
    // to 9 and so demands that the rows after them offer nothing.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyRight, kTurnRight, kNone).Scene(220).Exits(230, 210, 0, 240),
                    Answer("look closet", "開きそうです。", kNone),
                    Type("open closet", "開きました。", kNone).Scene(221).Clears(0).Draws(2 + 22)
                        .Shows({kClosetHandleErase}).Lacks({kPillowTear})
                        .Only({{0, "look", "押入(closet)があります。", 0},
                               {1, "look closet", "枕(pillow)，布団(futon)があります。", 0},
                               {2, "open closet", "開きました。", 221},
                               {3, "look pillow", "何かゴツゴツしています。", 0},
                               {4, "look futon", "羽毛です。", 0},
                               {5, "", "枕の中から黄色いカギ(yellow_key)がでてきました。", 222},
                               {6, "take pillow", "昼寝している暇は、ありません。", 0},
                               {7, "take futon", "昼寝している暇は、ありません。", 0},
                               {8, "move pillow", "枕の下には、何もありません。", 0},
                               {9, "move futon", "布団の下には、何もありません。", 0}}),
                    Refused("use knife", kNone),
                    Answer("look pillow", "何かゴツゴツしています。", kNone),
                    Answer("move futon", "布団の下には、何もありません。", kNone),
                    Refused("take yellow_key", kNone),
                }}));
}

TEST_F(WesternRoom, KnifeOpensThePillowForTheYellowKey) {
    const std::string knife = "knife\r\n";
    const std::string both = "yellow_key\r\nknife\r\n";
    const std::vector<RowIs> closetOpen{{3, "look pillow", "何かゴツゴツしています。", 0},
                                        {5, "use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", 222}};
    // The yellow key's slot decides what the closet offers. While it is empty, opening the closet
    // gives row 5 as use knife, even after the pillow was cut at 222, and the key can be cut out
    // again. Once it is filled, row 5 is blank and look pillow finds the pillow torn.
    Play(Chain({{Start()},
                KnifeLeg(kNone, knife),
                ToWesternRoom(knife),
                {
                    Key(kKeyRight, kTurnRight, knife).Scene(220),
                    Type("open closet", "開きました。", knife).Scene(221).Rows(closetOpen),
                    Type("open closet", "開きました。", knife).Scene(221).Clears(0).Rows(closetOpen),
                    Type("use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", knife).Scene(222).Clears(0)
                        .Draws(5 + 4).Shows({kPillowTear, kYellowKey})
                        .Rows({{3, "look yellow_key", "鉄でできています。", 0},
                               {5, "take yellow_key", "黄色いカギを取りました。", 223}}),
                    Answer("look yellow_key", "鉄でできています。", knife),
                    Refused("use knife", knife),
                    // Opening the closet again from 222 brings back the rows of 221.
                    Type("open closet", "開きました。", knife).Scene(221).Clears(0).Rows(closetOpen),
                    Refused("take yellow_key", knife),
                    Type("use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", knife).Scene(222),
                    Type("take yellow_key", "黄色いカギを取りました。", both).Scene(223).Clears(0)
                        .Shows({kYellowKeyErase}),
                    Type("take yellow_key", "黄色いカギを取りました。", both).Scene(223).Clears(0).Kept(),
                    // With the yellow key held the pillow is found torn.
                    Key(kKeyLeft, kTurnLeft, both).Scene(210),
                    Key(kKeyRight, kTurnRight, both).Scene(220),
                    Type("open closet", "開きました。", both).Scene(221).Clears(0).Shows({kPillowTear})
                        .Rows({{3, "look pillow", "引き裂かれています。", 0}, {5, "", "", 0}}),
                    Answer("look pillow", "引き裂かれています。", both),
                    Refused("use knife", both),
                    Refused("take yellow_key", both),
                }}));
}

TEST_F(WesternRoom, DoorLeadsBackIntoTheDiningKitchen) {
    // The front exit turns from 0 to 130 at 231; turning to 240 and back gives 230 with front 0. A
    // second open door at 231 is accepted and must keep the way open. The forward step clears the
    // picture once, as it draws another view, while opening the door does not.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230).Exits(240, 220, 0, 210),
                    Ignored(kKeyUp, kNone).Scene(230),
                    Answer("look door", "カギはかかっていません。", kNone),
                    Type("open door", "ドアを開けました。", kNone).Scene(231).Clears(0).Exits(240, 220, 130, 210)
                        .Shows({kWestDoorHandleErase, kWestDoorOpening}),
                    Key(kKeyRight, kTurnRight, kNone).Scene(240),
                    Key(kKeyLeft, kTurnLeft, kNone).Scene(230).Exits(240, 220, 0, 210).Lacks({kWestDoorHandleErase}),
                    Ignored(kKeyUp, kNone).Scene(230),
                    Type("open door", "ドアを開けました。", kNone).Scene(231).Exits(240, 220, 130, 210),
                    Type("open door", "ドアを開けました。", kNone).Scene(231).Exits(240, 220, 130, 210).Clears(0),
                    Key(kKeyUp, kForward, kNone).Scene(130).Exits(140, 120, 0, 110).Clears(1),
                }}));
}

TEST_F(WesternRoom, MirrorCloseUpTurnsWithTheMirrorWallsExits) {
    const std::string letter = "数字が書いてあります。" + kBlanks24 + kBackHint;
    // One step reused four times, since the close-up has to be the same on each visit. Row 4 holds
    // the single command it offers, and the exits are those of view 240.
    const Step closeUp = Type("look letter", letter, kNone).Scene(241).Clears(1).Draws(37)
                             .Exits(210, 230, 0, 220).Only({{4, "back", "", 240}});
    // The close-up is left once in each direction that leads anywhere, right to 210, left to 230
    // and down to 220, and the last time by back. Up is tried first and does nothing, front being
    // 0.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyLeft, kTurnLeft, kNone).Scene(240).Exits(210, 230, 0, 220)
                        .Rows({{3, "look letter", letter, 241}}),
                    Answer("look mirror", "口紅で文字(letter)が書いてあります。", kNone),
                    closeUp,
                    Refused("look mirror", kNone),
                    Ignored(kKeyUp, kNone).Scene(241),
                    Key(kKeyRight, kTurnRight, kNone).Scene(210),
                    Key(kKeyLeft, kTurnLeft, kNone).Scene(240),
                    closeUp,
                    Key(kKeyLeft, kTurnLeft, kNone).Scene(230),
                    Key(kKeyRight, kTurnRight, kNone).Scene(240),
                    closeUp,
                    Key(kKeyDown, kTurnBack, kNone).Scene(220),
                    Key(kKeyDown, kTurnBack, kNone).Scene(240),
                    closeUp,
                    Type("back", "", kNone).Scene(240).Clears(1).Exits(210, 230, 0, 220)
                        .Rows({{1, "look mirror", "口紅で文字(letter)が書いてあります。", 0}, {4, ""}}),
                }}));
}

// ====================================================================
// Strongbox
// ====================================================================

const std::string kFoundStrongbox = "カギ穴が３つあります。" + kBlanks24 + kBackHint;

// From view 110 with every item held to the strongbox close-up.
std::vector<Step> ToStrongbox() {
    // move picture is what puts look strongbox into the table, so the close-up is entered from 232
    // and not straight from 230. Keys(0) states that the count starts anew on entry.
    return Chain({ToWesternRoom(kAllItems),
                  {
                      Key(kKeyDown, kTurnBack, kAllItems).Scene(230),
                      Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232),
                      Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233).Keys(0),
                  }});
}

struct KeyUse {
    const char* command;
    int row;
    int scene;
    // A pointer, so the constants below hold just the address; the picture is read when Turn runs,
    // by which time the strings have been constructed whatever the order of initialisation.
    const std::string* picture;
};
const KeyUse kRedUse{"use red_key", 4, 234, &kRedKeyTurned};
const KeyUse kBlueUse{"use blue_key", 5, 235, &kBlueKeyTurned};
const KeyUse kYellowUse{"use yellow_key", 6, 236, &kYellowKeyTurned};

// Turning one key: the row loses its command, the count goes up.
std::vector<Step> Turn(const KeyUse& k, int count) {
    // The row keeps its message and target, so the blank command is what stops a key from being
    // turned twice; the refused line after it must leave the count alone. In kGameScenes of
    // scene_table_test.cpp the three scenes carry kOnce.
    return {
        Type(k.command, kClick, kAllItems).Scene(k.scene).Keys(count).Clears(0).Draws(5).Shows({*k.picture})
            .Rows({{k.row, "", kClick, k.scene}}),
        Refused(k.command, kAllItems).Keys(count),
    };
}

void PrintTo(const KeyUse& k, std::ostream* os) { *os << k.command; }

using Strongbox = Chains;

class KeyOrder : public Chains, public ::testing::WithParamInterface<std::array<KeyUse, 3>> {};

TEST_P(KeyOrder, ThreeKeysOpenTheStrongbox) {
    const auto& order = GetParam();
    // Row 3 leads to 237 whether or not the box can be opened; the count decides the outcome
    // there. At 0 and at 2 the answer is kShut and nothing is drawn; at 3 the picture is cleared
    // and 37 primitives are drawn. Row 3 then becomes look memo, so open strongbox is refused.
    // After back, rows 5 and 6 are blank and look strongbox is an unknown line.
    Play(Chain({AllItems(),
                ToWesternRoom(kAllItems),
                {
                    Key(kKeyDown, kTurnBack, kAllItems).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232).Clears(0)
                        .Draws(16 + 16 + 3).Shows({kStrongbox}).Exits(240, 220, 0, 210)
                        .Rows({{0, "look", "ドア(door)，絵(picture)，金庫(strongbox)があります。", 0},
                               {3, "open door", "ドアを開けました。", 231},
                               {4, "move picture", "金庫(strongbox)を見つけました。", 232},
                               {5, "look strongbox", kFoundStrongbox, 233},
                               {6, "open strongbox", kShut, 0}}),
                    Answer("open strongbox", kShut, kAllItems),
                    Answer("look", "ドア(door)，絵(picture)，金庫(strongbox)があります。", kAllItems),
                    Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233).Keys(0).Clears(1).Draws(46)
                        .Exits(240, 220, 0, 210)
                        .Only({{0, "back", "", 230},
                               {1, "look", "金庫(strongbox)があります。", 0},
                               {2, "look strongbox", "カギ穴が３つあります。", 0},
                               {3, "open strongbox", "", 237},
                               {4, "use red_key", kClick, 234},
                               {5, "use blue_key", kClick, 235},
                               {6, "use yellow_key", kClick, 236}}),
                    Type("open strongbox", kShut, kAllItems).Scene(237).Keys(0).Still(),
                },
                Turn(order[0], 1),
                Turn(order[1], 2),
                {Type("open strongbox", kShut, kAllItems).Scene(237).Keys(2).Still().Kept()},
                Turn(order[2], 3),
                {
                    Type("open strongbox", "金庫を開けました。", kAllItems).Scene(237).Clears(1).Draws(37)
                        .Exits(240, 220, 0, 210)
                        .Rows({{0, "back", "", 230},
                               {1, "look", "メモ(memo)があります。", 0},
                               {2, "look strongbox", "カギ穴が３つあります。", 0},
                               {3, "look memo", "数字かな？", 0}}),
                    Answer("look memo", "数字かな？", kAllItems),
                    Answer("look", "メモ(memo)があります。", kAllItems),
                    Answer("look strongbox", "カギ穴が３つあります。", kAllItems),
                    Refused("open strongbox", kAllItems),
                    Type("back", "", kAllItems).Scene(230).Clears(1).Exits(240, 220, 0, 210).Lacks({kStrongbox})
                        .Rows({{4, "move picture", "金庫(strongbox)を見つけました。", 232}, {5, ""}, {6, ""}}),
                    Refused("look strongbox", kAllItems),
                }}));
}

// Three of the six possible orders; among them each key is turned once first, once second and once
// third.
INSTANTIATE_TEST_SUITE_P(Orders, KeyOrder,
                         ::testing::Values(std::array<KeyUse, 3>{kRedUse, kBlueUse, kYellowUse},
                                           std::array<KeyUse, 3>{kYellowUse, kRedUse, kBlueUse},
                                           std::array<KeyUse, 3>{kBlueUse, kYellowUse, kRedUse}));

TEST_F(Strongbox, TurnsAreLostOnLeavingTheCloseUp) {
    const std::vector<RowIs> everyKey{{4, "use red_key", kClick, 234},
                                      {5, "use blue_key", kClick, 235},
                                      {6, "use yellow_key", kClick, 236}};
    // The count and the blanked rows go together: back and the arrow key both lead out at count 2,
    // and on the next entry the count is 0 and the three commands are there again. If the red and
    // yellow turns were kept, Turn(kBlueUse, 1) would find 3. The last round turns all three in
    // one visit and opens the box.
    Play(Chain({AllItems(),
                ToStrongbox(),
                Turn(kRedUse, 1),
                Turn(kYellowUse, 2),
                {
                    Type("back", "", kAllItems).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232),
                    Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233).Keys(0).Rows(everyKey),
                },
                Turn(kBlueUse, 1),
                Turn(kRedUse, 2),
                {
                    Type("open strongbox", kShut, kAllItems).Scene(237).Keys(2),
                    // Out by an arrow key and in again.
                    Key(kKeyLeft, kTurnLeft, kAllItems).Scene(220),
                    Key(kKeyRight, kTurnRight, kAllItems).Scene(230).Rows({{5, ""}, {6, ""}}),
                    Refused("look strongbox", kAllItems),
                    Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232),
                    Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233).Keys(0).Rows(everyKey),
                    Type("open strongbox", kShut, kAllItems).Scene(237).Keys(0),
                },
                Turn(kYellowUse, 1),
                Turn(kBlueUse, 2),
                Turn(kRedUse, 3),
                {Type("open strongbox", "金庫を開けました。", kAllItems).Scene(237).Clears(1)},
            }));
}

TEST_F(Strongbox, WithoutKeysOnlyTheFirstFourRowsAnswer) {
    // Rows 4 to 6 hold message and target but no command, as the slots are empty. open strongbox
    // still runs scene 237 and answers kShut at count 0.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kNone).Scene(232),
                    Type("look strongbox", kFoundStrongbox, kNone).Scene(233).Keys(0)
                        .Only({{0, "back", "", 230},
                               {1, "look", "金庫(strongbox)があります。", 0},
                               {2, "look strongbox", "カギ穴が３つあります。", 0},
                               {3, "open strongbox", "", 237},
                               {4, "", kClick, 234},
                               {5, "", kClick, 235},
                               {6, "", kClick, 236}}),
                    Refused("use red_key", kNone),
                    Refused("use blue_key", kNone),
                    Refused("use yellow_key", kNone),
                    Answer("look strongbox", "カギ穴が３つあります。", kNone),
                    Type("open strongbox", kShut, kNone).Scene(237).Keys(0).Still(),
                    Type("back", "", kNone).Scene(230).Clears(1),
                }}));
}

struct StrongboxArrow {
    const char* name;
    bool doorOpened;     // "open door" given since view 230 was entered
    bool strongboxOpen;  // all three keys turned and the strongbox opened
    std::int16_t key;
    int scene;           // 0: the key does nothing
    // nullptr goes with scene 0, where the message is not read; turning it into an Expect would
    // build a std::string from a null pointer.
    const char* message;
};

void PrintTo(const StrongboxArrow& c, std::ostream* os) { *os << c.name; }

class StrongboxArrows : public Chains, public ::testing::WithParamInterface<StrongboxArrow> {};

TEST_P(StrongboxArrows, TurnWithTheDoorWallsExits) {
    const StrongboxArrow& c = GetParam();
    std::vector<Step> steps = Chain({AllItems(),
                                     ToWesternRoom(kAllItems),
                                     {Key(kKeyDown, kTurnBack, kAllItems).Scene(230)}});
    // The door goes first because 231 sets front to 130, and the moved picture and the close-up
    // then have to carry that exit along.
    if (c.doorOpened) steps.push_back(Type("open door", "ドアを開けました。", kAllItems).Scene(231).Exits(240, 220, 130, 210));
    steps.push_back(Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232));
    steps.push_back(Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233));
    if (c.strongboxOpen) {
        steps = Chain({steps, Turn(kRedUse, 1), Turn(kBlueUse, 2), Turn(kYellowUse, 3)});
        steps.push_back(Type("open strongbox", "金庫を開けました。", kAllItems).Scene(237));
    }
    if (c.scene == 0) {
        steps.push_back(Ignored(c.key, kAllItems).Scene(c.strongboxOpen ? 237 : 233));
    } else {
        steps.push_back(Key(c.key, c.message, kAllItems).Scene(c.scene).Clears(1));
    }
    Play(steps);
}

// Right, left and down give the same target from the closed and the open box. Up depends on the
// door alone: front is 0 when it is shut and 130 when it was opened first, and the box makes no
// difference. The names become part of the test names, so they have to be unique and are made of
// letters only.
INSTANTIATE_TEST_SUITE_P(
    Table, StrongboxArrows,
    ::testing::Values(StrongboxArrow{"CloseUpRight", false, false, kKeyRight, 240, "右を向きました。"},
                      StrongboxArrow{"CloseUpLeft", false, false, kKeyLeft, 220, "左を向きました。"},
                      StrongboxArrow{"CloseUpDown", false, false, kKeyDown, 210, "後ろを向きました。"},
                      StrongboxArrow{"CloseUpUpDoorShut", false, false, kKeyUp, 0, nullptr},
                      StrongboxArrow{"CloseUpUpDoorOpen", true, false, kKeyUp, 130, "前進しました。"},
                      StrongboxArrow{"OpenRight", false, true, kKeyRight, 240, "右を向きました。"},
                      StrongboxArrow{"OpenLeft", true, true, kKeyLeft, 220, "左を向きました。"},
                      StrongboxArrow{"OpenDown", false, true, kKeyDown, 210, "後ろを向きました。"},
                      StrongboxArrow{"OpenUpDoorShut", false, true, kKeyUp, 0, nullptr},
                      StrongboxArrow{"OpenUpDoorOpen", true, true, kKeyUp, 130, "前進しました。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strongbox, DoorOpenedBehindThePictureLeadsForwardUntilBack) {
    // Opening the door after the picture was moved leads from 232 to 231 and keeps look strongbox
    // in row 5. The close-up takes over front 130. back returns to 230, which sets front to 0, so
    // the same commands have to be given again before the up key works from the close-up.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kNone).Scene(232),
                    Type("open door", "ドアを開けました。", kNone).Scene(231).Clears(0).Exits(240, 220, 130, 210)
                        .Rows({{5, "look strongbox", kFoundStrongbox, 233}}),
                    Type("look strongbox", kFoundStrongbox, kNone).Scene(233).Exits(240, 220, 130, 210),
                    // Back at the door wall the door is shut again.
                    Type("back", "", kNone).Scene(230).Exits(240, 220, 0, 210).Lacks({kWestDoorHandleErase}),
                    Ignored(kKeyUp, kNone).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kNone).Scene(232),
                    Type("open door", "ドアを開けました。", kNone).Scene(231).Exits(240, 220, 130, 210),
                    Type("look strongbox", kFoundStrongbox, kNone).Scene(233),
                    Key(kKeyUp, kForward, kNone).Scene(130),
                }}));
}

// ====================================================================
// Money and ending
// ====================================================================

const std::vector<Line> kWifeLines{
    {200, 400, "    <<< いつの間にか妻が帰っていました！ >>>"},
    {200, 800, "妻「その、お金をどうする気？」"},
    {200, 1200, "私「．．．．．．」"},
    {200, 1700, "妻「キャー！　何で流しの戸がこわれてるの。」"},
    {200, 2100, "妻「キャー！　何で枕が引き裂かれてるの。」"},
    {200, 2500, "妻「キャー！　何でチーズケーキが無くなってるの！」"},
    {200, 2900, "妻「○×☆★▼□§＠∞∞∞！！！！！！。」"},
    {200, 3400, "妻「来月から、３ヶ月はこづかい無しです！　　いいわね！！」"},
    {200, 4000, "私「．．．．．．」"},
    {200, 4500, "    ［ヒント：yesと入力した方がいいですよ。］"},
};

const std::vector<Line> kFinalLines{
    {200, 3800, "※下記のホームページから、次作品等もダウンロードできます。"},
    {200, 4100, "  是非、一度見に来てください。"},
    {800, 4500, script::kHomePage},
};

std::vector<RowIs> WifeRows() {
    return {{0, "look", "目の前に鬼神が立っています。", 0},
            {1, "yes", "はい．．．．．", 991},
            {2, "use knife", "無駄です。妻は合気道三段です。", 0},
            {3, "no", "バシッ！　殴られました。", 0}};
}

// From view 110 to the money, the wife and the final screen.
std::vector<Step> MoneyToFinalScreen(const std::string& items) {
    // The four exits are 0 from here to the final screen, so typed commands are the way on: take
    // money at 139 and yes at 990.
    std::vector<Step> steps{
        Key(kKeyDown, kTurnBack, items).Scene(130),
        Type("read picturebook", kFoundMoney, items).Scene(139).Exits(0, 0, 0, 0).Clears(1).Draws(54)
            .Only({{0, "look money", "この金があれば、豪遊できます。　^O^)/", 0},
                   {1, "take money", "いただきまーす！", 990},
                   {2, "look", "ヘソクリ(money)があります。", 0}}),
    };
    // The keys go before the answers, while the scene code is still 139; an answer would set it to
    // 0.
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(139));
    // no and use knife belong to the wife's rows and must not be known yet. take money ends with a
    // blank message: its answer stands while the box is open, as messageAtBox shows, and is gone
    // when the step is over. The cleared page then holds ten printed lines and no primitives.
    steps.insert(steps.end(), {
        Answer("look money", "この金があれば、豪遊できます。　^O^)/", items),
        Answer("look", "ヘソクリ(money)があります。", items),
        Refused("no", items),
        Refused("use knife", items),
        Type("take money", "", items).Scene(990).Box().Clears(1).Draws(0).Exits(0, 0, 0, 0).Only(WifeRows())
            .Prints(kWifeLines),
    });
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(990));
    // The answers leave scene code 0, and yes must still lead to 991 from there, since the table
    // stays in force.
    steps.insert(steps.end(), {
        Answer("look", "目の前に鬼神が立っています。", items),
        Answer("no", "バシッ！　殴られました。", items),
        Answer("use knife", "無駄です。妻は合気道三段です。", items),
        Refused("take money", items),
        Refused("look money", items),
        Type("yes", "はい．．．．．", items).Scene(991).Clears(1).Draws(32).Exits(0, 0, 0, 0).Only({})
            .Prints(kFinalLines, 12),
    });
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(991));
    for (const char* line : {"yes", "no", "look", "use knife", "take money", "back", "look money"}) {
        steps.push_back(Refused(line, items));
    }
    // Ends in view 110 with empty pockets, so the same list of steps can be played a second time.
    steps.push_back(Start().Only({{0, "look"}, {1, "look door"}, {2, "look calender"}, {3, "open door"},
                                  {4, "move calender"}, {5, "kick door"}, {6, "move door"}, {7, "take calender"}}));
    return steps;
}

struct EndingCase {
    const char* name;
    // Called when the test runs; its steps have to end in view 110, where MoneyToFinalScreen
    // begins.
    std::vector<Step> (*before)();  // from a new game back to view 110
    std::string items;
};

std::vector<Step> NothingDone() { return {Start()}; }
std::vector<Step> KnifeOnly() { return Chain({{Start()}, KnifeLeg(kNone, "knife\r\n")}); }

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class MoneyAndEnding : public Chains, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MoneyAndEnding, TellsTheSameEndWhateverWasDoneBefore) {
    const EndingCase& c = GetParam();
    Play(Chain({c.before(), MoneyToFinalScreen(c.items)}));
    // Fatal, as the lines below read entry 0 of the boxes and of the two notes.
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, "妻の声");
    EXPECT_EQ(window.boxes[0].text, "「あなた、何してるの！」");
    EXPECT_EQ(window.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(window.messageAtBox[0], "いただきまーす！") << "the box opens over the answer to take money";
    // The step itself finds no primitives after take money, so a count above 0 here shows that the
    // box opened before the page was cleared.
    EXPECT_GT(window.drawnAtBox[0], 0u) << "and over the money still on the picture";
    EXPECT_EQ(window.items, "") << "a new game starts with empty pockets";

    // A second game: the box comes once more for its one "take money".
    Play(MoneyToFinalScreen(""));
    // The window lives as long as the test, so its boxes add up over both games. The second chain
    // needs no Start step in front because the first ended with one.
    EXPECT_EQ(window.boxes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, MoneyAndEnding,
                         ::testing::Values(EndingCase{"NoItem", NothingDone, ""},
                                           EndingCase{"KnifeOnly", KnifeOnly, "knife\r\n"},
                                           EndingCase{"AllItems", AllItems, kAllItems}),
                         [](const auto& info) { return std::string(info.param.name); });

using Ending = Chains;

TEST_F(Ending, YesStillLeadsOnAfterNo) {
    // no is an answer and leaves the table as it was, even when given twice, so yes is still in
    // row 1.
    Play({
        Start(),
        Key(kKeyDown, kTurnBack, kNone).Scene(130),
        Type("read picturebook", kFoundMoney, kNone).Scene(139),
        Type("take money", "", kNone).Scene(990).Box(),
        Answer("no", "バシッ！　殴られました。", kNone),
        Answer("no", "バシッ！　殴られました。", kNone),
        Type("yes", "はい．．．．．", kNone).Scene(991).Prints(kFinalLines, 12),
    });
}

// ====================================================================
// Items
// ====================================================================

enum class Pickup { kKnife, kBlue, kRed, kYellow };

struct PickupOrder {
    const char* name;
    // The knife has to come before the yellow key, since cutting the pillow needs it; BlueRed has
    // neither.
    std::vector<Pickup> order;
    // Indexed by the same i as order, so it needs at least as many entries.
    std::vector<std::string> lists;  // the item list after each pickup
};

void PrintTo(const PickupOrder& c, std::ostream* os) { *os << c.name; }

class ItemList : public Chains, public ::testing::WithParamInterface<PickupOrder> {};

TEST_P(ItemList, FollowsTheSlotsNotTheOrderFound) {
    const PickupOrder& c = GetParam();
    std::vector<Step> steps{Start()};
    std::string held = kNone;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
        const std::string& after = c.lists[i];
        switch (c.order[i]) {
            case Pickup::kKnife: steps = Chain({steps, KnifeLeg(held, after)}); break;
            case Pickup::kBlue: steps = Chain({steps, BlueKeyLeg(held, after)}); break;
            case Pickup::kRed: steps = Chain({steps, RedKeyLeg(held, after)}); break;
            case Pickup::kYellow: steps = Chain({steps, YellowKeyLeg(held, after)}); break;
        }
        held = after;
    }
    Play(steps);
}

// In KnifeYellowBlueRed the blue key comes third but stands first: the list goes red, blue,
// yellow, knife with no gap for a missing item, giving blue_key, yellow_key, knife. The three full
// orders end in the same kAllItems.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemList,
    ::testing::Values(
        PickupOrder{"KnifeBlueRedYellow",
                    {Pickup::kKnife, Pickup::kBlue, Pickup::kRed, Pickup::kYellow},
                    {"knife\r\n", "blue_key\r\nknife\r\n", "red_key\r\nblue_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"RedKnifeYellowBlue",
                    {Pickup::kRed, Pickup::kKnife, Pickup::kYellow, Pickup::kBlue},
                    {"red_key\r\n", "red_key\r\nknife\r\n", "red_key\r\nyellow_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"KnifeYellowBlueRed",
                    {Pickup::kKnife, Pickup::kYellow, Pickup::kBlue, Pickup::kRed},
                    {"knife\r\n", "yellow_key\r\nknife\r\n", "blue_key\r\nyellow_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"BlueRed", {Pickup::kBlue, Pickup::kRed}, {"blue_key\r\n", "red_key\r\nblue_key\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
