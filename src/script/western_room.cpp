// The western room: the window wall, the closet wall, the door wall and
// the mirror wall.
#include "script/scene_ops.h"
#include "script/western_room_pictures.h"

namespace script {

namespace {

// The window wall: clock, television, window with curtain.
void Scene210() {
    // A wall view starts from nothing: the old commands and strokes are cleared before its own are
    // set, so it comes out the same whichever scene led here. Scenes 211, 221, 222, 223 and 231
    // clear nothing and only add to what is already set and drawn.
    ClearCommands();
    // The four walls form a ring: 210, 220, 230, 240 and back to 210. Each wall view names the
    // next wall, the one before, 0, and the wall opposite, so 210 gives 220, 240, 0 and 230. Keep
    // the four calls in step when one changes.
    Exits(220, 240, 0, 230);
    ClearPicture();
    DrawPicture(pictures::WindowWall);
    // The first number is the row's slot, and a later scene that writes the same slot replaces it.
    // The last number is the scene the answer leads to; 0 names none.
    Row(0, "look", QT_TRANSLATE_NOOP("game", "テレビ(tv)，時計(clock)，窓(window)，カーテン(curtain)があります。"), 0);
    Row(1, "look tv", QT_TRANSLATE_NOOP("game", "電源ボタン(button)があります。"), 0);
    // The time has to agree with the picture and its spoken words. WindowWall's hands run from
    // (175,115) to (156,104), 60 degrees left of upright, which is 50 minutes, and to (181,102),
    // 25 degrees right of it, where the hour hand stands at 12:50.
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
    // The face spans x 197 to 273 and y 220 to 300, inside the screen box (183,213)-(283,317), so
    // it can be drawn over scene 210 with nothing erased first.
    DrawPicture(pictures::TvFace);
    Row(1, "look tv", QT_TRANSLATE_NOOP("game", "コマーシャルが映っています。"));
    // Slot 6 held "push button" in scene 210. Replacing that command keeps the set from being
    // switched on a second time.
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
    // The handle goes before the open closet is drawn. Its boxes cover x 425 to 440 and y 260 to
    // 295, across the futon's folds at y 269 and 284, so erasing it afterwards would cut gaps in
    // them.
    DrawPicture(pictures::ClosetHandleErase);
    DrawPicture(pictures::OpenCloset);
    Row(1, "look closet", QT_TRANSLATE_NOOP("game", "枕(pillow)，布団(futon)があります。"));
    Row(3, "look pillow", QT_TRANSLATE_NOOP("game", "何かゴツゴツしています。"));
    Row(4, "look futon", QT_TRANSLATE_NOOP("game", "羽毛です。"));
    Row(6, "take pillow", QT_TRANSLATE_NOOP("game", "昼寝している暇は、ありません。"));
    Row(7, "take futon", QT_TRANSLATE_NOOP("game", "昼寝している暇は、ありません。"));
    Row(8, "move pillow", QT_TRANSLATE_NOOP("game", "枕の下には、何もありません。"));
    Row(9, "move futon", QT_TRANSLATE_NOOP("game", "布団の下には、何もありません。"));
    // The torn pillow is not remembered as such; it is worked out from the yellow key being held.
    // A player who cuts the pillow but leaves without the key finds it whole on the next visit.
    // With the key held, the second row 3 replaces the one above, and slot 5 gets no answer.
    if (Holds(2, "yellow_key")) {
        DrawPicture(pictures::PillowTear);
        Row(3, "look pillow", QT_TRANSLATE_NOOP("game", "引き裂かれています。"));
    } else {
        Answer(5, QT_TRANSLATE_NOOP("game", "枕の中から黄色いカギ(yellow_key)がでてきました。"), 222);
        // The answer in slot 5 is set either way, but its command is given only while the knife is
        // held, so without it "use knife" cannot lead to 222.
        if (Holds(3, "knife")) Command(5, "use knife");
    }
}

// The pillow is slit open: the yellow key lies on the futon.
void Scene222() {
    DrawPicture(pictures::PillowTear);
    DrawPicture(pictures::YellowKey);
    // Takes over slot 3 from "look pillow", as the next row takes slot 5 from "use knife", so the
    // pillow is not cut again from here.
    Row(3, "look yellow_key", QT_TRANSLATE_NOOP("game", "鉄でできています。"));
    Row(5, "take yellow_key", QT_TRANSLATE_NOOP("game", "黄色いカギを取りました。"), 223);
}

// The yellow key is taken.
void Scene223() {
    // The key lies between y 235 and 250, below the pillow's lower edge at 232 and above the
    // futon's front at 254, so erasing its strokes breaks no line of either.
    DrawPicture(pictures::YellowKeyErase);
    // Slot and name must match the Holds check in Scene221, which uses them to show the pillow
    // already torn.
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
    // The rows of scene 230 stay in force, so "move picture" still works with the door open.
    DrawPicture(pictures::WestDoorHandleErase);
    DrawPicture(pictures::WestDoorOpening);
    // Leads out of the room: the Exits calls here name only its own four walls or 0.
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
    // The close-up replaces the whole view, so "back" leads to 240, which sets up its commands,
    // exits and picture afresh.
    Row(4, "back", "", 240);
    ClearPicture();
    DrawPicture(pictures::MirrorLettering);
}

}  // namespace

// A scene number used as a target by the rows or exits above is matched to its function here; give
// a new scene its entry as well.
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

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The western room's window wall and the television.
    {pictures::WindowWall, "wall", QT_TRANSLATE_NOOP("game", "洋室の、窓の壁です。")},
    {pictures::WindowWall, "clock",
     QT_TRANSLATE_NOOP("game", "左上の壁に丸い掛け時計があり、12時50分を指しています。")},
    {pictures::WindowWall, "tv",
     QT_TRANSLATE_NOOP("game", "時計の右下には、二枚扉の台にのった、アンテナ付きのテレビがあります。")},
    {pictures::WindowWall, "tvscreen", QT_TRANSLATE_NOOP("game", "テレビは消えています。")},
    {pictures::WindowWall, "window",
     QT_TRANSLATE_NOOP("game", "右には二枚ガラスの窓があり、その左にカーテンが束ねてあります。")},
    {pictures::TvFace, "tvscreen",
     QT_TRANSLATE_NOOP("game", "テレビの画面に、ツンツン頭の男の人が目を細め、歯を見せてニッと笑う顔が映っています。")},

