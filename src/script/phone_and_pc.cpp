// The telephone's message service and the computer that unlocks the desk
// drawer.
#include "script/phone_and_pc_pictures.h"
#include "script/scene_ops.h"

namespace script {

namespace {

// The telephone asks for a number.  The memo's number is accepted with and
// without its hyphen, and so is the old service number.
void Scene131() {
    advlib::AskCode(
        {"814-9002", "8149002", "9933405"}, 132, 130,
        QT_TRANSLATE_NOOP("game", "ﾌﾟﾙﾙ･･･ｶﾞﾁｬｯ「こちらは、伝言サービスです。４ケタの暗証番号を入力して下さい。」ﾋﾟｰｯ"),
        QT_TRANSLATE_NOOP("game", "ﾋﾟﾝﾎﾟﾝﾊﾟﾝﾎﾟｰﾝ･･･「この電話番号は、現在使われておりません。」ﾌﾟﾂｯ"));
}

// The message service asks for the four-digit PIN.
void Scene132() {
    //: The wife's warning is the clue to the money: keep "picturebook" and
    //: the order not to read it.
    advlib::AskCode(
        {"0917", "0917"}, 130, 130,
        QT_TRANSLATE_NOOP("game", "「伝言を再生します。」･･･「絵本(picturebook)を読むな。」ﾌﾟﾂｯ　　　妻の声です。"),
        QT_TRANSLATE_NOOP("game", "「暗証番号が違います。もう一度、おかけ直し下さい」ﾌﾟﾂｯ"));
}

// The computer has started: INPUT PASS on its screen.
void Scene141() {
    DrawPicture(pictures::ScreenText);
    Row(1, "look pc",
        QT_TRANSLATE_NOOP("game", "「INPUT　Pass」と表示されています。   [ヒント：use pcでパスワード入力できます。]"));
    Row(3, "use pc", QT_TRANSLATE_NOOP("game", "パスワードを入力して下さい。"), 142);
}

// The computer asks for the password.
void Scene142() {
    advlib::AskCode({"elk", "ELK"}, 143, 141,
                    QT_TRANSLATE_NOOP("game", "「パスワードＯＫ」と表示されました。ｶﾞﾁｬｯ　ｶﾞﾀﾝ"),
                    QT_TRANSLATE_NOOP("game", "「パスワードが違います」と表示されました。"));
}

// The drawer's lock has sprung open.
void Scene143() {
    Row(4, "look drawer", QT_TRANSLATE_NOOP("game", "ん！　カギが開いています。"));
    Row(5, "open drawer", "", 144);
}

// The open drawer, with the red key unless it is held.
void Scene144() {
    Message(QT_TRANSLATE_NOOP("game", "何も入っていません。 　　　　　　      [ヒント：backで元の画面に戻ります]"));
    ClearCommands();
    ClearPicture();
    DrawPicture(pictures::DeskCloseUp);
    Row(0, "back", "", 140);
    if (!Holds(0, "red_key")) {
        Message(
            QT_TRANSLATE_NOOP("game", "中に赤いカギ(red_key)が入っています。      [ヒント：backで元の画面に戻ります]"));
        DrawPicture(pictures::RedKey);
        Row(1, "look red_key", QT_TRANSLATE_NOOP("game", "鉄でできています。"), 0);
        Row(4, "take red_key", QT_TRANSLATE_NOOP("game", "赤いカギを取りました。"), 145);
    }
}

// The red key is taken.
void Scene145() {
    DrawPicture(pictures::RedKeyErase);
    Take(0, "red_key");
}

}  // namespace

const advlib::SceneEntry kScenes[] = {
    {131, Scene131, advlib::kPrompt},
    {132, Scene132, advlib::kPrompt},
    {141, Scene141},
    {142, Scene142, advlib::kPrompt},
    {143, Scene143},
    {144, Scene144},
    {145, Scene145},
};

const picture::NamedPicture kPictures[] = {
    {"ScreenText", pictures::ScreenText},
    {"DeskCloseUp", pictures::DeskCloseUp},
    {"RedKey", pictures::RedKey},
    {"RedKeyErase", pictures::RedKeyErase},
};

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The computer's screen and the drawer close up.
    {pictures::ScreenText, "screen",
     QT_TRANSLATE_NOOP("game", "パソコンの画面に、「INPUT」、その下に「PASS」と表示されています。")},
    {pictures::DeskCloseUp, "drawer", QT_TRANSLATE_NOOP("game", "開けた引き出しを、間近に上からのぞいています。")},
    {pictures::DeskCloseUp, "inside", QT_TRANSLATE_NOOP("game", "中には何もありません。")},
    {pictures::RedKey, "inside", QT_TRANSLATE_NOOP("game", "中に、カギが一本入っています。")},
    {pictures::RedKeyErase, "inside", QT_TRANSLATE_NOOP("game", "引き出しのカギは無くなり、中は空っぽです。")},
};

const Room kRoom(kScenes, kPictures, kWords);

}  // namespace script
