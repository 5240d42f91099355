/*
 * Plays the game from short text steps. ReadStep sorts a text into a Step, and PlayStep carries it
 * out through the engine's own input line, key handler and scene calls. The game's state stays in
 * the engine, so a step acts on whatever the earlier ones left, and the table of the whole game
 * works only when played from top to bottom.
 */
#include "script/tour.h"

#include "engine/advlib.h"
#include "script/title_pictures.h"

namespace script {

namespace {

// A text shorter than the prefix is no error: substr stops at its end, and the comparison then
// fails.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The order carries the game's conditions. The knife is taken before "use knife", since Scene221
// offers that command only while slot 3 holds it, and the three keys are used before "open
// strongbox", which Scene237 refuses while KeyCount is below 3.
const TourStep kWholeGame[] = {
    {"title", "title"},
    {"new", "110-door-wall"},
    {"cmd open door", "111-door-open"},
    {"key up", "210-window-wall"},
    {"cmd push button", "211-tv-on"},
    {"key right", "220-closet-wall"},
    {"cmd open closet", "221-closet-open-no-knife"},
    {"key right", "230-door-wall"},
    {"cmd open door", "231-door-open"},
    {"key up", "130-entrance-wall"},
    {"cmd use telephone"},
    {"code 1234567"},  // a wrong number: back at the entrance wall
    {"key left", "120-kitchen-wall"},
    {"cmd kick sink", "125-sink-door-off"},
    {"cmd take knife", "126-knife-taken"},
    {"key right"},
    {"key left", "120-kitchen-wall-knife-held"},
    {"cmd open icebox", "121-icebox-open"},
    {"cmd eat cake", "122-cake-eaten"},
    {"cmd take blue_key", "123-blue-key-taken"},
    {"key right"},
    {"key left"},
    {"cmd open icebox", "121-icebox-empty"},
    {"key down", "140-desk-wall"},
    {"cmd push button", "141-pc-on"},
    {"cmd use pc"},
    {"code ELK", "143-drawer-unlocked"},
    {"cmd open drawer", "144-drawer-open"},
    {"cmd take red_key", "145-red-key-taken"},
    {"cmd back"},
    {"key right", "110-door-wall-again"},
    {"cmd open door"},
    {"key up"},
    {"key right"},
    {"cmd open closet"},
    {"cmd use knife", "222-pillow-cut"},
    {"cmd take yellow_key", "223-yellow-key-taken"},
    {"cmd open closet", "221-closet-open-key-held"},
    {"key right"},
    {"cmd move picture", "232-strongbox-found"},
    {"cmd look strongbox", "233-strongbox-front"},
    {"cmd use red_key", "234-red-key-turned"},
    {"cmd use blue_key", "235-blue-key-turned"},
    {"cmd use yellow_key", "236-yellow-key-turned"},
    {"cmd open strongbox", "237-strongbox-open"},
    {"key right", "240-mirror-wall"},
    {"cmd look letter", "241-mirror-lettering"},
    {"key left"},
    {"cmd open door"},
    {"key up", "130-entrance-wall-again"},
    {"cmd use telephone"},
    {"code 814-9002"},
    {"code 0917"},
    {"cmd read picturebook", "139-picture-book"},
    {"cmd take money", "990-wife-home"},
    {"cmd yes", "991-fin"},
};

}  // namespace

Step ReadStep(std::string_view text) {
    Step step;
    if (StartsWith(text, "cmd ")) {
        step.kind = Step::kCommand;
        // Drops the four characters of "cmd ", so "cmd open door" leaves "open door".
        step.text = text.substr(4);
    } else if (StartsWith(text, "code ")) {
        step.kind = Step::kCode;
        step.text = text.substr(5);
    } else if (text == "key left" || text == "key right" || text == "key up" || text == "key down") {
        step.kind = Step::kKey;
        // The condition above admits just four texts, so whatever is left at the end of this chain
        // is "key down".
        step.key = text == "key left"    ? advlib::kKeyLeft
                   : text == "key right" ? advlib::kKeyRight
                   : text == "key up"    ? advlib::kKeyUp
                                         : advlib::kKeyDown;
    } else if (text == "new") {
        step.kind = Step::kNewGame;
    } else if (text == "title") {
        step.kind = Step::kTitle;
    } else if (text == "normal") {
        step.kind = Step::kNormal;
    } else if (text == "maximum") {
        step.kind = Step::kMaximum;
    }
    // A text that matched nothing still has the default kind, kUnknown. That includes "cmd"
    // without its space, whereas "cmd " is a command with empty text.
    return step;
}

// True means the text was a known step and was passed on, not that the game accepted the command
// or code.
bool PlayStep(std::string_view text, const std::function<void(bool normal)>& relayout) {
    const Step step = ReadStep(text);
    switch (step.kind) {
        case Step::kCommand:
        case Step::kCode:
            // Commands and codes are entered alike; the text has to be in the input line before
            // Enter is sent.
            advlib::Window().SetInputText(step.text);
            advlib::Form_KeyDown(advlib::kKeyEnter, 0);
            return true;
        case Step::kKey: advlib::Form_KeyDown(step.key, 0); return true;
        case Step::kNewGame: advlib::NewGame(); return true;
        case Step::kTitle: pictures::DrawTitle(); return true;
        case Step::kNormal:
        case Step::kMaximum:
            // An empty function is skipped, but the scene is still run again below.
            if (relayout) relayout(step.kind == Step::kNormal);
            advlib::RunSceneAgain();
            return true;
        case Step::kUnknown: break;
    }
    return false;
}

// The span refers to the static table itself, so it stays valid and nothing is copied.
std::span<const TourStep> WholeGame() { return kWholeGame; }

}  // namespace script
