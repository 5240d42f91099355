// The replay harness of the scene chains: a chain is a table of steps, each
// saying what the player does (types a line, presses an arrow, enters a
// code, starts a game) and what the game must show afterwards; Chains::Play
// does each step on a recording window and checks everything the step asks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/advlib.h"
#include "support/fake_window.h"

namespace replay {

using namespace advlib;

// The engine's answer to a line no row holds.
inline const std::string kDefault = "それは、できません。";

// The primitives of a well-formed picture string, as the window receives them.
inline std::vector<Drawn> Primitives(const std::string& picture) {
    // The first character sets one colour for the whole string: '1' gives the window's fore
    // colour, anything else its back colour. An empty string gives an empty list, since reading
    // index 0 yields a null character and the loop never starts.
    const Colour colour = picture[0] == '1' ? FakeWindow::kFore : FakeWindow::kBack;
    std::vector<Drawn> out;
    std::size_t p = 1;
    // A blank where a primitive should begin ends the list, so two blanks in a row stop the
    // reading.
    while (p < picture.size() && picture[p] != ' ') {
        const char kind = picture[p];
        // Each field is three digits in units of ten, so "012" becomes 120.0. Such values are
        // exact in a float, which lets Drawn be compared with plain equality.
        auto field = [&](int k) { return std::stof(picture.substr(p + 1 + 3 * k, 3)) * 10.0f; };
        if (kind == 'C') {
            out.push_back({kind, field(0), field(1), field(2), 0.0f, colour});
            // The kind letter, three fields of three digits and one separating blank make 11
            // characters. With four fields it is 14: in "1L010020030040 B..." the L is at index 1
            // and the B at 15. Without a blank at the end, p passes the size and the loop still
            // stops.
            p += 11;
        } else {
            out.push_back({kind, field(0), field(1), field(2), field(3), colour});
            p += 14;
        }
    }
    return out;
}

// Looks for `run` as an unbroken stretch at or after `from`, comparing kind, coordinates and
// colour. One foreign primitive in the middle breaks the match.
inline bool ContainsRun(const std::vector<Drawn>& drawn, std::size_t from, const std::vector<Drawn>& run) {
    // Adding on the left keeps the unsigned sum from wrapping when `run` is longer than `drawn`;
    // the loop then does not start and the answer is false.
    for (std::size_t i = from; i + run.size() <= drawn.size(); ++i) {
        if (std::equal(run.begin(), run.end(), drawn.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    }
    return false;
}

// --- the replay harness ---

// What a text on screen must be after a step.
struct Expect {
    // The mode decides how Check uses `text`; only kExact and kContains read it, while kKept
    // compares with the text from before the step.
    enum Mode { kUnchecked, kExact, kContains, kKept } mode = kUnchecked;
    std::string text;
    Expect() = default;
    // Both constructors are implicit so that step tables can pass plain strings. The `const char*`
    // one is needed because a literal would otherwise take two user-defined conversions, which C++
    // does not do implicitly.
    Expect(const char* s) : mode(kExact), text(s) {}
    Expect(std::string s) : mode(kExact), text(std::move(s)) {}
};
inline const Expect kAny{};
// No constructor sets this mode, so it is set on a default object.
inline const Expect kKept = [] {
    Expect e;
    e.mode = Expect::kKept;
    return e;
}();
inline Expect Containing(std::string part) {
    Expect e(std::move(part));
    e.mode = Expect::kContains;
    return e;
}

// The command is always compared. `msg` and `next` are skipped when left at their defaults,
// whereas an `msg` of "" demands an empty message. `row` indexes the game's tables directly and
// must lie in 0..kRows-1.
struct RowIs {
    int row;
    std::string cmd;
    std::optional<std::string> msg = std::nullopt;
    int next = -1;
};

struct Line {
    float x, y;
    std::string text;
};

// kType and kCode both send a typed line; they differ in whether Play requires CodeWait to be 0 or
// 1 beforehand.
enum class Act { kType, kKey, kCode, kNewGame };

// One row of a chain: the action, then the expectations. A field left at its default is not
// checked, with the exception of `boxes`, whose 0 is enforced. For the counts, -1 means unchecked
// and 0 is a real demand, so Clears(0) forbids a clear.
struct Step {
    Act act = Act::kType;
    std::string text;  // the typed line or code
    std::int16_t key = 0;
    Expect message;
    Expect items;
    int scene = -1;
    int wait = -1;
    int keyCount = -1;
    std::optional<std::array<std::int16_t, 4>> exits;  // right, left, front, back
    std::vector<RowIs> rows;
    bool othersEmpty = false;  // every row not listed has no command
    Expect input = kAny;
    int clears = -1;                           // clears of the picture area during the step
    int drawn = -1;                            // primitives drawn during the step, after its last clear
    std::vector<std::string> shows;            // drawn during the step, in this order
    std::vector<std::string> lacks;            // nowhere on the picture since its last clear
    bool kept = false;                         // table, exits, slots, counters and item list unchanged
    bool still = false;                        // nothing cleared, drawn or printed
    int boxes = 0;                             // message boxes opened during the step
    // Unset means unchecked; an empty list demands that nothing is printed.
    std::optional<std::vector<Line>> printed;  // everything printed since the last clear
    float fontSize = -1;                       // the size each of those lines was printed at

    // The setters return the step itself so that calls can be chained on a temporary, as in
    // Type(...).Scene(0).Kept(). The result has to be copied within the same expression, because a
    // stored reference would outlive the temporary.
    Step& Scene(int v) {
        scene = v;
        return *this;
    }
    Step& Wait(int v) {
        wait = v;
        return *this;
    }
    Step& Keys(int v) {
        keyCount = v;
        return *this;
    }
    Step& Exits(std::int16_t r, std::int16_t l, std::int16_t f, std::int16_t b) {
        exits = {{r, l, f, b}};
        return *this;
    }
    Step& Rows(std::vector<RowIs> v) {
        rows = std::move(v);
        return *this;
    }
    // Like Rows, but the unlisted rows must have empty commands too; Only({}) demands that of the
    // whole table.
    Step& Only(std::vector<RowIs> v) {
        rows = std::move(v);
        othersEmpty = true;
        return *this;
    }
    Step& Input(Expect v) {
        input = std::move(v);
        return *this;
    }
    Step& Clears(int v) {
        clears = v;
        return *this;
    }
    Step& Draws(int v) {
        drawn = v;
        return *this;
    }
    Step& Shows(std::vector<std::string> v) {
        shows = std::move(v);
        return *this;
    }
    Step& Lacks(std::vector<std::string> v) {
        lacks = std::move(v);
        return *this;
    }
    Step& Kept() {
        kept = true;
        return *this;
    }
    Step& Still() {
        still = true;
        return *this;
    }
    Step& Box() {
        boxes = 1;
        return *this;
    }
    Step& Prints(std::vector<Line> v, float size = -1) {
        printed = std::move(v);
        fontSize = size;
        return *this;
    }
};

inline Step Make(Act act, std::string text, std::int16_t key, Expect message, Expect items) {
    Step s;
    s.act = act;
    s.text = std::move(text);
    s.key = key;
    s.message = std::move(message);
    s.items = std::move(items);
    return s;
}
inline Step Type(std::string line, Expect message, Expect items) {
    return Make(Act::kType, std::move(line), 0, std::move(message), std::move(items));
}
inline Step Key(std::int16_t key, Expect message, Expect items) {
    return Make(Act::kKey, "", key, std::move(message), std::move(items));
}
inline Step Code(std::string code, Expect message, Expect items) {
    return Make(Act::kCode, std::move(code), 0, std::move(message), std::move(items));
}
// A row that only answers: the scene code becomes 0 and nothing else moves.
inline Step Answer(std::string line, Expect message, Expect items) {
    // Scene(0) and Kept() do not conflict, because the snapshot behind Kept() leaves SceneNo out.
    // The input line stays unchecked here.
    return Type(std::move(line), std::move(message), std::move(items)).Scene(0).Kept().Still();
}
// A line the table does not hold.
inline Step Refused(std::string line, Expect items) {
    // Unlike Answer, this demands an empty input line and does not check SceneNo.
    return Type(std::move(line), kDefault, std::move(items)).Kept().Still().Input("");
}
// An arrow key that leads nowhere, or is ignored.
inline Step Ignored(std::int16_t key, Expect items) { return Key(key, kKept, std::move(items)).Kept().Still(); }

// Joins the parts in the given order. Order matters, since each step starts from the state the
// previous one left.
inline std::vector<Step> Chain(std::initializer_list<std::vector<Step>> parts) {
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
    void ShowMessageBox(const std::string& title, const std::string& text, BoxIcon icon) override {
        // Noted while the call is still running, so it captures the screen before the game
        // continues. Each box adds one entry to both lists, in step with `boxes`.
        messageAtBox.push_back(message);
        drawnAtBox.push_back(drawn.size());
        FakeWindow::ShowMessageBox(title, text, icon);
    }
};

// The state that Kept() compares as a whole. SceneNo, the message line and the input line are not
// part of it and need their own expectations.
struct Snapshot {
    std::array<std::string, kRows> cmd, msg;
    std::array<std::int16_t, kRows> next;
    std::array<std::int16_t, 4> exits;
    std::array<std::string, kSlots> slots;
    std::int16_t keyCount, codeWait;
    std::string items;
    bool operator==(const Snapshot&) const = default;
};

// Googletest builds a new fixture for each test, so `window` is installed as the platform before
// SetUp and removed after TearDown. The game's state is global, which is why it is reset at both
// ends.
class Chains : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        window.fontSize = 9;  // the layout's font; the final screen has to set its own
    }
    void TearDown() override { ResetState(); }

    ChainWindow window;

    Snapshot Now() const {
        // The order must follow Snapshot's members. KeyCount and CodeWait have the same type, so
        // swapping them would still compile.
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

    // Uses non-fatal expectations, so one step can report several wrong texts at once. `before`
    // matters only for kKept.
    static void Check(const char* what, const std::string& actual, const Expect& e, const std::string& before) {
        switch (e.mode) {
            case Expect::kUnchecked: break;
            case Expect::kExact: EXPECT_EQ(actual, e.text) << what; break;
            case Expect::kContains: EXPECT_NE(actual.find(e.text), std::string::npos) << what << ": " << actual; break;
            case Expect::kKept: EXPECT_EQ(actual, before) << what << " must stay as it was"; break;
        }
    }

    void Play(const std::vector<Step>& steps) {
        // Stops after the first failed step, as later steps build on its result. A failure from an
        // earlier Play in the same test also keeps this one from running.
        for (std::size_t i = 0; i < steps.size() && !HasFailure(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(Describe(i, s));
            // Everything a step is compared with has to be read before the action below changes
            // it.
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
            // A clear empties `drawn`, so the step's own primitives start at 0; otherwise they
            // follow the old ones. With 40 before and 43 after and no clear, `from` is 40 and 3
            // were drawn. This relies on keepClears being false.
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
                // Marks the row so that the othersEmpty pass below skips it.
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
                // Each picture is searched for separately from the same start; within a picture,
                // its primitives must be adjacent and in order.
                EXPECT_TRUE(ContainsRun(window.drawn, from, Primitives(picture))) << "not drawn: \"" << picture << "\"";
            }
            for (const std::string& picture : s.lacks) {
                // Each primitive is looked for alone, in its own colour, over the whole list and
                // not just this step's part. Drawing over it in the back colour only adds an
                // entry, so it counts as present until a clear.
                for (const Drawn& d : Primitives(picture)) {
                    EXPECT_EQ(std::count(window.drawn.begin(), window.drawn.end(), d), 0)
                        << "on the picture: " << d.kind << " " << d.a << " " << d.b << " of \"" << picture << "\"";
                }
            }
            if (s.kept) {
                EXPECT_TRUE(Now() == before) << "table, exits, items or counters changed";
            }
            if (s.still) {
                // Equal sizes alone would not prove stillness: clearing 5 primitives and drawing 5
                // others leaves the size at 5.
                EXPECT_EQ(clears, 0);
                EXPECT_EQ(window.drawn.size(), drawnBefore) << "something was drawn";
                EXPECT_EQ(window.printed.size(), printedBefore) << "something was printed";
            }
            // Checked for every step, so an unexpected box fails a step that did not call Box().
            EXPECT_EQ(window.boxes.size() - boxesBefore, static_cast<std::size_t>(s.boxes)) << "message boxes";
            if (s.printed) {
                // Fatal, because the loop below indexes both lists by the same k.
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

}  // namespace replay
