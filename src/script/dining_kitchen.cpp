// The dining-kitchen: the door wall, the kitchen wall, the entrance wall
// and the desk wall.
#include "script/dining_kitchen_pictures.h"
#include "script/scene_ops.h"

namespace script {

namespace {

// The door wall: sliding door to the western room, wall calendar.
void Scene110() {
    ClearCommands();
    Exits(120, 140, 0, 130);
    ClearPicture();
    DrawPicture(pictures::DoorWall);
    Message(QT_TRANSLATE_NOOP("game", "[ヒント：lookと入力して見てください。 ※半角小文字]"));
    Row(0, "look", QT_TRANSLATE_NOOP("game", "ドア(door)，カレンダー(calender)があります。"), 0);
    Row(1, "look door", QT_TRANSLATE_NOOP("game", "カギはかかっていません。"), 0);
    //: The month and the day, month first, are the voicemail's PIN: name
    //: them in words, not as the four digits.
    Row(2, "look calender", QT_TRANSLATE_NOOP("game", "カレンダーの９月１７日に、印が付いています。妻の誕生日です。"),
        0);
    Row(3, "open door", QT_TRANSLATE_NOOP("game", "ドアを開けました。"), 111);
    Row(4, "move calender", QT_TRANSLATE_NOOP("game", "カレンダーの裏には、何もありません。"), 0);
    Row(5, "kick door", QT_TRANSLATE_NOOP("game", "ガンッ！ 足が痛いです。"), 0);
    Row(6, "move door", QT_TRANSLATE_NOOP("game", "ドアを開ける場合は、move じゃなくて、open です。"), 0);
    Row(7, "take calender", QT_TRANSLATE_NOOP("game", "釘でとめられているので、取れません。"), 0);
}

// The left leaf slides away: the western room through the opening.
void Scene111() {
    DrawPicture(pictures::DoorHandleErase);
    DrawPicture(pictures::DoorOpening);
    advlib::GoFront = 210;
}

// The kitchen wall: refrigerator, cooker, sink cabinets.
void Scene120() {
    ClearCommands();
    Exits(130, 110, 0, 140);
    ClearPicture();
    DrawPicture(pictures::KitchenWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "流し(sink)，冷蔵庫(icebox)があります。"), 0);
    Row(1, "look sink", QT_TRANSLATE_NOOP("game", "きれいに掃除されています。"), 0);
    Row(2, "look icebox", QT_TRANSLATE_NOOP("game", "ウイーンと鳴っています。"), 0);
    Row(3, "open icebox", QT_TRANSLATE_NOOP("game", "冷蔵庫を開けました。"), 121);
    Row(10, "move icebox", QT_TRANSLATE_NOOP("game", "うーん．．． 重くて動きません。"), 0);
    Row(11, "move sink", QT_TRANSLATE_NOOP("game", "．．． 絶対に無理です！"), 0);
    Row(12, "kick icebox", QT_TRANSLATE_NOOP("game", "ガンッ！ 足をくじきそうになりました。"), 0);
    if (!Holds(3, "knife")) {
        DrawPicture(pictures::SinkHandle);
        Row(5, "open sink", QT_TRANSLATE_NOOP("game", "中で何かが引っかかっているので開きません。"), 0);
        Row(6, "kick sink", QT_TRANSLATE_NOOP("game", "戸が外れました。ナイフ(knife)が出てきました。"), 125);
    } else {
        DrawPicture(pictures::SinkDoorOnFloor);
        Row(1, "look sink", QT_TRANSLATE_NOOP("game", "戸が外れています。"), 0);
    }
}

// The refrigerator's lower door swings open.
void Scene121() {
    DrawPicture(pictures::IceboxDoorErase);
    DrawPicture(pictures::OpenIcebox);
    if (!Holds(1, "blue_key")) {
        DrawPicture(pictures::Cake);
        Row(2, "look icebox", QT_TRANSLATE_NOOP("game", "チーズケーキ(cake)があります。妻の大好物です。"));
        Row(3, "look cake", QT_TRANSLATE_NOOP("game", "おいしそうです。"), 0);
        Row(4, "eat cake", QT_TRANSLATE_NOOP("game", "ガリッ！　中から青いカギ(blue_key)がでてきました。"), 122);
    } else {
        Row(2, "look icebox", QT_TRANSLATE_NOOP("game", "空っぽです。"));
    }
}

// The cake is eaten: a key lies where it stood.
void Scene122() {
    DrawPicture(pictures::CakeErase);
    DrawPicture(pictures::BlueKeyOnShelf);
    Row(3, "look blue_key", QT_TRANSLATE_NOOP("game", "鉄でできています。"));
    Row(4, "take blue_key", QT_TRANSLATE_NOOP("game", "青いカギを取りました。"), 123);
    Row(2, "look icebox", QT_TRANSLATE_NOOP("game", "空っぽです。"));
}

// The blue key is taken.
void Scene123() {
    DrawPicture(pictures::BlueKeyErase);
    Take(1, "blue_key");
}

// The sink door is kicked off: the knife lies beside it.
void Scene125() {
    DrawPicture(pictures::SinkHandleErase);
    DrawPicture(pictures::SinkDoorOnFloor);
    DrawPicture(pictures::Knife);
    Row(6, "take knife", QT_TRANSLATE_NOOP("game", "ナイフを取りました。"), 126);
    Row(7, "look knife", QT_TRANSLATE_NOOP("game", "果物ナイフです。よく切れそうです。"));
    Row(1, "look sink", QT_TRANSLATE_NOOP("game", "戸が外れています。"));
}

// The knife is taken.
void Scene126() {
    DrawPicture(pictures::KnifeErase);
    Take(3, "knife");
}

// The entrance wall: front door, bookcase, telephone.
void Scene130() {
    ClearCommands();
    Exits(140, 120, 0, 110);
    ClearPicture();
    DrawPicture(pictures::EntranceWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "本棚(bookcase)，電話(telephone)，ドア(door)があります。"), 0);
    Row(1, "look bookcase", QT_TRANSLATE_NOOP("game", "本が、いっぱいあります。"), 0);
    Row(2, "look telephone", QT_TRANSLATE_NOOP("game", "コードレスです。"), 0);
    Row(3, "use telephone", QT_TRANSLATE_NOOP("game", "電話番号を入力して下さい。"), 131);
    Row(4, "read picturebook",
        QT_TRANSLATE_NOOP("game", "絵本の中に、ヘソクリ(money)がありました！　なんと、１２万７千円もあります。"), 139);
    Row(5, "look door", QT_TRANSLATE_NOOP("game", "玄関のドアです。カギは、開いています。"), 0);
    Row(6, "open door", QT_TRANSLATE_NOOP("game", "あきらめて、外に出るのですか？"), 0);
    Row(7, "look picturebook", QT_TRANSLATE_NOOP("game", "コッペパンマンの絵本があります。"), 0);
    Row(8, "move telephone", QT_TRANSLATE_NOOP("game", "電話の下には、何もありません。"), 0);
    Row(9, "move bookcase", QT_TRANSLATE_NOOP("game", "本がいっぱい詰まっているので、動かせません。"), 0);
    Row(10, "kick door", QT_TRANSLATE_NOOP("game", "近所迷惑なので、やめときましょう。"), 0);
}

