// The strongbox behind the framed picture of the western room's door wall.
#include "script/scene_ops.h"
#include "script/strongbox_pictures.h"

namespace script {

namespace {

// The picture is pushed aside: the strongbox shows where it hung.
void Scene232() {
    DrawPicture(pictures::FrameErase);
    DrawPicture(pictures::FrameMoved);
    DrawPicture(pictures::Strongbox);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "ドア(door)，絵(picture)，金庫(strongbox)があります。"));
    Row(5, "look strongbox",
        QT_TRANSLATE_NOOP("game", "カギ穴が３つあります。                        [ヒント：backで元の画面に戻ります]"),
        233);
    Row(6, "open strongbox", QT_TRANSLATE_NOOP("game", "開きません。"));
}

// The front of the strongbox: dial and three keyholes.
void Scene233() {
    advlib::KeyCount = 0;
    ClearCommands();
    ClearPicture();
    DrawPicture(pictures::StrongboxFront);
    Row(0, "back", "", 230);
    Row(1, "look", QT_TRANSLATE_NOOP("game", "金庫(strongbox)があります。"), 0);
    Row(2, "look strongbox", QT_TRANSLATE_NOOP("game", "カギ穴が３つあります。"), 0);
    Row(3, "open strongbox", "", 237);
    Answer(4, QT_TRANSLATE_NOOP("game", "ガチャッ！"), 234);
    if (Holds(0, "red_key")) Command(4, "use red_key");
    Answer(5, QT_TRANSLATE_NOOP("game", "ガチャッ！"), 235);
    if (Holds(1, "blue_key")) Command(5, "use blue_key");
    Answer(6, QT_TRANSLATE_NOOP("game", "ガチャッ！"), 236);
    if (Holds(2, "yellow_key")) Command(6, "use yellow_key");
}

// A key in the left keyhole.
void Scene234() {
    DrawPicture(pictures::RedKeyTurned);
    advlib::KeyUseEnding(4);
}

// A key in the middle keyhole.
void Scene235() {
    DrawPicture(pictures::BlueKeyTurned);
    advlib::KeyUseEnding(5);
}

// A key in the right keyhole.
void Scene236() {
    DrawPicture(pictures::YellowKeyTurned);
    advlib::KeyUseEnding(6);
}

// Opening the strongbox: only with all three keys turned.
void Scene237() {
    if (advlib::KeyCount < 3) {
        Message(QT_TRANSLATE_NOOP("game", "開きません。"));
        return;
    }
    Message(QT_TRANSLATE_NOOP("game", "金庫を開けました。"));
    ClearPicture();
    DrawPicture(pictures::StrongboxOpen);
    Row(1, "look", QT_TRANSLATE_NOOP("game", "メモ(memo)があります。"));
    Row(3, "look memo", QT_TRANSLATE_NOOP("game", "数字かな？"), 0);
}

}  // namespace

const advlib::SceneEntry kScenes[] = {
    {232, Scene232},
    {233, Scene233},
    {234, Scene234, advlib::kOnce},
    {235, Scene235, advlib::kOnce},
    {236, Scene236, advlib::kOnce},
    {237, Scene237},
};

const picture::NamedPicture kPictures[] = {
    {"FrameErase", pictures::FrameErase},
    {"FrameMoved", pictures::FrameMoved},
    {"Strongbox", pictures::Strongbox},
    {"StrongboxFront", pictures::StrongboxFront},
    {"RedKeyTurned", pictures::RedKeyTurned},
    {"BlueKeyTurned", pictures::BlueKeyTurned},
    {"YellowKeyTurned", pictures::YellowKeyTurned},
    {"StrongboxOpen", pictures::StrongboxOpen},
};

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The strongbox behind the door wall's picture.
    {pictures::FrameErase, "picture", QT_TRANSLATE_NOOP("game", "絵は元の場所にありません。")},
    {pictures::FrameMoved, "picture", QT_TRANSLATE_NOOP("game", "額に入った農家の絵が、右にずらしてあります。")},
    {pictures::Strongbox, "strongbox", QT_TRANSLATE_NOOP("game", "絵のあった所の壁に、小さな金庫が見えます。")},
    {pictures::StrongboxFront, "strongbox",
     QT_TRANSLATE_NOOP("game",
                       "金庫を間近に見ています。扉の真ん中にダイヤル、左に取っ手、下に三つのカギ穴が並んでいます。")},
    {pictures::RedKeyTurned, "key1", QT_TRANSLATE_NOOP("game", "左のカギ穴に、カギが差してあります。")},
    {pictures::BlueKeyTurned, "key2", QT_TRANSLATE_NOOP("game", "真ん中のカギ穴に、カギが差してあります。")},
    {pictures::YellowKeyTurned, "key3", QT_TRANSLATE_NOOP("game", "右のカギ穴に、カギが差してあります。")},
    {pictures::StrongboxOpen, "strongbox",
     QT_TRANSLATE_NOOP("game", "金庫の扉が右に開いていて、中の底にメモが一枚あります。")},
    {pictures::StrongboxOpen, "memo",
     QT_TRANSLATE_NOOP("game", "メモには、線で描いた数字で「814-9002」と書いてあります。")},
};

const Room kRoom(kScenes, kPictures, kWords);

}  // namespace script
