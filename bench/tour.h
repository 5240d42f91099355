// A whole game for the benchmarks, from the title screen to the final
// screen, every puzzle solved once (a wrong telephone number included).
#pragma once

#include <string>
#include <vector>

#include "engine/advlib.h"
#include "engine/platform.h"

namespace bench {

inline const std::vector<std::string> kWholeGame = {
    "new",
    "cmd open door", "key up",              // 111, 210
    "cmd push button", "key right",         // 211, 220
    "cmd open closet", "key right",         // 221, 230
    "cmd open door", "key up",              // 231, 130
    "cmd use telephone", "cmd 1234567",     // a wrong number
    "key left",                             // 120
    "cmd kick sink", "cmd take knife", "key right", "key left",
    "cmd open icebox", "cmd eat cake", "cmd take blue_key", "key right", "key left",
    "cmd open icebox",                      // empty now
    "key down",                             // 140
    "cmd push button", "cmd use pc", "cmd ELK", "cmd open drawer", "cmd take red_key", "cmd back",
    "key right",                            // 110
    "cmd open door", "key up", "key right",
    "cmd open closet", "cmd use knife", "cmd take yellow_key", "cmd open closet",
    "key right",                            // 230
    "cmd move picture", "cmd look strongbox",
    "cmd use red_key", "cmd use blue_key", "cmd use yellow_key", "cmd open strongbox",
    "key right", "cmd look letter", "key left",  // 240 and back
    "cmd open door", "key up",              // 130
    "cmd use telephone", "cmd 814-9002", "cmd 0917",
    "cmd read picturebook", "cmd take money", "cmd yes",
};

// One step on whatever window the game talks to: "new", "cmd TEXT" (typed
// and sent with Enter) or "key left|right|up|down".
inline void PlayStep(const std::string& step) {
    if (step == "new") {
        advlib::NewGame();
    } else if (step.rfind("cmd ", 0) == 0) {
        advlib::Window().SetInputText(step.substr(4));
        advlib::Form_KeyDown(advlib::kKeyEnter, 0);
    } else {
        const std::string k = step.substr(4);
        advlib::Form_KeyDown(k == "left"    ? advlib::kKeyLeft
                             : k == "right" ? advlib::kKeyRight
                             : k == "up"    ? advlib::kKeyUp
                                            : advlib::kKeyDown,
                             0);
    }
}

}  // namespace bench