// The desk wall: computer on a desk with a drawer pedestal.
void Scene140() {
    ClearCommands();
    Exits(110, 130, 0, 120);
    ClearPicture();
    DrawPicture(pictures::DeskWall);
    Row(0, "look", QT_TRANSLATE_NOOP("game", "パソコン(pc)，机(desk)があります。"), 0);
    Row(1, "look pc", QT_TRANSLATE_NOOP("game", "電源ボタン(button)があります。"), 0);
    Row(2, "look desk", QT_TRANSLATE_NOOP("game", "引き出し(drawer)があります。"), 0);
    Row(3, "push button", QT_TRANSLATE_NOOP("game", "パソコンが動きました。"), 141);
    Row(4, "look drawer", QT_TRANSLATE_NOOP("game", "カギが、かかっています。"), 0);
    Row(5, "open drawer", QT_TRANSLATE_NOOP("game", "開きません。"), 0);
    Row(6, "look button", QT_TRANSLATE_NOOP("game", "特に変わったところはありません。"), 0);
    Row(7, "move desk", QT_TRANSLATE_NOOP("game", "重くて、動かせません。"), 0);
    Row(8, "move pc", QT_TRANSLATE_NOOP("game", "何も見つかりません。"), 0);
    Row(9, "kick desk", QT_TRANSLATE_NOOP("game", "ガンッ！ クーッ．．． 机のカドで、小指を打ちました。"), 0);
}

}  // namespace