    // The closet wall: the right panel, the pillow and the key in it.
    {pictures::ClosetWall, "wall", QT_TRANSLATE_NOOP("game", "洋室の、押入の壁です。")},
    {pictures::ClosetWall, "closet", QT_TRANSLATE_NOOP("game", "大きな押入があり、左右二枚のふすまは閉まっています。")},
    {pictures::ClosetHandleErase, "closet", QT_TRANSLATE_NOOP("game", "押入の右のふすまが開いています。")},
    {pictures::OpenCloset, "closet",
     QT_TRANSLATE_NOOP(
         "game", "押入の右のふすまが開いていて、上の段にたたんだ布団、その上に枕があります。下の段は空いています。")},
    {pictures::PillowTear, "pillow", QT_TRANSLATE_NOOP("game", "枕は引き裂かれています。")},
    {pictures::YellowKey, "key", QT_TRANSLATE_NOOP("game", "裂けた枕のそばの布団の上に、カギが一本あります。")},
    {pictures::YellowKeyErase, "key", QT_TRANSLATE_NOOP("game", "布団の上のカギは、もうありません。")},

    // The western room's door wall.
    {pictures::DoorWallWest, "wall", QT_TRANSLATE_NOOP("game", "洋室の、ドアの壁です。")},
    {pictures::DoorWallWest, "picture",
     QT_TRANSLATE_NOOP("game", "左寄りに、額に入った農家の絵が掛かっています。丘の上の家と、一本の木の絵です。")},
    {pictures::DoorWallWest, "door",
     QT_TRANSLATE_NOOP("game", "絵の右下に二枚戸の引き戸があり、左右の戸に取っ手が付いています。")},
    {pictures::WestDoorHandleErase, "door", QT_TRANSLATE_NOOP("game", "引き戸の右の戸が開いています。")},
    {pictures::WestDoorOpening, "door",
     QT_TRANSLATE_NOOP(
         "game", "引き戸の右の戸が開いていて、隣のダイニングキッチンの奥の壁と、横板の並んだ家具の端が見えます。")},

    // The mirror wall and the mirror close up: the lettering as it is seen,
    // written mirror-wise.
    {pictures::MirrorWall, "wall", QT_TRANSLATE_NOOP("game", "洋室の、鏡の壁です。")},
    {pictures::MirrorWall, "mirror",
     QT_TRANSLATE_NOOP("game",
                       "左に細長い棚があり、その右に背の高い姿見が立っています。"
                       "鏡のガラスには光の筋と、口紅の小さな文字のようなものが見えます。")},
    {pictures::MirrorWall, "sofa", QT_TRANSLATE_NOOP("game", "右には、低いソファがあります。")},
    {pictures::MirrorLettering, "mirror",
     QT_TRANSLATE_NOOP("game",
                       "鏡のガラスを間近に見ています。右の端に鏡の縁があり、ガラスに光の筋が何本か走っています。")},
    {pictures::MirrorLettering, "letters",
     QT_TRANSLATE_NOOP("game",
                       "口紅で、角ばった大きな字が横一列に八つ書いてあり、数字の列のようにも見えます。"
                       "左から順に、縦棒の左側に斜めの線が二本付いた、左右が逆の「K」のような字、"
                       "縦棒の下の端から左へ横棒の出た字、縦棒の上と下から左へ横棒が、真ん中からは短い横棒が出た、"
                       "角ばった「3」のような字、短い横棒、「2」、「2」、「6」、「9」です。")},
};

// The room's walls by the views that face them, for telling where the ways
// out of a view lead.
constexpr char kRoomName[] = QT_TRANSLATE_NOOP("game", "洋室");
// Only the four full views are listed, since the exits above lead to no other scene of this room.
// From 210, for example, 220, 240 and 230 read as the closet, mirror and door walls.
const Wall kWalls[] = {
    {210, kRoomName, QT_TRANSLATE_NOOP("game", "窓の壁")},
    {220, kRoomName, QT_TRANSLATE_NOOP("game", "押入の壁")},
    {230, kRoomName, QT_TRANSLATE_NOOP("game", "ドアの壁")},
    {240, kRoomName, QT_TRANSLATE_NOOP("game", "鏡の壁")},
};

const Room kRoom(kScenes, kPictures, kWords, kWalls);

}  // namespace script
