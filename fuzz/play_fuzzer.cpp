// Bytes as a player's actions on a recording window.  After every action
// the game must be sane and, once a game has started, still winnable from
// where it stands; a relayout must leave the kept picture as it was.
//
// The actions, one byte each unless said otherwise (a text format, so that
// seeds and reproducers read as a record of play):
//   n            new game (ﾌｧｲﾙ → ｹﾞｰﾑ開始)
//   N / M        the normal / the maximised layout: the scene step again
//   l r u d      the arrow keys; L R U D the same with Shift held
//   e            Enter with whatever the input line holds
//   >text\n      the text typed into the input line, then Enter
//   t text\n     the text typed into the input line, without Enter
//   w V N        a verb and a noun of the game's words (bytes V, N), Enter
//   c R          the command of row R of the current table, Enter
//   k I          code I of the codes the prompts know (or a wrong one), Enter
//   anything else: the key with that byte as its key code (13 is Enter,
//                37 to 40 the arrows)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check.h"
#include "engine/advlib.h"
#include "engine/scene_table.h"
#include "support/fake_window.h"

using namespace advlib;

namespace {

constexpr std::int16_t kFinalScreen = 991;

// The scene codes that have a branch, and the code prompts among them, as
// the rooms register them.
bool IsScene(std::int16_t code) { return FindScene(code) != nullptr; }
bool IsPrompt(std::int16_t code) {
    const SceneEntry* scene = FindScene(code);
    return scene != nullptr && (scene->flags & kPrompt) != 0;
}

// Each item's fixed slot.
const std::array<std::string, kSlots> kItemOfSlot{"red_key", "blue_key", "yellow_key", "knife"};

// The messages that come from elsewhere than the command table: the keys,
// the default answer, the scenes that set the message line themselves and
// the code prompts' answers.
const std::set<std::string> kOwnMessages{
    "",
    "それは、できません。",
    "左を向きました。",
    "前進しました。",
    "右を向きました。",
    "後ろを向きました。",
    "[ヒント：lookと入力して見てください。 ※半角小文字]",
    "ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ「こちらは、伝言サービスです。４ケタの暗証番号を入力して下さい。」ﾋﾟｰｯ",
    "ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ",
    "「伝言を再生します。」･･･「絵本(picturebook)を読むな。」ﾌﾟﾂｯ　　　妻の声です。",
    "「暗証番号が違います。もう一度、おかけ直し下さい」ﾌﾟﾂｯ",
    "「パスワードが違います」と表示されました。",
    "何も入っていません。 　　　　　　      [ヒント：backで元の画面に戻ります]",
    "中に赤いカギ(red_key)が入っています。      [ヒント：backで元の画面に戻ります]",
    "「パスワードＯＫ」と表示されました。ｶﾞﾁｬｯ　ｶﾞﾀﾝ",
    "開きません。",
    "金庫を開けました。",
};

// The game's words, for lines a player might type.
const std::array<std::string, 13> kVerbs{"look", "open", "take", "move", "kick", "use", "push",
                                         "eat",  "read", "back", "yes",  "no",   ""};
const std::array<std::string, 32> kNouns{
    "door",      "calender",    "sink",    "icebox", "cake",   "knife",  "blue_key",   "bookcase",
    "telephone", "picturebook", "pc",      "desk",   "drawer", "button", "red_key",    "tv",
    "clock",     "window",      "curtain", "closet", "pillow", "futon",  "yellow_key", "picture",
    "strongbox", "mirror",      "sofa",    "letter", "memo",   "money",  "strongbox ", ""};
// Every code a prompt accepts, and a few it refuses.
const std::array<std::string, 12> kCodes{"814-9002", "8149002",  "9933405", "0917", "elk",  "ELK",
                                         "",         "814 9002", "0918",    "Elk",  "elk ", "ｅｌｋ"};

// Everything that decides what the game does next.
struct GameState {
    std::int16_t scene, right, left, front, back, codeWait, keyCount;
    std::string codeText;
    std::array<std::string, kRows> cmd, msg;
    std::array<std::int16_t, kRows> next;
    std::array<std::string, kSlots> slots;
    bool operator==(const GameState&) const = default;
};

GameState Capture() {
    return {SceneNo, GoRight, GoLeft, GoFront, GoBack, CodeWait, KeyCount, CodeText, Cmd, Msg, NextNo, ItemSlot};
}

void Restore(const GameState& s) {
    SceneNo = s.scene;
    GoRight = s.right;
    GoLeft = s.left;
    GoFront = s.front;
    GoBack = s.back;
    CodeWait = s.codeWait;
    KeyCount = s.keyCount;
    CodeText = s.codeText;
    Cmd = s.cmd;
    Msg = s.msg;
    NextNo = s.next;
    ItemSlot = s.slots;
}

// What the search tells states apart by: the message texts and the last
// code typed change nothing that follows.
std::string Key(const GameState& s) {
    std::string key;
    for (std::int16_t v : {s.scene, s.right, s.left, s.front, s.back, s.codeWait, s.keyCount}) {
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    for (int r = 0; r < kRows; ++r) {
        key += s.cmd[r];
        key += '\0';
        key.append(reinterpret_cast<const char*>(&s.next[r]), sizeof s.next[r]);
    }
    for (const std::string& slot : s.slots) {
        key += slot;
        key += '\0';
    }
    return key;
}

// A window that forgets everything but the input line: the search's moves
// need not be drawn.
class SilentWindow : public Platform {
public:
    std::string input;
    void ClearPicture() override {}
    void DrawLine(float, float, float, float, Colour) override {}
    void DrawBox(float, float, float, float, Colour) override {}
    void DrawCircle(float, float, float, Colour) override {}
    Colour ForeColour() override { return 0xFFFFFF; }
    Colour BackColour() override { return 0; }
    void SetPrintPosition(float, float) override {}
    void PrintText(const std::string&) override {}
    void SetPictureFontSize(float) override {}
    void SetMessageText(const std::string&) override {}
    std::string InputText() override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    void FocusInput() override {}
    void SetItemListText(const std::string&) override {}
    void ShowMessageBox(const std::string&, const std::string&, BoxIcon) override {}
};

// One move of the search: a line typed and Enter, or an arrow key.
struct Move {
    std::string line;
    std::int16_t key;  // 0 for a typed line
};

std::vector<Move> MovesFrom(const GameState& s) {
    std::vector<Move> moves;
    if (s.codeWait == 1) {
        for (const std::string& code : kCodes) moves.push_back({code, 0});
        return moves;
    }
    for (const std::string& cmd : s.cmd) {
        if (!cmd.empty()) moves.push_back({cmd, 0});
    }
    const std::array<std::pair<std::int16_t, std::int16_t>, 4> arrows{
        {{kKeyLeft, s.left}, {kKeyUp, s.front}, {kKeyRight, s.right}, {kKeyDown, s.back}}};
    for (const auto& [key, exit] : arrows) {
        if (exit != 0) moves.push_back({"", key});
    }
    return moves;
}

// States known to lead to the final screen, shared by all inputs; the
// game is deterministic, so a state once won is won for good.
std::unordered_set<std::string>& Winnable() {
    static std::unordered_set<std::string> states;
    return states;
}

// Whether the final screen can be reached from the state by the game's
// own commands, arrows and codes, without a new game: a breadth-first
// search, bounded, that stops at the first state known to be winnable and
// leaves the game as it found it.
bool CanStillWin(const GameState& start) {
    if (start.scene == kFinalScreen) return true;
    auto& winnable = Winnable();
    if (winnable.size() > 200000) winnable.clear();
    const std::string startKey = Key(start);
    if (winnable.count(startKey)) return true;

    SilentWindow silent;
    Platform* shown = &Window();
    SetPlatform(&silent);
    struct Node {
        GameState state;
        std::string key;
        int parent;
    };
    std::vector<Node> nodes{{start, startKey, -1}};
    std::unordered_map<std::string, int> seen{{startKey, 0}};
    int won = -1;
    for (std::size_t at = 0; at < nodes.size() && won < 0 && nodes.size() < 50000; ++at) {
        const GameState here = nodes[at].state;
        for (const Move& move : MovesFrom(here)) {
            Restore(here);
            silent.input = move.line;
            Form_KeyDown(move.key == 0 ? kKeyEnter : move.key, 0);
            GameState there = Capture();
            std::string key = Key(there);
            if (seen.count(key)) continue;
            seen.emplace(key, static_cast<int>(nodes.size()));
            const bool done = there.scene == kFinalScreen || winnable.count(key);
            nodes.push_back({std::move(there), std::move(key), static_cast<int>(at)});
            if (done) {
                won = static_cast<int>(nodes.size()) - 1;
                break;
            }
        }
    }
    // The game goes on from where it stood.
    Restore(start);
    SetPlatform(shown);
    for (int n = won; n >= 0; n = nodes[n].parent) winnable.insert(nodes[n].key);
    return won >= 0;
}

// The scene codes seen after an action, for the coverage report.
std::set<std::int16_t>& ScenesSeen() {
    static std::set<std::int16_t> seen;
    return seen;
}

void ReportScenes() {
    const auto& seen = ScenesSeen();
    int branches = 0;
    std::fprintf(stderr, "scene codes seen:");
    for (std::int16_t code : seen) {
        std::fprintf(stderr, " %d", code);
        branches += IsScene(code) ? 1 : 0;
    }
    std::fprintf(stderr, "\nscene branches seen: %d of %zu\n", branches, RegisteredScenes().size());
}

// The sanity of the game after any action.
void CheckSane(const FakeWindow& window, const GameState& before, const std::string& messageBefore) {
    FUZZ_CHECK(SceneNo == 0 || IsScene(SceneNo), "the scene code is 0 or one of the game's");
    FUZZ_CHECK(CodeWait == 0 || CodeWait == 1, "the prompt is armed or idle");
    FUZZ_CHECK(CodeWait == 0 || IsPrompt(SceneNo), "only a prompt's scene waits for a code");
    FUZZ_CHECK(KeyCount >= 0 && KeyCount <= 3, "at most three keys turned in one visit of the strongbox");
    std::string list;
    for (int slot = 0; slot < kSlots; ++slot) {
        FUZZ_CHECK(ItemSlot[slot].empty() || ItemSlot[slot] == kItemOfSlot[slot], "each item in its own slot");
        if (!ItemSlot[slot].empty()) list += ItemSlot[slot] + "\r\n";
    }
    FUZZ_CHECK(window.items == list, "the item list shows the slots");
    // A matched row answers with its response: the table's own words.
    const std::string& message = window.message;
    FUZZ_CHECK(message == messageBefore || kOwnMessages.count(message) ||
                   std::find(before.msg.begin(), before.msg.end(), message) != before.msg.end(),
               "the message line shows one of the game's own messages");
    for (const Box& box : window.boxes) {
        FUZZ_CHECK(box.title == "妻の声" && box.text == "「あなた、何してるの！」", "the only message box");
    }
    for (int row = 0; row < kRows; ++row) {
        FUZZ_CHECK(NextNo[row] == 0 || IsScene(NextNo[row]), "a row leads to 0 or a scene");
    }
    for (std::int16_t exit : {GoRight, GoLeft, GoFront, GoBack}) {
        FUZZ_CHECK(exit == 0 || IsScene(exit), "an exit leads to 0 or a scene");
    }
}

// A recording window that also keeps, in order, every drawing step since
// the picture was last cleared, as the window's picture area keeps them.
class PictureWindow : public FakeWindow {
public:
    struct Step {
        char kind;  // 'L', 'B', 'C', or 'T' for printed text
        float a, b, c, d;
        advlib::Colour colour;
        std::string text;
        float points;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> kept;

    void ClearPicture() override {
        kept.clear();
        FakeWindow::ClearPicture();
    }
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        kept.push_back({'L', x1, y1, x2, y2, c, {}, 0});
        FakeWindow::DrawLine(x1, y1, x2, y2, c);
    }
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        kept.push_back({'B', x1, y1, x2, y2, c, {}, 0});
        FakeWindow::DrawBox(x1, y1, x2, y2, c);
    }
    void DrawCircle(float x, float y, float r, advlib::Colour c) override {
        kept.push_back({'C', x, y, r, 0, c, {}, 0});
        FakeWindow::DrawCircle(x, y, r, c);
    }
    // A printed line moves the print position down a line, as the
    // picture area's does.
    void PrintText(const std::string& text) override {
        kept.push_back({'T', printX, printY, 0, 0, kFore, text, fontSize});
        FakeWindow::PrintText(text);
        printY += fontSize * 20;
    }
    // The scene steps the game has told the window it runs again.
    int repeats = 0;
    bool repeating = false;
    void BeginRepeat() override {
        repeating = true;
        ++repeats;
    }
    void EndRepeat() override { repeating = false; }
};

// What the picture area shows after a relayout that ran the scene step
// again: drawing that only repeats the last steps over themselves changes
// no pixel and is not kept; after a clear, what was drawn since.
bool RelayoutKeepsPicture(const std::vector<PictureWindow::Step>& before, const PictureWindow& window,
                          int clearsBefore) {
    const auto& after = window.kept;
    if (window.clears != clearsBefore) return after == before;
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) return false;
    const std::size_t n = after.size() - before.size();
    return n <= before.size() && std::equal(after.end() - static_cast<std::ptrdiff_t>(n), after.end(),
                                            before.end() - static_cast<std::ptrdiff_t>(n));
}

