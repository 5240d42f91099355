// The strongbox behind the picture, its three keys in every order.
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
// Strongbox
// ====================================================================

const std::string kFoundStrongbox = "カギ穴が３つあります。" + kBlanks24 + kBackHint;

// From view 110 with every item held to the strongbox close-up.
std::vector<Step> ToStrongbox() {
    // Four steps that end in the close-up, view 233. Chain joins the lists in order, so a caller
    // must first put the game where ToWesternRoom can start with every item held, as the
    // AllItems() before it does. The last step expects a count of 0, which lets the caller's first
    // Turn expect 1.
    return Chain({ToWesternRoom(kAllItems),
                  {
                      Key(kKeyDown, kTurnBack, kAllItems).Scene(230),
                      Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232),
                      Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233).Keys(0),
                  }});
}

// What Turn needs to know about one key: the command to type, the row of the close-up that offers
// it, the scene it leads to and the picture it should show.
struct KeyUse {
    const char* command;
    int row;
    int scene;
    // Held by address, so the string is read only when Turn runs and not while these constants are
    // being set up. Turn dereferences it unchecked, so it must never be null.
    const std::string* picture;
};
// Rows and scenes here must agree with the close-up's full table in ThreeKeysOpenTheStrongbox:
// rows 4, 5 and 6 lead to 234, 235 and 236.
const KeyUse kRedUse{"use red_key", 4, 234, &kRedKeyTurned};
const KeyUse kBlueUse{"use blue_key", 5, 235, &kBlueKeyTurned};
const KeyUse kYellowUse{"use yellow_key", 6, 236, &kYellowKeyTurned};

