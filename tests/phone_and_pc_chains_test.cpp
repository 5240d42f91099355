// The telephone's message service and the computer that opens the desk
// drawer, played through from a new game.
// Each chain is a table of steps (see support/replay.h).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "chain_routes.h"
#include "quoted_pictures.h"
#include "script/home_page.h"

using namespace advlib;
using namespace quoted;
using namespace replay;
using namespace routes;

namespace {

// ====================================================================
// Telephone
// ====================================================================

std::vector<Step> ToTelephone() {
    // Common opening of the telephone chains. It ends in scene 131 with Wait(1), so whatever a
    // caller appends next meets the open number prompt and not the command line. In Exits the
    // first value is where the right arrow leads, 140 here, and 0 means no exit.
    return {
        Start(),
        Key(kKeyDown, kTurnBack, kNone).Scene(130).Exits(140, 120, 0, 110),
        Type("use telephone", kPhonePrompt, kNone).Scene(131).Wait(1).Input("").Still(),
    };
}

// Each value becomes a test of its own that starts from a new game, so one number cannot help or
// spoil the next.
class AcceptedNumber : public Chains, public ::testing::WithParamInterface<const char*> {};

// Two calls are made in one game, first with the right PIN and then with a wrong one. The second
// call shows that an earlier success is not remembered.
TEST_P(AcceptedNumber, LeadsStraightToThePinPrompt) {
    const std::string number = GetParam();
    std::vector<Step> steps = ToTelephone();
    // With the number prompt open, all four arrows must leave scene 131 and its wait as they are.
    // They come before the code, so the number is then taken by the same prompt.
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown})
        steps.push_back(Ignored(key, kNone).Scene(131).Wait(1));
    // Both PIN outcomes lead back to scene 130 with Wait(0). The closing steps prove that the
    // prompt is gone: the right PIN is now refused, and the right arrow turns to 140 again.
    steps.insert(steps.end(),
                 {
                     Code(number, kCallOk, kNone).Scene(132).Wait(1).Input("").Still(),
                     Ignored(kKeyRight, kNone).Scene(132).Wait(1),
                     Code("0917", kPinOk, kNone)
                         .Scene(130)
                         .Wait(0)
                         .Input("")
                         .Clears(1)
                         .Exits(140, 120, 0, 110)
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

// A separate type from AcceptedNumber, because a parameterized suite runs its tests on all the
// values instantiated for it, and these must fail.
class WrongNumber : public Chains, public ::testing::WithParamInterface<const char*> {};

// A wrong number ends the call at once instead of asking again. The last two steps show that the
// failure blocks nothing: the next call with a right number reaches the PIN prompt, scene 132.
TEST_P(WrongNumber, FailsBackToTheEntranceWall) {
    Play(Chain({ToTelephone(),
                {
                    Code(GetParam(), kCallFail, kNone)
                        .Scene(130)
                        .Wait(0)
                        .Input("")
                        .Clears(1)
                        .Exits(140, 120, 0, 110)
                        .Rows({{3, "use telephone", kPhonePrompt, 131}}),
                    Refused("0917", kNone).Wait(0),
                    Type("use telephone", kPhonePrompt, kNone).Scene(131).Wait(1),
                    Code("814-9002", kCallOk, kNone).Scene(132).Wait(1),
                }}));
}

// Near misses that pin down an exact comparison: a space for the hyphen, one digit off, nothing at
// all, full-width digits, a trailing space, and the PIN given too early. Trimming or width folding
// would let some of them through.
INSTANTIATE_TEST_SUITE_P(Numbers, WrongNumber,
                         ::testing::Values("814 9002", "814-9003", "", "８１４-９００２", "814-9002 ", "0917"));

class WrongPin : public Chains, public ::testing::WithParamInterface<const char*> {};

// The closing look command is answered by the wall's own row, so the prompt no longer swallows
// what is typed.
TEST_P(WrongPin, HangsUp) {
    Play(Chain({ToTelephone(),
                {
                    Code("814-9002", kCallOk, kNone).Scene(132).Wait(1),
                    Code(GetParam(), kPinFail, kNone).Scene(130).Wait(0).Input("").Clears(1),
                    Answer("look telephone", "コードレスです。", kNone),
                }}));
}

// "917" would pass if the PIN were compared as a number, since 0917 and 917 are equal then. The
// other values rule out width folding, trimming, an empty entry and the telephone number repeated.
INSTANTIATE_TEST_SUITE_P(Pins, WrongPin, ::testing::Values("0918", "917", "０９１７", "", " 0917", "814-9002"));

// ====================================================================
// Computer and desk drawer
// ====================================================================

using Computer = Chains;

// The drawer is opened twice in one game, before and after the key is taken, because what it holds
// depends on what the player carries.
TEST_F(Computer, PasswordOpensTheDrawerWithTheRedKey) {
    // What the player is expected to hold from the taking of the key onwards, in place of kNone;
    // the item's name ends with CR LF.
    const std::string red = "red_key\r\n";
    // Rows expected while the computer is on but locked: index, command, answer and the scene it
    // leads to, with 0 for staying. A wrong password must restore exactly these, so the drawer
    // still answers kShut.
    const std::vector<RowIs> screenOn{
        {1, "look pc", kPcScreen, 0}, {3, "use pc", kPassPrompt, 142}, {5, "open drawer", kShut, 0}};
    // "elk" and "ELK" are accepted while "Elk" and "eLK" fail, so the password check is not simply
    // blind to case. The first opening draws 9 + 4 primitives, close-up and key; the second draws
    // only the 9, and the rows for the key are gone with it.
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
        Code("elk", kPassOk, kNone)
            .Scene(143)
            .Wait(0)
            .Input("")
            .Still()
            .Rows({{3, "use pc", kPassPrompt, 142},
                   {4, "look drawer", "ん！　カギが開いています。", 0},
                   {5, "open drawer", "", 144}}),
        Answer("look drawer", "ん！　カギが開いています。", kNone),
        Type("open drawer", kDrawerKey, kNone)
            .Scene(144)
            .Clears(1)
            .Draws(9 + 4)
            .Shows({kDeskCloseUp, kRedKey})
            .Exits(110, 130, 0, 120)
            .Only({{0, "back", "", 140},
                   {1, "look red_key", "鉄でできています。", 0},
                   {4, "take red_key", "赤いカギを取りました。", 145}}),
        Answer("look red_key", "鉄でできています。", kNone),
        Type("take red_key", "赤いカギを取りました。", red).Scene(145).Clears(0).Shows({kRedKeyErase}),
        Type("back", "", red)
            .Scene(140)
            .Clears(1)
            .Exits(110, 130, 0, 120)
            .Rows({{3, "push button", "パソコンが動きました。", 141}, {5, "open drawer", kShut, 0}}),
        Answer("open drawer", kShut, red),
        // With the red key held the drawer is empty and "back" is all it offers.
        Type("push button", "パソコンが動きました。", red).Scene(141),
        Type("use pc", kPassPrompt, red).Scene(142).Wait(1),
        Code("ELK", kPassOk, red).Scene(143).Wait(0),
        Type("open drawer", kDrawerEmpty, red)
            .Scene(144)
            .Clears(1)
            .Draws(9)
            .Shows({kDeskCloseUp})
            .Lacks({kRedKey})
            .Only({{0, "back", "", 140}}),
        Refused("take red_key", red),
        Refused("look red_key", red),
        Type("back", "", red).Scene(140),
    });
}

// The unlocked state lasts only while the player stays at the desk. It is left once from scene
// 143, with the drawer unlocked but shut, and once from 144, with it open; each time the drawer is
// found locked on return.
TEST_F(Computer, LeavingTheDeskForgetsComputerAndDrawer) {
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

}  // namespace
