// The texts the scene chains meet again and again, and the routes from
// view 110 to each item and back.
#pragma once

#include <string>
#include <vector>

#include "quoted_pictures.h"
#include "support/replay.h"

namespace routes {

using namespace replay;
using namespace quoted;

// --- texts the chains meet again and again ---

inline const std::string kHint110 = "[ヒント：lookと入力して見てください。 ※半角小文字]";
inline const std::string kTurnRight = "右を向きました。";
inline const std::string kTurnLeft = "左を向きました。";
inline const std::string kForward = "前進しました。";
inline const std::string kTurnBack = "後ろを向きました。";
inline const std::string kBackHint = "[ヒント：backで元の画面に戻ります]";
// Parentheses, not braces: braces would make a string of two characters, code 24 and a blank.
inline const std::string kBlanks24(24, ' ');

inline const std::string kPhonePrompt = "電話番号を入力して下さい。";
inline const std::string kCallOk = "ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ「こちらは、伝言サービスです。４ケタの暗証番号を入力して下さい。」ﾋﾟｰｯ";
inline const std::string kCallFail = "ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ";
inline const std::string kPinOk = "「伝言を再生します。」･･･「絵本(picturebook)を読むな。」ﾌﾟﾂｯ　　　妻の声です。";
inline const std::string kPinFail = "「暗証番号が違います。もう一度、おかけ直し下さい」ﾌﾟﾂｯ";
inline const std::string kPassPrompt = "パスワードを入力して下さい。";
inline const std::string kPassOk = "「パスワードＯＫ」と表示されました。ｶﾞﾁｬｯ　ｶﾞﾀﾝ";
inline const std::string kPassFail = "「パスワードが違います」と表示されました。";
inline const std::string kPcScreen = "「INPUT　Pass」と表示されています。   [ヒント：use pcでパスワード入力できます。]";
inline const std::string kDrawerKey = "中に赤いカギ(red_key)が入っています。      [ヒント：backで元の画面に戻ります]";
inline const std::string kDrawerEmpty = "何も入っていません。 　　　　　　      [ヒント：backで元の画面に戻ります]";
inline const std::string kFoundMoney = "絵本の中に、ヘソクリ(money)がありました！　なんと、１２万７千円もあります。";
inline const std::string kClick = "ガチャッ！";
inline const std::string kShut = "開きません。";

// Item lists as the item list shows them, in slot order.
inline const std::string kNone = "";
// Each name ends in \r\n, the last one too. A partial list keeps this order, whatever was taken
// first.
inline const std::string kAllItems = "red_key\r\nblue_key\r\nyellow_key\r\nknife\r\n";

// The exits read right, left, up, down: the legs turn right to 120 and left to 140, while up is 0
// until "open door" has led to view 111.
inline Step Start() { return Make(Act::kNewGame, "", 0, kHint110, kNone).Scene(110).Exits(120, 140, 0, 130).Wait(0); }

// A leg starts and ends in view 110, so legs can follow one another. `before` is the whole item
// list expected until the take, `after` the whole list from the take on.
inline std::vector<Step> KnifeLeg(Expect before, Expect after) {
    return {
        Key(kKeyRight, kTurnRight, before).Scene(120),
        Type("kick sink", "戸が外れました。ナイフ(knife)が出てきました。", before).Scene(125),
        Type("take knife", "ナイフを取りました。", after).Scene(126).Shows({kKnifeErase}),
        Key(kKeyLeft, kHint110, after).Scene(110),
    };
}

// The key sorts ahead of a knife already held: "knife" becomes "blue_key, knife", so `after` is
// not `before` with a line added at its end.
inline std::vector<Step> BlueKeyLeg(Expect before, Expect after) {
    return {
        Key(kKeyRight, kTurnRight, before).Scene(120),
        Type("open icebox", "冷蔵庫を開けました。", before).Scene(121),
        Type("eat cake", "ガリッ！　中から青いカギ(blue_key)がでてきました。", before).Scene(122),
        Type("take blue_key", "青いカギを取りました。", after).Scene(123).Shows({kBlueKeyErase}),
        Key(kKeyLeft, kHint110, after).Scene(110),
    };
}

// The password prompt is the one step here with Wait(1); the code that answers it brings Wait(0)
// back, and only then is the drawer opened.
inline std::vector<Step> RedKeyLeg(Expect before, Expect after) {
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
inline std::vector<Step> YellowKeyLeg(Expect before, Expect after) {
    // The way back is not the way in reversed: from 210 the player turns to 230, opens the door
    // again from that side (231) and steps forward into 130, then turns round to 110. The knife
    // stays in the list after its use.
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
inline std::vector<Step> AllItems() {
    // Each leg's `after` must be the next leg's `before`, so a change of order means new lists
    // throughout. The knife leg has to come before the yellow key's.
    return Chain({{Start()},
                  KnifeLeg(kNone, "knife\r\n"),
                  BlueKeyLeg("knife\r\n", "blue_key\r\nknife\r\n"),
                  RedKeyLeg("blue_key\r\nknife\r\n", "red_key\r\nblue_key\r\nknife\r\n"),
                  YellowKeyLeg("red_key\r\nblue_key\r\nknife\r\n", kAllItems)});
}

// From view 110 through the sliding door into the western room.
inline std::vector<Step> ToWesternRoom(Expect items) {
    // Ends in view 210, not 110, so none of the item legs above can follow it directly.
    return {
        Type("open door", "ドアを開けました。", items).Scene(111),
        Key(kKeyUp, kForward, items).Scene(210).Exits(220, 240, 0, 230),
    };
}

}  // namespace routes
