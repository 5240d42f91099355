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
    Row(0, "look", "テレビ(tv)，時計(clock)，窓(window)，カーテン(curtain)があります。", 0);
    Row(1, "look tv", "電源ボタン(button)があります。", 0);
    Row(2, "look clock", "12:50です。もうすぐ、「いただきます」が始まります。", 0);
    Row(3, "look window", "カギがかかっています。", 0);
    Row(4, "open window", "開きません。", 0);
    Row(5, "look curtain", "地味な模様です。", 0);
    Row(6, "push button", "テレビ(tv)がつきました。", 211);
    Row(7, "move clock", "手がとどきません。", 0);
    Row(8, "look button", "特に変わったところはありません。", 0);
    Row(9, "move curtain", "昼間からカーテンを閉めるのですか？", 0);
    Row(10, "kick window", "ガラスが割れそうなので、やめときましょう。", 0);
    Row(11, "kick tv", "ブラウン管が割れそうなので、やめときましょう。", 0);
    Row(12, "move tv", "台車が付いていないので、動きません。", 0);
}

// The television is on: a commercial.
void Scene211() {
    DrawPicture(pictures::TvFace);
    Row(1, "look tv", "コマーシャルが映っています。");
    Command(6, "");
}

// The closet wall.
void Scene220() {
    ClearCommands();
    Exits(230, 210, 0, 240);
    ClearPicture();
    DrawPicture(pictures::ClosetWall);
    Row(0, "look", "押入(closet)があります。", 0);
    Row(1, "look closet", "開きそうです。", 0);
    Row(2, "open closet", "開きました。", 221);
}

// The right-hand closet panel is open: futon and pillow.
void Scene221() {
    DrawPicture(pictures::ClosetHandleErase);
    DrawPicture(pictures::OpenCloset);
    Row(1, "look closet", "枕(pillow)，布団(futon)があります。");
    Row(3, "look pillow", "何かゴツゴツしています。");
    Row(4, "look futon", "羽毛です。");
    Row(6, "take pillow", "昼寝している暇は、ありません。");
    Row(7, "take futon", "昼寝している暇は、ありません。");
    Row(8, "move pillow", "枕の下には、何もありません。");
    Row(9, "move futon", "布団の下には、何もありません。");
    if (Holds(2, "yellow_key")) {
        DrawPicture(pictures::PillowTear);
        Row(3, "look pillow", "引き裂かれています。");
    } else {
        Answer(5, "枕の中から黄色いカギ(yellow_key)がでてきました。", 222);
        if (Holds(3, "knife")) Command(5, "use knife");
    }
}

// The pillow is slit open: the yellow key lies on the futon.
void Scene222() {
    DrawPicture(pictures::PillowTear);
    DrawPicture(pictures::YellowKey);
    Row(3, "look yellow_key", "鉄でできています。");
    Row(5, "take yellow_key", "黄色いカギを取りました。", 223);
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
    Row(0, "look", "ドア(door)，絵(picture)があります。", 0);
    Row(1, "look door", "カギはかかっていません。", 0);
    Row(2, "look picture", "農家の絵です。のどかな気持ちになります。", 0);
    Row(3, "open door", "ドアを開けました。", 231);
    Row(4, "move picture", "金庫(strongbox)を見つけました。", 232);
    Row(10, "kick door", "ガンッ！ 足が痛いです。", 0);
    Row(11, "take picture", "はずれません。", 0);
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
    Row(0, "look", "鏡(mirror)，ソファ(sofa)があります。", 0);
    Row(1, "look mirror", "口紅で文字(letter)が書いてあります。", 0);
    Row(2, "look sofa", "安物のソファです。", 0);
    Row(3, "look letter", "数字が書いてあります。                        [ヒント：backで元の画面に戻ります]", 241);
    Row(5, "kick mirror", "割れると危ないので、やめときましょう。", 0);
    Row(6, "move mirror", "重くて、動きません。", 0);
    Row(7, "move sofa", "安物のくせに重くて、動きません。", 0);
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