const advlib::SceneEntry kScenes[] = {
    {110, Scene110}, {111, Scene111}, {120, Scene120}, {121, Scene121}, {122, Scene122},
    {123, Scene123}, {125, Scene125}, {126, Scene126}, {130, Scene130}, {140, Scene140},
};

const picture::NamedPicture kPictures[] = {
    {"DoorWall", pictures::DoorWall},
    {"DoorHandleErase", pictures::DoorHandleErase},
    {"DoorOpening", pictures::DoorOpening},
    {"KitchenWall", pictures::KitchenWall},
    {"SinkHandle", pictures::SinkHandle},
    {"SinkHandleErase", pictures::SinkHandleErase},
    {"SinkDoorOnFloor", pictures::SinkDoorOnFloor},
    {"Knife", pictures::Knife},
    {"KnifeErase", pictures::KnifeErase},
    {"IceboxDoorErase", pictures::IceboxDoorErase},
    {"OpenIcebox", pictures::OpenIcebox},
    {"Cake", pictures::Cake},
    {"CakeErase", pictures::CakeErase},
    {"BlueKeyOnShelf", pictures::BlueKeyOnShelf},
    {"BlueKeyErase", pictures::BlueKeyErase},
    {"EntranceWall", pictures::EntranceWall},
    {"DeskWall", pictures::DeskWall},
};

