// The western room: the window wall, the closet wall, the door wall and
// the mirror wall.
#include "script/scene_ops.h"
#include "script/western_room_pictures.h"

namespace script {

namespace {

// The window wall: clock, television, window with curtain.
void Scene210() {
    ClearCommands();
    Exits(220, 240, 0, 230);
    ClearPicture();
    DrawPicture(pictures::WindowWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "テレビ(tv)，時計(clock)，窓(window)，カーテン(curtain)があります。"), 0);
    Row(1, "look tv", QT_TRANSLATE_NOOP("game", "電源ボタン(button)があります。"), 0);
    Row(2, "look clock", QT_TRANSLATE_NOOP("game", "12:50です。もうすぐ、「いただきます」が始まります。"), 0);
    Row(3, "look window", QT_TRANSLATE_NOOP("game", "カギがかかっています。"), 0);
    Row(4, "open window", QT_TRANSLATE_NOOP("game", "開きません。"), 0);
    Row(5, "look curtain", QT_TRANSLATE_NOOP("game", "地味な模様です。"), 0);
    Row(6, "push button", QT_TRANSLATE_NOOP("game", "テレビ(tv)がつきました。"), 211);
    Row(7, "move clock", QT_TRANSLATE_NOOP("game", "手がとどきません。"), 0);
    Row(8, "look button", QT_TRANSLATE_NOOP("game", "特に変わったところはありません。"), 0);
    Row(9, "move curtain", QT_TRANSLATE_NOOP("game", "昼間からカーテンを閉めるのですか？"), 0);
    Row(10, "kick window", QT_TRANSLATE_NOOP("game", "ガラスが割れそうなので、やめときましょう。"), 0);
    Row(11, "kick tv", QT_TRANSLATE_NOOP("game", "ブラウン管が割れそうなので、やめときましょう。"), 0);
    Row(12, "move tv", QT_TRANSLATE_NOOP("game", "台車が付いていないので、動きません。"), 0);
}

// The television is on: a commercial.
void Scene211() {
    DrawPicture(pictures::TvFace);
    Row(1, "look tv", QT_TRANSLATE_NOOP("game", "コマーシャルが映っています。"));
    Command(6, "");
}

// The closet wall.
void Scene220() {
    ClearCommands();
    Exits(230, 210, 0, 240);
    ClearPicture();
    DrawPicture(pictures::ClosetWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "押入(closet)があります。"), 0);
    Row(1, "look closet", QT_TRANSLATE_NOOP("game", "開きそうです。"), 0);
    Row(2, "open closet", QT_TRANSLATE_NOOP("game", "開きました。"), 221);
}

// The right-hand closet panel is open: futon and pillow.
void Scene221() {
    DrawPicture(pictures::ClosetHandleErase);
    DrawPicture(pictures::OpenCloset);
    Row(1, "look closet", QT_TRANSLATE_NOOP("game", "枕(pillow)，布団(futon)があります。"));
    Row(3, "look pillow", QT_TRANSLATE_NOOP("game", "何かゴツゴツしています。"));
    Row(4, "look futon", QT_TRANSLATE_NOOP("game", "羽毛です。"));
    Row(6, "take pillow", QT_TRANSLATE_NOOP("game", "昼寝している暇は、ありません。"));
    Row(7, "take futon", QT_TRANSLATE_NOOP("game", "昼寝している暇は、ありません。"));
    Row(8, "move pillow", QT_TRANSLATE_NOOP("game", "枕の下には、何もありません。"));
    Row(9, "move futon", QT_TRANSLATE_NOOP("game", "布団の下には、何もありません。"));
    if (Holds(2, "yellow_key")) {
        DrawPicture(pictures::PillowTear);
        Row(3, "look pillow", QT_TRANSLATE_NOOP("game", "引き裂かれています。"));
    } else {
        Answer(5, QT_TRANSLATE_NOOP("game", "枕の中から黄色いカギ(yellow_key)がでてきました。"), 222);
        if (Holds(3, "knife")) Command(5, "use knife");
    }
}