// Turning one key: the row loses its command, the count goes up.
std::vector<Step> Turn(const KeyUse& k, int count) {
    // Two steps for each key: the turn itself, then the same command again, which must be refused
    // and leave the count alone. `count` is the total after this turn, not an increment, so the
    // caller numbers the turns. Turn(kBlueUse, 2) expects scene 235, a count of 2 and row 5 with
    // an empty command but its message and scene still in place.
    return {
        Type(k.command, kClick, kAllItems)
            .Scene(k.scene)
            .Keys(count)
            .Clears(0)
            .Draws(5)
            .Shows({*k.picture})
            .Rows({{k.row, "", kClick, k.scene}}),
        Refused(k.command, kAllItems).Keys(count),
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyUse. It prints an array element by element, so a failing order reads as three commands
// instead of raw bytes.
void PrintTo(const KeyUse& k, std::ostream* os) { *os << k.command; }

using Strongbox = Chains;

// WithParamInterface adds GetParam() without bringing in a second ::testing::Test base, which
// TestWithParam would do next to the fixture Chains.
class KeyOrder : public Chains, public ::testing::WithParamInterface<std::array<KeyUse, 3>> {};

// Tries the strongbox with 0, 2 and 3 keys turned. Each try expects scene 237, so the scene alone
// does not tell success: the message does, along with the cleared picture and the new rows. After
// "back" the picture has to be moved again before the strongbox can be looked at.
TEST_P(KeyOrder, ThreeKeysOpenTheStrongbox) {
    const auto& order = GetParam();
    // "open strongbox" is answered from two places. Beside the moved picture it is row 6 with the
    // shut message and scene 0; in the close-up it is row 3 with no message of its own and scene
    // 237. Both are played before the first key is turned.
    Play(Chain({AllItems(),
                ToWesternRoom(kAllItems),
                {
                    Key(kKeyDown, kTurnBack, kAllItems).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kAllItems)
                        .Scene(232)
                        .Clears(0)
                        .Draws(16 + 16 + 3)
                        .Shows({kStrongbox})
                        .Exits(240, 220, 0, 210)
                        .Rows({{0, "look", "ドア(door)，絵(picture)，金庫(strongbox)があります。", 0},
                               {3, "open door", "ドアを開けました。", 231},
                               {4, "move picture", "金庫(strongbox)を見つけました。", 232},
                               {5, "look strongbox", kFoundStrongbox, 233},
                               {6, "open strongbox", kShut, 0}}),
                    Answer("open strongbox", kShut, kAllItems),
                    Answer("look", "ドア(door)，絵(picture)，金庫(strongbox)があります。", kAllItems),
                    Type("look strongbox", kFoundStrongbox, kAllItems)
                        .Scene(233)
                        .Keys(0)
                        .Clears(1)
                        .Draws(46)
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
                    Type("open strongbox", "金庫を開けました。", kAllItems)
                        .Scene(237)
                        .Clears(1)
                        .Draws(37)
                        .Exits(240, 220, 0, 210)
                        .Rows({{0, "back", "", 230},
                               {1, "look", "メモ(memo)があります。", 0},
                               {2, "look strongbox", "カギ穴が３つあります。", 0},
                               {3, "look memo", "数字かな？", 0}}),
                    Answer("look memo", "数字かな？", kAllItems),
                    Answer("look", "メモ(memo)があります。", kAllItems),
                    Answer("look strongbox", "カギ穴が３つあります。", kAllItems),
                    Refused("open strongbox", kAllItems),
                    Type("back", "", kAllItems)
                        .Scene(230)
                        .Clears(1)
                        .Exits(240, 220, 0, 210)
                        .Lacks({kStrongbox})
                        .Rows({{4, "move picture", "金庫(strongbox)を見つけました。", 232}, {5, ""}, {6, ""}}),
                    Refused("look strongbox", kAllItems),
                }}));
}

// Three rotations, so each key comes first, second and third exactly once. Yellow, blue, red,
// which is not a rotation of these, is played at the end of TurnsAreLostOnLeavingTheCloseUp.
INSTANTIATE_TEST_SUITE_P(Orders, KeyOrder,
                         ::testing::Values(std::array<KeyUse, 3>{kRedUse, kBlueUse, kYellowUse},
                                           std::array<KeyUse, 3>{kYellowUse, kRedUse, kBlueUse},
                                           std::array<KeyUse, 3>{kBlueUse, kYellowUse, kRedUse}));

// Leaves the close-up once by "back" and once by an arrow key, each time with two keys turned. If
// turns were kept, red and yellow from the first visit would make blue the third; Turn(kBlueUse,
// 1) expects it to be the first.
TEST_F(Strongbox, TurnsAreLostOnLeavingTheCloseUp) {
    // The key rows as they must stand after each return: commands that Turn saw emptied are
    // offered again.
    const std::vector<RowIs> everyKey{
        {4, "use red_key", kClick, 234}, {5, "use blue_key", kClick, 235}, {6, "use yellow_key", kClick, 236}};
    // Only the third visit turns all three keys without leaving, so only there does the strongbox
    // open. Each return goes through "move picture" again, because view 230 refuses "look
    // strongbox" until then.
    Play(Chain({
        AllItems(),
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

// Without the items, rows 4 to 6 keep their message and scene but have an empty command, the same
// state a turned key leaves behind. Typing the key commands is therefore refused and the count
// stays at 0.
TEST_F(Strongbox, WithoutKeysOnlyTheFirstFourRowsAnswer) {
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kNone).Scene(232),
                    Type("look strongbox", kFoundStrongbox, kNone)
                        .Scene(233)
                        .Keys(0)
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

// One arrow key pressed in one state of the close-up. The two flags choose the steps that lead
// there; the remaining fields are the key and what it should do.
struct StrongboxArrow {
    // Also the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    bool doorOpened;     // "open door" given since view 230 was entered
    bool strongboxOpen;  // all three keys turned and the strongbox opened
    std::int16_t key;
    int scene;  // 0: the key does nothing
    // Null where scene is 0, since the test reads it only when the key leads somewhere.
    const char* message;
};

void PrintTo(const StrongboxArrow& c, std::ostream* os) { *os << c.name; }

class StrongboxArrows : public Chains, public ::testing::WithParamInterface<StrongboxArrow> {};

// The close-up has the door wall's exits, listed as right, left, forward and back: 240, 220, 0 and
// 210, with 130 in place of the 0 once the door is open. Opening the strongbox must not change
// them.
TEST_P(StrongboxArrows, TurnWithTheDoorWallsExits) {
    const StrongboxArrow& c = GetParam();
    std::vector<Step> steps =
        Chain({AllItems(), ToWesternRoom(kAllItems), {Key(kKeyDown, kTurnBack, kAllItems).Scene(230)}});
    // Has to come before "look strongbox", because the close-up's rows offer no "open door".
    if (c.doorOpened)
        steps.push_back(Type("open door", "ドアを開けました。", kAllItems).Scene(231).Exits(240, 220, 130, 210));
    steps.push_back(Type("move picture", "金庫(strongbox)を見つけました。", kAllItems).Scene(232));
    steps.push_back(Type("look strongbox", kFoundStrongbox, kAllItems).Scene(233));
    if (c.strongboxOpen) {
        // The right side is built completely before it is assigned, so `steps` can be part of its
        // own new value. All three turns are needed, as two leave the strongbox shut.
        steps = Chain({steps, Turn(kRedUse, 1), Turn(kBlueUse, 2), Turn(kYellowUse, 3)});
        steps.push_back(Type("open strongbox", "金庫を開けました。", kAllItems).Scene(237));
    }
    // An ignored key must leave the scene as it was: 237 if the strongbox was just opened,
    // otherwise 233.
    if (c.scene == 0) {
        steps.push_back(Ignored(c.key, kAllItems).Scene(c.strongboxOpen ? 237 : 233));
    } else {
        steps.push_back(Key(c.key, c.message, kAllItems).Scene(c.scene).Clears(1));
    }
    Play(steps);
}

// Five cases with the strongbox shut and five with it open: right, left, down, and up with the
// door shut and open. The lambda names each case, as in
// Table/StrongboxArrows.TurnWithTheDoorWallsExits/CloseUpRight.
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

// The open door lasts from view 231 into the close-up, where the forward exit is still 130, but
// "back" to 230 sets it to 0 and the up key is ignored. The second round opens the door again and
// walks through it straight from the close-up.
TEST_F(Strongbox, DoorOpenedBehindThePictureLeadsForwardUntilBack) {
    // Here the door is opened after the picture is moved, the reverse of StrongboxArrows. Row 5
    // must still offer "look strongbox" afterwards, so opening the door does not undo the move. No
    // items are needed on this route.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230),
                    Type("move picture", "金庫(strongbox)を見つけました。", kNone).Scene(232),
                    Type("open door", "ドアを開けました。", kNone)
                        .Scene(231)
                        .Clears(0)
                        .Exits(240, 220, 130, 210)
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

}  // namespace