// Reads the text of a typed line: up to a line feed or the end.
std::string LineAt(const std::uint8_t* data, std::size_t size, std::size_t& i) {
    std::string line;
    while (i < size && data[i] != '\n') line += static_cast<char>(data[i++]);
    if (i < size) ++i;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool report = [] {
        if (std::getenv("DIVUDOVUD_SCENE_REPORT")) std::atexit(ReportScenes);
        return true;
    }();
    (void)report;

    ResetState();
    PictureWindow window;
    bool started = false;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t op = data[i++];
        const auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
        const GameState before = Capture();
        const std::string messageBefore = window.message;
        const std::string inputBefore = window.input;

        bool enter = false;
        std::int16_t arrow = 0;
        switch (op) {
            case 'n':
                NewGame();
                started = true;
                FUZZ_CHECK(SceneNo == 110 && CodeWait == 0 && KeyCount == 0, "a new game starts at the door wall");
                FUZZ_CHECK(window.input.empty(), "a new game empties the input line");
                break;
            case 'N':
            case 'M': {
                const std::size_t boxes = window.boxes.size();
                const std::vector<PictureWindow::Step> picture = window.kept;
                const int clears = window.clears;
                const int repeats = window.repeats;
                RunSceneAgain();
                FUZZ_CHECK(!window.repeating, "a relayout's repeat is over when it returns");
                FUZZ_CHECK((window.kept == picture && window.clears == clears) || window.repeats == repeats + 1,
                           "a relayout that draws tells the window it repeats the scene step, once");
                FUZZ_CHECK(Capture() == before, "a relayout changes no game state");
                FUZZ_CHECK(window.boxes.size() == boxes, "a relayout does not bring the wife home again");
                FUZZ_CHECK(RelayoutKeepsPicture(picture, window, clears),
                           "a relayout leaves the kept picture as it was");
                break;
            }
            case 'l':
            case 'L': arrow = kKeyLeft; break;
            case 'r':
            case 'R': arrow = kKeyRight; break;
            case 'u':
            case 'U': arrow = kKeyUp; break;
            case 'd':
            case 'D': arrow = kKeyDown; break;
            case 'e': enter = true; break;
            case '>':
                window.input = LineAt(data, size, i);
                enter = true;
                break;
            case 't': window.input = LineAt(data, size, i); break;
            case 'w': {
                const std::string& verb = kVerbs[next() % kVerbs.size()];
                const std::string& noun = kNouns[next() % kNouns.size()];
                window.input = noun.empty() ? verb : verb + " " + noun;
                enter = true;
                break;
            }
            case 'c':
                window.input = Cmd[next() % kRows];
                enter = true;
                break;
            case 'k':
                window.input = kCodes[next() % kCodes.size()];
                enter = true;
                break;
            default: {
                const auto key = static_cast<std::int16_t>(op);
                Form_KeyDown(key, 0);
                if (key != kKeyEnter && (key < kKeyLeft || key > kKeyDown)) {
                    FUZZ_CHECK(Capture() == before && window.message == messageBefore && window.input == inputBefore,
                               "any other key does nothing");
                }
                break;
            }
        }
        if (arrow != 0) {
            const bool shift = op >= 'A' && op <= 'Z';
            const std::int16_t exit = arrow == kKeyLeft    ? GoLeft
                                      : arrow == kKeyRight ? GoRight
                                      : arrow == kKeyUp    ? GoFront
                                                           : GoBack;
            Form_KeyDown(arrow, shift ? 1 : 0);
            if (before.codeWait != 0 || exit == 0) {
                FUZZ_CHECK(Capture() == before && window.message == messageBefore,
                           "an arrow without an exit does nothing");
            } else {
                FUZZ_CHECK(SceneNo == exit, "an arrow leads to its exit");
            }
        }
        if (enter) {
            Form_KeyDown(kKeyEnter, 0);
            FUZZ_CHECK(window.input.empty(), "Enter leaves the input line empty");
        }
        CheckSane(window, before, messageBefore);
        // Not only at the end: a new game later on would hide a dead end.
        if (started) FUZZ_CHECK(CanStillWin(Capture()), "the game can still be won from where it stands");
        ScenesSeen().insert(SceneNo);
    }
    ResetState();
    return 0;
}