// The pillow is slit open: the yellow key lies on the futon.
void Scene222() {
    DrawPicture(pictures::PillowTear);
    DrawPicture(pictures::YellowKey);
    Row(3, "look yellow_key", QT_TRANSLATE_NOOP("game", "鉄でできています。"));
    Row(5, "take yellow_key", QT_TRANSLATE_NOOP("game", "黄色いカギを取りました。"), 223);
}

// The yellow key is taken.
void Scene223() {
    DrawPicture(pictures::YellowKeyErase);
    Take(2, "yellow_key");
}

// The door wall: framed picture, sliding door to the dining-kitchen.
void Scene230() {
    ClearCommands();
    Exits(240, 220, 0, 210);
    ClearPicture();
    DrawPicture(pictures::DoorWallWest);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "ドア(door)，絵(picture)があります。"), 0);
    Row(1, "look door", QT_TRANSLATE_NOOP("game", "カギはかかっていません。"), 0);
    Row(2, "look picture", QT_TRANSLATE_NOOP("game", "農家の絵です。のどかな気持ちになります。"), 0);
    Row(3, "open door", QT_TRANSLATE_NOOP("game", "ドアを開けました。"), 231);
    Row(4, "move picture", QT_TRANSLATE_NOOP("game", "金庫(strongbox)を見つけました。"), 232);
    Row(10, "kick door", QT_TRANSLATE_NOOP("game", "ガンッ！ 足が痛いです。"), 0);
    Row(11, "take picture", QT_TRANSLATE_NOOP("game", "はずれません。"), 0);
}

// The right-hand door panel is open.
void Scene231() {
    DrawPicture(pictures::WestDoorHandleErase);
    DrawPicture(pictures::WestDoorOpening);
    advlib::GoFront = 130;
}

// The mirror wall: standing mirror, sofa.
void Scene240() {
    ClearCommands();
    Exits(210, 230, 0, 220);
    ClearPicture();
    DrawPicture(pictures::MirrorWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "鏡(mirror)，ソファ(sofa)があります。"), 0);
    Row(1, "look mirror", QT_TRANSLATE_NOOP("game", "口紅で文字(letter)が書いてあります。"), 0);
    Row(2, "look sofa", QT_TRANSLATE_NOOP("game", "安物のソファです。"), 0);
    Row(3, "look letter",
        QT_TRANSLATE_NOOP("game", "数字が書いてあります。                        [ヒント：backで元の画面に戻ります]"),
        241);
    Row(5, "kick mirror", QT_TRANSLATE_NOOP("game", "割れると危ないので、やめときましょう。"), 0);
    Row(6, "move mirror", QT_TRANSLATE_NOOP("game", "重くて、動きません。"), 0);
    Row(7, "move sofa", QT_TRANSLATE_NOOP("game", "安物のくせに重くて、動きません。"), 0);
}

// The mirror glass close up: lipstick lettering, mirror-written.
void Scene241() {
    ClearCommands();
    Row(4, "back", "", 240);
    ClearPicture();
    DrawPicture(pictures::MirrorLettering);
}

}  // namespace

const advlib::SceneEntry kScenes[] = {
    {210, Scene210}, {211, Scene211}, {220, Scene220}, {221, Scene221}, {222, Scene222},
    {223, Scene223}, {230, Scene230}, {231, Scene231}, {240, Scene240}, {241, Scene241},
};

const picture::NamedPicture kPictures[] = {
    {"WindowWall", pictures::WindowWall},
    {"TvFace", pictures::TvFace},
    {"ClosetWall", pictures::ClosetWall},
    {"ClosetHandleErase", pictures::ClosetHandleErase},
    {"OpenCloset", pictures::OpenCloset},
    {"PillowTear", pictures::PillowTear},
    {"YellowKey", pictures::YellowKey},
    {"YellowKeyErase", pictures::YellowKeyErase},
    {"DoorWallWest", pictures::DoorWallWest},
    {"WestDoorHandleErase", pictures::WestDoorHandleErase},
    {"WestDoorOpening", pictures::WestDoorOpening},
    {"MirrorWall", pictures::MirrorWall},
    {"MirrorLettering", pictures::MirrorLettering},
};

const Room kRoom(kScenes, kPictures);

}  // namespace script