// The words of its pictures, part by part (see script::Words).
const Words kWords[] = {
    // The dining-kitchen's door wall; the left leaf slides open.
    {pictures::DoorWall, "wall", QT_TRANSLATE_NOOP("game", "ダイニングキッチンの、ドアの壁です。")},
    {pictures::DoorWall, "door",
     QT_TRANSLATE_NOOP("game", "正面に二枚戸の引き戸があり、左右の戸に取っ手が付いています。")},
    {pictures::DoorWall, "calendar",
     QT_TRANSLATE_NOOP("game",
                       "その右にカレンダーが掛かっていて、丘と太陽の絵の下に、四角で囲んだ日付「17」があります。")},
    {pictures::DoorHandleErase, "door", QT_TRANSLATE_NOOP("game", "引き戸の左の戸が開いています。")},
    {pictures::DoorOpening, "door",
     QT_TRANSLATE_NOOP("game", "引き戸の左の戸が開いていて、隣の洋室の壁の時計と、台にのったテレビが見えます。")},

    // The kitchen wall, the sink cabinet's loose door and the knife behind it.
    {pictures::KitchenWall, "wall", QT_TRANSLATE_NOOP("game", "ダイニングキッチンの、台所の壁です。")},
    {pictures::KitchenWall, "icebox", QT_TRANSLATE_NOOP("game", "左寄りに、上下に扉のある冷蔵庫があります。")},
    {pictures::KitchenWall, "cooker",
     QT_TRANSLATE_NOOP("game",
                       "その右の流し台には、ガスコンロと、蛇口の付いた流しがあります。"
                       "コンロの上には換気扇のフード、右上には窓があります。")},
    {pictures::KitchenWall, "sink", QT_TRANSLATE_NOOP("game", "流し台の下は、四枚の戸の戸棚です。")},
    {pictures::SinkHandle, "sinkdoor", QT_TRANSLATE_NOOP("game", "戸はどれも閉まっています。")},
    {pictures::SinkHandleErase, "sinkdoor", QT_TRANSLATE_NOOP("game", "流し台の左から二枚目の戸が外れています。")},
    {pictures::SinkDoorOnFloor, "sinkdoor",
     QT_TRANSLATE_NOOP("game", "流し台の左から二枚目の戸が外れて、床に落ちています。")},
    {pictures::Knife, "knife", QT_TRANSLATE_NOOP("game", "外れた戸のそばの床に、ナイフがあります。")},
    {pictures::KnifeErase, "knife", QT_TRANSLATE_NOOP("game", "床のナイフは、もうありません。")},

    // The refrigerator's lower door, the cake and the key in it.
    {pictures::IceboxDoorErase, "icebox", QT_TRANSLATE_NOOP("game", "冷蔵庫の下の扉が開いています。")},
    {pictures::OpenIcebox, "icebox",
     QT_TRANSLATE_NOOP("game", "冷蔵庫の下の扉が開いていて、中の棚と野菜室、扉の内側のポケットが見えます。")},
    {pictures::OpenIcebox, "shelf", QT_TRANSLATE_NOOP("game", "冷蔵庫の棚は空っぽです。")},
    {pictures::Cake, "shelf", QT_TRANSLATE_NOOP("game", "冷蔵庫の真ん中の棚に、お皿にのったケーキがあります。")},
    {pictures::CakeErase, "shelf", QT_TRANSLATE_NOOP("game", "冷蔵庫のケーキは無くなりました。")},
    {pictures::BlueKeyOnShelf, "key", QT_TRANSLATE_NOOP("game", "ケーキのあった棚に、カギが一本あります。")},
    {pictures::BlueKeyErase, "shelf", QT_TRANSLATE_NOOP("game", "冷蔵庫の棚は空っぽです。")},
    {pictures::BlueKeyErase, "key", ""},

    // The entrance wall.
    {pictures::EntranceWall, "wall", QT_TRANSLATE_NOOP("game", "ダイニングキッチンの、玄関の壁です。")},
    {pictures::EntranceWall, "door",
     QT_TRANSLATE_NOOP("game", "左の奥まった所に、ノブとのぞき穴と郵便受けの付いた玄関のドアがあります。")},
    {pictures::EntranceWall, "bookcase",
     QT_TRANSLATE_NOOP("game", "右に低い本棚があり、上下二段に本が並んでいて、上の段の一冊は斜めに傾いています。")},
    {pictures::EntranceWall, "telephone",
     QT_TRANSLATE_NOOP("game", "本棚の上に、アンテナの付いたコードレス電話が立っています。")},

    // The desk wall: the computer, its dark screen and the drawers.
    {pictures::DeskWall, "wall", QT_TRANSLATE_NOOP("game", "ダイニングキッチンの、机の壁です。")},
    {pictures::DeskWall, "pc", QT_TRANSLATE_NOOP("game", "机の上に、パソコンとマウスがあります。")},
    {pictures::DeskWall, "screen", QT_TRANSLATE_NOOP("game", "パソコンの画面は真っ暗です。")},
    {pictures::DeskWall, "drawers", QT_TRANSLATE_NOOP("game", "机の右側には、三段の引き出しがあります。")},
};

// The room's walls by the views that face them, for telling where the ways
// out of a view lead.
constexpr char kRoomName[] = QT_TRANSLATE_NOOP("game", "ダイニングキッチン");
const Wall kWalls[] = {
    {110, kRoomName, QT_TRANSLATE_NOOP("game", "ドアの壁")},
    {120, kRoomName, QT_TRANSLATE_NOOP("game", "台所の壁")},
    {130, kRoomName, QT_TRANSLATE_NOOP("game", "玄関の壁")},
    {140, kRoomName, QT_TRANSLATE_NOOP("game", "机の壁")},
};

const Room kRoom(kScenes, kPictures, kWords, kWalls);

}  // namespace script
