// The western room played through from a new game: television, closet,
// door and mirror.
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
// Western room
// ====================================================================

using WesternRoom = Chains;

// Plays the western room's puzzles as chains: a new game, the route legs that lead to the room,
// then the steps under test, each giving its input, the expected message and the items then held.
// Optional checks cover the scene, clears, drawing, exits and command rows. Exits are listed as
// right, left, up, down, with 0 for no way: from 210, (220, 240, 0, 230) means right leads to 220
// and down to 230. In a row, the last number is the scene it leads to, and 0 means the scene
// stays.
TEST_F(WesternRoom, TelevisionComesOnOnce) {
    // Switching on moves 210 to 211 with the same exits and empties the command of row 6, so a
    // second "push button" is refused. The set does not stay on: turning left to 240 and right
    // again comes back to 210, where row 6 takes "push button" once more and "look tv" speaks of
    // the button again.
    Play(Chain(
        {{Start()},
         ToWesternRoom(kNone),
         {
             Answer("look tv", "電源ボタン(button)があります。", kNone),
             Type("push button", "テレビ(tv)がつきました。", kNone)
                 .Scene(211)
                 .Clears(0)
                 .Draws(34)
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
    // Without the knife row 5 of 221 keeps its message and its target 222 but has no command, so
    // "use knife" matches nothing and the key cannot be reached. The open closet is drawn over the
    // closed one, hence no clear and an erased handle.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyRight, kTurnRight, kNone).Scene(220).Exits(230, 210, 0, 240),
                    Answer("look closet", "開きそうです。", kNone),
                    Type("open closet", "開きました。", kNone)
                        .Scene(221)
                        .Clears(0)
                        .Draws(2 + 22)
                        .Shows({kClosetHandleErase})
                        .Lacks({kPillowTear})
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
    // The knife is taken first yet listed last, so the list does not follow the order of taking.
    const std::string both = "yellow_key\r\nknife\r\n";
    // These two rows tell 221 from 222: in 222 row 3 answers "look yellow_key" and row 5 becomes
    // "take yellow_key", which leads to 223.
    const std::vector<RowIs> closetOpen{{3, "look pillow", "何かゴツゴツしています。", 0},
                                        {5, "use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", 222}};
    // The chain repeats each action that changes the closet. Opening it again from 222 goes back
    // to 221, so the key must be cut out again before it can be taken. Taking it twice stays in
    // 223 and still lists one yellow_key. Once it is held, reopening the closet shows the torn
    // pillow and leaves row 5 blank, so no second key can come out.
    Play(Chain(
        {{Start()},
         KnifeLeg(kNone, knife),
         ToWesternRoom(knife),
         {
             Key(kKeyRight, kTurnRight, knife).Scene(220),
             Type("open closet", "開きました。", knife).Scene(221).Rows(closetOpen),
             Type("open closet", "開きました。", knife).Scene(221).Clears(0).Rows(closetOpen),
             Type("use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", knife)
                 .Scene(222)
                 .Clears(0)
                 .Draws(5 + 4)
                 .Shows({kPillowTear, kYellowKey})
                 .Rows({{3, "look yellow_key", "鉄でできています。", 0},
                        {5, "take yellow_key", "黄色いカギを取りました。", 223}}),
             Answer("look yellow_key", "鉄でできています。", knife),
             Refused("use knife", knife),
             // Opening the closet again from 222 brings back the rows of 221.
             Type("open closet", "開きました。", knife).Scene(221).Clears(0).Rows(closetOpen),
             Refused("take yellow_key", knife),
             Type("use knife", "枕の中から黄色いカギ(yellow_key)がでてきました。", knife).Scene(222),
             Type("take yellow_key", "黄色いカギを取りました。", both).Scene(223).Clears(0).Shows({kYellowKeyErase}),
             Type("take yellow_key", "黄色いカギを取りました。", both).Scene(223).Clears(0).Kept(),
             // With the yellow key held the pillow is found torn.
             Key(kKeyLeft, kTurnLeft, both).Scene(210),
             Key(kKeyRight, kTurnRight, both).Scene(220),
             Type("open closet", "開きました。", both)
                 .Scene(221)
                 .Clears(0)
                 .Shows({kPillowTear})
                 .Rows({{3, "look pillow", "引き裂かれています。", 0}, {5, "", "", 0}}),
             Answer("look pillow", "引き裂かれています。", both),
             Refused("use knife", both),
             Refused("take yellow_key", both),
         }}));
}

TEST_F(WesternRoom, DoorLeadsBackIntoTheDiningKitchen) {
    // The way forward exists only while the door is open: the up exit is 0 in 230, where the key
    // is ignored, and 130 in 231. Turning right to 240 and left again returns to 230 with the door
    // shut, so it has to be opened anew. Opening it twice changes nothing, and walking through
    // clears the picture for the new view.
    Play(Chain({{Start()},
                ToWesternRoom(kNone),
                {
                    Key(kKeyDown, kTurnBack, kNone).Scene(230).Exits(240, 220, 0, 210),
                    Ignored(kKeyUp, kNone).Scene(230),
                    Answer("look door", "カギはかかっていません。", kNone),
                    Type("open door", "ドアを開けました。", kNone)
                        .Scene(231)
                        .Clears(0)
                        .Exits(240, 220, 130, 210)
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
    // Used twice below: as the message of the close-up step and as the text of row 3 in 240, which
    // must agree.
    const std::string letter = "数字が書いてあります。" + kBlanks24 + kBackHint;
    // Kept as one value because it is played four times, each time from 240. The close-up is a
    // fresh picture, so it clears once, and its only command is "back", which is why "look mirror"
    // is refused there.
    const Step closeUp = Type("look letter", letter, kNone)
                             .Scene(241)
                             .Clears(1)
                             .Draws(37)
                             .Exits(210, 230, 0, 220)
                             .Only({{4, "back", "", 240}});
    // Leaves the close-up by right, left and down in turn, showing that 241 turns just as 240
    // does, then by "back". That last step returns to 240 with an empty message, a full redraw and
    // row 4 blank again.
    Play(Chain(
        {{Start()},
         ToWesternRoom(kNone),
         {
             Key(kKeyLeft, kTurnLeft, kNone).Scene(240).Exits(210, 230, 0, 220).Rows({{3, "look letter", letter, 241}}),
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
             Type("back", "", kNone)
                 .Scene(240)
                 .Clears(1)
                 .Exits(210, 230, 0, 220)
                 .Rows({{1, "look mirror", "口紅で文字(letter)が書いてあります。", 0}, {4, ""}}),
         }}));
}

}  // namespace
