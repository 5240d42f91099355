// The dining-kitchen played through from a new game: door, sink, refrigerator.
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
// Dining-kitchen
// ====================================================================

using DiningKitchen = Chains;

// An open door is a scene of its own, 111, beside the shut view 110, and only 111 has a way
// forward. Any step that leads back to 110 therefore finds the door shut.
TEST_F(DiningKitchen, SlidingDoorOpensForwardOnlyUntilTheViewIsLeft) {
    // Exits lists the scenes for right, left, up and down, with 0 for no way: 110 has (120, 140,
    // 0, 130), and opening the door changes just the third to 210. The door is drawn over the
    // standing view, hence no clear, and typing the command again in 111 gives the same result.
    // The walk then crosses to the other room, turns there both by two downs and by two lefts, and
    // comes back through that room's own door, 231, which leads to 130 and not to 110.
    Play({
        Start().Rows({{2, "look calender", std::nullopt, 0}, {3, "open door", "ドアを開けました。", 111}}),
        Answer("look calender", Containing("９月１７日"), kNone),
        Answer("look door", "カギはかかっていません。", kNone),
        Ignored(kKeyUp, kNone).Scene(0),  // the door is shut: no way forward
        Type("open door", "ドアを開けました。", kNone)
            .Scene(111)
            .Exits(120, 140, 210, 130)
            .Clears(0)
            .Shows({kDoorHandleErase}),
        Type("open door", "ドアを開けました。", kNone)
            .Scene(111)
            .Exits(120, 140, 210, 130)
            .Clears(0)
            .Shows({kDoorHandleErase})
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

// View 110 is entered by down from 130, by right from 140 and by left from 120, and each time the
// hint stands where the arrow's own message would be. The steps out of 110 show the usual message,
// so the hint belongs to the view arrived at and not to the key pressed.
TEST_F(DiningKitchen, EveryArrowIntoView110ShowsTheHint) {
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

// Whether the door stays off depends on the knife being held, not on the kick: 125 is forgotten on
// leaving, while after 126 view 120 is drawn with the door on the floor.
TEST_F(DiningKitchen, SinkDoorComesOffAndTheKnifeIsTaken) {
    // The list of things held, one name to a line with its line end. It is the last argument of
    // the steps and is compared after each of them, so it changes from kNone at the very step that
    // takes the knife.
    const std::string knife = "knife\r\n";
    // A command works only while a row of the current view holds it. The kick turns row 6 from
    // "kick sink" into "take knife" and fills row 7; going away and back restores row 6 and
    // empties row 7, so "take knife" is refused there. Once the knife is held, rows 5 and 6 are
    // empty in 120 and all three commands are refused. Two downs, by way of 140, bring the view
    // back freshly drawn.
    Play({
        Start(),
        Key(kKeyRight, kTurnRight, kNone)
            .Scene(120)
            .Shows({kSinkHandle})
            .Lacks({kSinkDoorOnFloor})
            .Rows({{5, "open sink", "中で何かが引っかかっているので開きません。", 0},
                   {6, "kick sink", "戸が外れました。ナイフ(knife)が出てきました。", 125}}),
        Answer("open sink", "中で何かが引っかかっているので開きません。", kNone),
        Answer("look sink", "きれいに掃除されています。", kNone),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", kNone)
            .Scene(125)
            .Clears(0)
            .Shows({"0B465370470385 ", kSinkDoorOnFloor, kKnife})
            .Rows({{1, "look sink", "戸が外れています。", 0},
                   {5, "open sink", "中で何かが引っかかっているので開きません。", 0},
                   {6, "take knife", "ナイフを取りました。", 126},
                   {7, "look knife", "果物ナイフです。よく切れそうです。", 0}}),
        Answer("open sink", "中で何かが引っかかっているので開きません。", kNone),
        Answer("look sink", "戸が外れています。", kNone),
        Answer("look knife", "果物ナイフです。よく切れそうです。", kNone),
        // Leaving without the knife puts the door back.
        Key(kKeyRight, kTurnRight, kNone).Scene(130),
        Key(kKeyLeft, kTurnLeft, kNone)
            .Scene(120)
            .Shows({kSinkHandle})
            .Lacks({kSinkDoorOnFloor, kKnife})
            .Rows({{1, "look sink", "きれいに掃除されています。", 0}, {6, "kick sink", std::nullopt, 125}, {7, ""}}),
        Refused("take knife", kNone),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", kNone).Scene(125).Shows({kKnife}),
        Type("take knife", "ナイフを取りました。", knife).Scene(126).Clears(0).Shows({kKnifeErase}),
        // From now on the door lies on the floor.
        Key(kKeyDown, kTurnBack, knife).Scene(140),
        Key(kKeyDown, kTurnBack, knife)
            .Scene(120)
            .Exits(130, 110, 0, 140)
            .Shows({kSinkDoorOnFloor})
            .Lacks({kSinkHandle})
            .Rows({{1, "look sink", "戸が外れています。", 0}, {5, "", "", 0}, {6, "", "", 0}}),
        Answer("look sink", "戸が外れています。", knife),
        Refused("kick sink", knife),
        Refused("open sink", knife),
        Refused("take knife", knife),
    });
}

// The chain runs 120, 121, 122, 123: shut, open with the cake, cake eaten, key taken. Leaving
// before the key is taken starts it over, so the player can't lose the key by walking off;
// afterwards the key in hand is what keeps the cake away.
TEST_F(DiningKitchen, RefrigeratorCakeHidesTheBlueKey) {
    const std::string blue = "blue_key\r\n";
    // Opening makes 5 + 17 drawings for the refrigerator and 13 more for the cake, 35 in all; with
    // the key held the 13 are missing and 22 remain. Row 3 follows the same split: with the cake
    // there it becomes "look cake", so a second "open icebox" is refused, but with the key held it
    // stays "open icebox" and can be repeated. Taking the key twice in 123 gives the same answer
    // and still leaves just one key in the list.
    Play({
        Start(),
        Key(kKeyRight, kTurnRight, kNone).Scene(120),
        Answer("look icebox", "ウイーンと鳴っています。", kNone),
        Type("open icebox", "冷蔵庫を開けました。", kNone)
            .Scene(121)
            .Clears(0)
            .Draws(5 + 17 + 13)
            .Shows({kIceboxOpening})
            .Rows({{2, "look icebox", "チーズケーキ(cake)があります。妻の大好物です。", 0},
                   {3, "look cake", "おいしそうです。", 0},
                   {4, "eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", 122}}),
        Refused("open icebox", kNone),  // row 3 now holds the cake
        Answer("look icebox", "チーズケーキ(cake)があります。妻の大好物です。", kNone),
        Answer("look cake", "おいしそうです。", kNone),
        Type("eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", kNone)
            .Scene(122)
            .Clears(0)
            .Draws(12 + 10)
            .Shows({kBlueKey})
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
            .Scene(121)
            .Clears(0)
            .Draws(5 + 17)
            .Shows({kIceboxOpening})
            .Rows({{2, "look icebox", "空っぽです。", 0},
                   {3, "open icebox", "冷蔵庫を開けました。", 121},
                   {4, "", "", 0}}),
        Answer("look icebox", "空っぽです。", blue),
        Refused("eat cake", blue),
        Refused("look cake", blue),
        Type("open icebox", "冷蔵庫を開けました。", blue)
            .Scene(121)
            .Clears(0)
            .Draws(5 + 17)
            .Rows({{2, "look icebox", "空っぽです。", 0}, {3, "open icebox", "冷蔵庫を開けました。", 121}}),
        Answer("look icebox", "空っぽです。", blue),
    });
}

}  // namespace
