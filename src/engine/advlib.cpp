#include "engine/advlib.h"

#include <algorithm>
#include <limits>

#include "engine/game_text.h"
#include "engine/scene_table.h"

namespace advlib {

std::int16_t SceneNo = 0;
std::int16_t GoRight = 0;
std::int16_t GoLeft = 0;
std::int16_t GoFront = 0;
std::int16_t GoBack = 0;
std::int16_t CodeWait = 0;
std::string CodeText;
std::int16_t KeyCount = 0;
std::array<std::string, kRows> Cmd;
std::array<std::string, kRows> Msg;
std::array<std::int16_t, kRows> NextNo{};
std::array<std::string, kSlots> ItemSlot;

void ClearCommands() {
    for (int row = 0; row < kRows; ++row) {
        Cmd[row].clear();
        Msg[row].clear();
        NextNo[row] = 0;
    }
}

void ShowItems() {
    std::string list;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!ItemSlot[slot].empty()) list += ItemSlot[slot] + "\r\n";
    }
    Window().SetItemListText(list);
}

void RunScene() {
    const std::int16_t code = SceneNo;
    // A code without an entry, such as 0, runs nothing: exits and command table stay in force, so
    // a row leading to 0 just answers with its message.
    if (const SceneEntry* scene = FindScene(code)) scene->branch();
}

void RunSceneAgain() {
    // Judging a code, turning a key or bringing the wife home once more
    // would be a step of the game, not a redraw.
    if (CodeWait != 0) return;
    const SceneEntry* scene = FindScene(SceneNo);
    if (scene && (scene->flags & kOnce)) return;
    Window().BeginRepeat();
    RunScene();
    Window().EndRepeat();
}

void DoCommand(const std::string& text) {
    //: Glossary of the game's words, for every text of the game: the player
    //: is "you" (a husband, grumbling as "I" and "my wife"); 妻 = my wife /
    //: Wife; ヘソクリ = hidden savings; 冷蔵庫 = refrigerator; 流し = sink;
    //: 押入 = closet; 金庫 = safe; 絵本 = picture book; 洋室 = the western
    //: room; ダイニングキッチン = the dining-kitchen; ヒント = Hint; sounds as
    //: English onomatopoeia (ｶﾞﾁｬｯ = Clunk, ﾌﾟﾂｯ = Click, ガンッ = Bonk);
    //: money in yen.  Words in Latin letters (look, door, red_key, 814-9002)
    //: are what the player types: keep them as they are, also in brackets.
    //: ASCII punctuation only; a message must fit its one line.
    Window().SetMessageText(QT_TRANSLATE_NOOP("game", "それは、できません。"));
    if (!text.empty()) {
        for (int row = 0; row < kRows; ++row) {
            if (Cmd[row] == text) {
                Window().SetMessageText(Msg[row]);
                SceneNo = NextNo[row];
                RunScene();
                break;
            }
        }
    }
    Window().SetInputText("");
}

void NewGame() {
    RequireScenes();
    Window().ClearPicture();
    Window().SetMessageText("");
    Window().SetInputText("");
    Window().FocusInput();
    // A new game starts with empty pockets and no prompt waiting.
    for (auto& slot : ItemSlot) slot.clear();
    ShowItems();
    KeyCount = 0;
    CodeWait = 0;
    CodeText.clear();
    SceneNo = 110;
    RunScene();
}

void start_Click() { NewGame(); }

void Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/) {
    if (CodeWait != 0) {
        if (KeyCode == kKeyEnter) {
            CodeText = Window().InputText();
            RunScene();
        }
        return;
    }
    std::int16_t exit = 0;
    const char* message = nullptr;
    switch (KeyCode) {
        case kKeyEnter: DoCommand(Window().InputText()); return;
        case kKeyLeft:
            exit = GoLeft;
            message = QT_TRANSLATE_NOOP("game", "左を向きました。");
            break;
        case kKeyUp:
            exit = GoFront;
            message = QT_TRANSLATE_NOOP("game", "前進しました。");
            break;
        case kKeyRight:
            exit = GoRight;
            message = QT_TRANSLATE_NOOP("game", "右を向きました。");
            break;
        case kKeyDown:
            exit = GoBack;
            message = QT_TRANSLATE_NOOP("game", "後ろを向きました。");
            break;
        default: return;
    }
    if (exit == 0) return;
    SceneNo = exit;
    Window().SetMessageText(message);
    RunScene();
}

void AskCode(const std::vector<std::string>& accepted, std::int16_t successScene, std::int16_t failureScene,
             const std::string& successMessage, const std::string& failureMessage) {
    if (CodeWait != 1) {
        CodeWait = 1;
        return;
    }
    const bool ok = std::find(accepted.begin(), accepted.end(), CodeText) != accepted.end();
    Window().SetMessageText(ok ? successMessage : failureMessage);
    SceneNo = ok ? successScene : failureScene;
    // Disarmed before the next scene runs: if that is a prompt too, its AskCode must arm and wait,
    // not judge this same code.
    CodeWait = 0;
    Window().SetInputText("");
    RunScene();
}

void KeyUseEnding(int row) {
    // DoCommand can no longer match the emptied row, though its Msg and NextNo stay.
    Cmd[row].clear();
    if (KeyCount < std::numeric_limits<std::int16_t>::max()) ++KeyCount;
}

void ResetState() {
    SceneNo = GoRight = GoLeft = GoFront = GoBack = 0;
    CodeWait = 0;
    CodeText.clear();
    KeyCount = 0;
    ClearCommands();
    for (auto& slot : ItemSlot) slot.clear();
}

}  // namespace advlib
