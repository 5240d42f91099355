#include "script/descriptions.h"

#include <algorithm>
#include <string_view>

#include "script/dining_kitchen_pictures.h"
#include "script/ending_pictures.h"
#include "script/phone_and_pc_pictures.h"
#include "script/strongbox_pictures.h"
#include "script/title_pictures.h"
#include "script/western_room_pictures.h"

namespace script {

namespace {

// One part of a view in words.  A view is the list of its parts in the order
// they were drawn; a later picture string that names a part already there
// puts its words in that part's place (the door that opens, the cake that is
// eaten), and empty words take the part away.
struct Words {
    const char* picture;
    const char* part;
    const char* words;
};

const Words kWords[] = {
    // The title screen: the three strings of lettering read as one name.
    {pictures::Title1, "title", "タイトル画面です。中抜きの大きな文字で「Divu」と書かれています。"},
    {pictures::Title2, "title", "タイトル画面です。中抜きの大きな文字で「Divudov」と書かれています。"},
    {pictures::Title3, "title",
     "タイトル画面です。中抜きの大きな文字で「Divudovud」と書かれ、その上に煙突のある小さな家の絵があります。"},

    // The dining-kitchen's door wall; the left leaf slides open.
    {pictures::DoorWall, "wall", "ダイニングキッチンの、ドアの壁です。"},
    {pictures::DoorWall, "door", "正面に二枚戸の引き戸があり、左右の戸に取っ手が付いています。"},
    {pictures::DoorWall, "calendar",
     "その右にカレンダーが掛かっていて、丘と太陽の絵の下に、四角で囲んだ日付「17」があります。"},
    {pictures::DoorHandleErase, "door", "引き戸の左の戸が開いています。"},
    {pictures::DoorOpening, "door", "引き戸の左の戸が開いていて、隣の洋室の壁の時計と、台にのったテレビが見えます。"},

    // The kitchen wall, the sink cabinet's loose door and the knife behind it.
    {pictures::KitchenWall, "wall", "ダイニングキッチンの、台所の壁です。"},
    {pictures::KitchenWall, "icebox", "左寄りに、上下に扉のある冷蔵庫があります。"},
    {pictures::KitchenWall, "cooker",
     "その右の流し台には、ガスコンロと、蛇口の付いた流しがあります。"
     "コンロの上には換気扇のフード、右上には窓があります。"},
    {pictures::KitchenWall, "sink", "流し台の下は、四枚の戸の戸棚です。"},
    {pictures::SinkHandle, "sinkdoor", "戸はどれも閉まっています。"},
    {pictures::SinkHandleErase, "sinkdoor", "流し台の左から二枚目の戸が外れています。"},
    {pictures::SinkDoorOnFloor, "sinkdoor", "流し台の左から二枚目の戸が外れて、床に落ちています。"},
    {pictures::Knife, "knife", "外れた戸のそばの床に、ナイフがあります。"},
    {pictures::KnifeErase, "knife", "床のナイフは、もうありません。"},

    // The refrigerator's lower door, the cake and the key in it.
    {pictures::IceboxDoorErase, "icebox", "冷蔵庫の下の扉が開いています。"},
    {pictures::OpenIcebox, "icebox", "冷蔵庫の下の扉が開いていて、中の棚と野菜室、扉の内側のポケットが見えます。"},
    {pictures::OpenIcebox, "shelf", "冷蔵庫の棚は空っぽです。"},
    {pictures::Cake, "shelf", "冷蔵庫の真ん中の棚に、お皿にのったケーキがあります。"},
    {pictures::CakeErase, "shelf", "冷蔵庫のケーキは無くなりました。"},
    {pictures::BlueKeyOnShelf, "key", "ケーキのあった棚に、カギが一本あります。"},
    {pictures::BlueKeyErase, "shelf", "冷蔵庫の棚は空っぽです。"},
    {pictures::BlueKeyErase, "key", ""},

    // The entrance wall.
    {pictures::EntranceWall, "wall", "ダイニングキッチンの、玄関の壁です。"},
    {pictures::EntranceWall, "door", "左の奥まった所に、ノブとのぞき穴と郵便受けの付いた玄関のドアがあります。"},
    {pictures::EntranceWall, "bookcase",
     "右に低い本棚があり、上下二段に本が並んでいて、上の段の一冊は斜めに傾いています。"},
    {pictures::EntranceWall, "telephone", "本棚の上に、アンテナの付いたコードレス電話が立っています。"},

    // The desk wall: the computer's screen and the drawer.
    {pictures::DeskWall, "wall", "ダイニングキッチンの、机の壁です。"},
    {pictures::DeskWall, "pc", "机の上に、パソコンとマウスがあります。"},
    {pictures::DeskWall, "screen", "パソコンの画面は真っ暗です。"},
    {pictures::DeskWall, "drawers", "机の右側には、三段の引き出しがあります。"},
    {pictures::ScreenText, "screen", "パソコンの画面に、「INPUT」、その下に「PASS」と表示されています。"},
    {pictures::DeskCloseUp, "drawer", "開けた引き出しを、間近に上からのぞいています。"},
    {pictures::DeskCloseUp, "inside", "中には何もありません。"},
    {pictures::RedKey, "inside", "中に、カギが一本入っています。"},
    {pictures::RedKeyErase, "inside", "引き出しのカギは無くなり、中は空っぽです。"},

    // The western room's window wall and the television.
    {pictures::WindowWall, "wall", "洋室の、窓の壁です。"},
    {pictures::WindowWall, "clock", "左上の壁に丸い掛け時計があり、12時50分を指しています。"},
    {pictures::WindowWall, "tv", "時計の右下には、二枚扉の台にのった、アンテナ付きのテレビがあります。"},
    {pictures::WindowWall, "tvscreen", "テレビは消えています。"},
    {pictures::WindowWall, "window", "右には二枚ガラスの窓があり、その左にカーテンが束ねてあります。"},
    {pictures::TvFace, "tvscreen",
     "テレビの画面に、ツンツン頭の男の人が目を細め、歯を見せてニッと笑う顔が映っています。"},

    // The closet wall: the right panel, the pillow and the key in it.
    {pictures::ClosetWall, "wall", "洋室の、押入の壁です。"},
    {pictures::ClosetWall, "closet", "大きな押入があり、左右二枚のふすまは閉まっています。"},
    {pictures::ClosetHandleErase, "closet", "押入の右のふすまが開いています。"},
    {pictures::OpenCloset, "closet",
     "押入の右のふすまが開いていて、上の段にたたんだ布団、その上に枕があります。下の段は空いています。"},
    {pictures::PillowTear, "pillow", "枕は引き裂かれています。"},
    {pictures::YellowKey, "key", "裂けた枕のそばの布団の上に、カギが一本あります。"},
    {pictures::YellowKeyErase, "key", "布団の上のカギは、もうありません。"},

    // The western room's door wall, and the strongbox behind its picture.
    {pictures::DoorWallWest, "wall", "洋室の、ドアの壁です。"},
    {pictures::DoorWallWest, "picture",
     "左寄りに、額に入った農家の絵が掛かっています。丘の上の家と、一本の木の絵です。"},
    {pictures::DoorWallWest, "door", "その右下に二枚戸の引き戸があり、左右の戸に取っ手が付いています。"},
    {pictures::WestDoorHandleErase, "door", "引き戸の右の戸が開いています。"},
    {pictures::WestDoorOpening, "door",
     "引き戸の右の戸が開いていて、隣のダイニングキッチンの奥の壁と、横板の並んだ家具の端が見えます。"},
    {pictures::FrameErase, "picture", "絵は元の場所にありません。"},
    {pictures::FrameMoved, "picture", "額に入った農家の絵が、右にずらしてあります。"},
    {pictures::Strongbox, "strongbox", "絵のあった所の壁に、小さな金庫が見えます。"},
    {pictures::StrongboxFront, "strongbox",
     "金庫を間近に見ています。扉の真ん中にダイヤル、左に取っ手、下に三つのカギ穴が並んでいます。"},
    {pictures::RedKeyTurned, "key1", "左のカギ穴に、カギが差してあります。"},
    {pictures::BlueKeyTurned, "key2", "真ん中のカギ穴に、カギが差してあります。"},
    {pictures::YellowKeyTurned, "key3", "右のカギ穴に、カギが差してあります。"},
    {pictures::StrongboxOpen, "strongbox", "金庫の扉が右に開いていて、中の底にメモが一枚あります。"},
    {pictures::StrongboxOpen, "memo", "メモには、線で描いた数字で「814-9002」と書いてあります。"},

    // The mirror wall and the mirror close up: the lettering as it is seen,
    // written mirror-wise.
    {pictures::MirrorWall, "wall", "洋室の、鏡の壁です。"},
    {pictures::MirrorWall, "mirror",
     "左に細長い棚があり、その右に背の高い姿見が立っています。"
     "鏡のガラスには光の筋と、口紅の小さな文字のようなものが見えます。"},
    {pictures::MirrorWall, "sofa", "右には、低いソファがあります。"},
    {pictures::MirrorLettering, "mirror",
     "鏡のガラスを間近に見ています。右の端に鏡の縁があり、ガラスに光の筋が何本か走っています。"},
    {pictures::MirrorLettering, "letters",
     "口紅で、角ばった大きな字が横一列に八つ書いてあり、数字の列のようにも見えます。"
     "左から順に、縦棒の左側に斜めの線が二本付いた、左右が逆の「K」のような字、"
     "縦棒の下の端から左へ横棒の出た字、縦棒の上と下から左へ横棒が、真ん中からは短い横棒が出た、"
     "角ばった「3」のような字、短い横棒、「2」、「2」、「6」、「9」です。"},

    // The picture book and the last screen.
    {pictures::PictureBook, "book",
     "開いた絵本です。左のページでは、丸い顔に丸いほっぺと鼻の、パンのヒーローが片手を上げて笑っています。"
     "右のページには、帯で束ねたお札の束があり、「¥」の印が付いています。"},
    {pictures::Fin, "fin", "筆記体で大きく「Fin」と書かれています。"},
};

// What an empty picture area shows.
constexpr char kNoPicture[] = "絵はありません。";

// The screen reader's own answers.
constexpr char kNoWay[] = "そちらへは行けません。";
constexpr char kNoEarlierTurn[] = "これより前は、ありません。";
constexpr char kNoLaterTurn[] = "これより後は、ありません。";

// The eight walls by the scene codes of their views, and the rooms by the
// hundreds of the codes.
struct Wall {
    int scene;
    const char* name;
};
constexpr Wall kWalls[] = {
    {110, "ドアの壁"}, {120, "台所の壁"}, {130, "玄関の壁"}, {140, "机の壁"},
    {210, "窓の壁"},   {220, "押入の壁"}, {230, "ドアの壁"}, {240, "鏡の壁"},
};
const char* WallOf(int scene) {
    for (const Wall& wall : kWalls) {
        if (wall.scene == scene) return wall.name;
    }
    return nullptr;
}
const char* RoomOf(int scene) { return scene / 100 == 1 ? "ダイニングキッチン" : "洋室"; }

void Put(std::vector<ViewPart>& view, const Words& words) {
    const auto at =
        std::find_if(view.begin(), view.end(), [&](const ViewPart& part) { return part.name == words.part; });
    if (at == view.end()) {
        if (*words.words != '\0') view.push_back({words.part, words.words});
    } else if (*words.words == '\0') {
        view.erase(at);
    } else {
        at->words = words.words;
    }
}

}  // namespace

std::vector<ViewPart> DescribeParts(const std::vector<std::string>& drawings) {
    std::vector<ViewPart> view;
    for (const std::string& drawing : drawings) {
        for (const Words& words : kWords) {
            if (drawing == words.picture) Put(view, words);
        }
    }
    return view;
}

std::string DescribeView(const std::vector<std::string>& drawings) {
    if (drawings.empty()) return kNoPicture;
    std::string text;
    for (const ViewPart& part : DescribeParts(drawings)) text += part.words;
    return text;
}

std::string NoWayWords() { return kNoWay; }
std::string NoEarlierTurnWords() { return kNoEarlierTurn; }
std::string NoLaterTurnWords() { return kNoLaterTurn; }

std::string OrientationWords(int right, int left, int front, int back) {
    std::string sides;
    const struct {
        const char* side;
        int scene;
    } exits[] = {{"右", right}, {"左", left}, {"後ろ", back}};
    for (const auto& exit : exits) {
        const char* wall = WallOf(exit.scene);
        if (!wall) continue;
        if (!sides.empty()) sides += "、";
        sides += std::string(exit.side) + "は" + wall;
    }
    std::string text;
    if (!sides.empty()) text = sides + "です。";
    if (const char* wall = WallOf(front))
        text += std::string("正面のドアが開いていて、その先は") + RoomOf(front) + "の" + wall + "です。";
    if (text.empty()) text = "ここからは、どちらへも行けません。";
    return text;
}

bool HasWords(const std::string& picture) {
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&](const Words& words) { return picture == words.picture; });
}

}  // namespace script
