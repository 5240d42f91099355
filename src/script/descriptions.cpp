#include "script/descriptions.h"

#include <algorithm>
#include <string_view>

#include "engine/game_text.h"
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
    //: The words of the pictures, said by a screen reader, one sentence
    //: after another: what is drawn, with every clue spelled out as drawn
    //: (the calendar's 17, the memo's digits, the mirror's letters as seen).
    {pictures::Title1, "title",
     QT_TRANSLATE_NOOP("game", "タイトル画面です。中抜きの大きな文字で「Divu」と書かれています。")},
    {pictures::Title2, "title",
     QT_TRANSLATE_NOOP("game", "タイトル画面です。中抜きの大きな文字で「Divudov」と書かれています。")},
    {pictures::Title3, "title",
     QT_TRANSLATE_NOOP(
         "game",
         "タイトル画面です。中抜きの大きな文字で「Divudovud」と書かれ、その上に煙突のある小さな家の絵があります。")},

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

    // The desk wall: the computer's screen and the drawer.
    {pictures::DeskWall, "wall", QT_TRANSLATE_NOOP("game", "ダイニングキッチンの、机の壁です。")},
    {pictures::DeskWall, "pc", QT_TRANSLATE_NOOP("game", "机の上に、パソコンとマウスがあります。")},
    {pictures::DeskWall, "screen", QT_TRANSLATE_NOOP("game", "パソコンの画面は真っ暗です。")},
    {pictures::DeskWall, "drawers", QT_TRANSLATE_NOOP("game", "机の右側には、三段の引き出しがあります。")},
    {pictures::ScreenText, "screen",
     QT_TRANSLATE_NOOP("game", "パソコンの画面に、「INPUT」、その下に「PASS」と表示されています。")},
    {pictures::DeskCloseUp, "drawer", QT_TRANSLATE_NOOP("game", "開けた引き出しを、間近に上からのぞいています。")},
    {pictures::DeskCloseUp, "inside", QT_TRANSLATE_NOOP("game", "中には何もありません。")},
    {pictures::RedKey, "inside", QT_TRANSLATE_NOOP("game", "中に、カギが一本入っています。")},
    {pictures::RedKeyErase, "inside", QT_TRANSLATE_NOOP("game", "引き出しのカギは無くなり、中は空っぽです。")},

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

    // The western room's door wall, and the strongbox behind its picture.
    {pictures::DoorWallWest, "wall", QT_TRANSLATE_NOOP("game", "洋室の、ドアの壁です。")},
    {pictures::DoorWallWest, "picture",
     QT_TRANSLATE_NOOP("game", "左寄りに、額に入った農家の絵が掛かっています。丘の上の家と、一本の木の絵です。")},
    {pictures::DoorWallWest, "door",
     QT_TRANSLATE_NOOP("game", "その右下に二枚戸の引き戸があり、左右の戸に取っ手が付いています。")},
    {pictures::WestDoorHandleErase, "door", QT_TRANSLATE_NOOP("game", "引き戸の右の戸が開いています。")},
    {pictures::WestDoorOpening, "door",
     QT_TRANSLATE_NOOP(
         "game", "引き戸の右の戸が開いていて、隣のダイニングキッチンの奥の壁と、横板の並んだ家具の端が見えます。")},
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

    // The picture book and the last screen.
    {pictures::PictureBook, "book",
     QT_TRANSLATE_NOOP(
         "game",
         "開いた絵本です。左のページでは、丸い顔に丸いほっぺと鼻の、パンのヒーローが片手を上げて笑っています。"
         "右のページには、帯で束ねたお札の束があり、「¥」の印が付いています。")},
    {pictures::Fin, "fin", QT_TRANSLATE_NOOP("game", "筆記体で大きく「Fin」と書かれています。")},
};

// What an empty picture area shows.
constexpr char kNoPicture[] = QT_TRANSLATE_NOOP("game", "絵はありません。");

// The screen reader's own answers.
constexpr char kNoWay[] = QT_TRANSLATE_NOOP("game", "そちらへは行けません。");
constexpr char kNoEarlierTurn[] = QT_TRANSLATE_NOOP("game", "これより前は、ありません。");
constexpr char kNoLaterTurn[] = QT_TRANSLATE_NOOP("game", "これより後は、ありません。");

// The eight walls by the scene codes of their views, and the rooms by the
// hundreds of the codes.
struct Wall {
    int scene;
    const char* name;
};
constexpr Wall kWalls[] = {
    {110, QT_TRANSLATE_NOOP("game", "ドアの壁")}, {120, QT_TRANSLATE_NOOP("game", "台所の壁")},
    {130, QT_TRANSLATE_NOOP("game", "玄関の壁")}, {140, QT_TRANSLATE_NOOP("game", "机の壁")},
    {210, QT_TRANSLATE_NOOP("game", "窓の壁")},   {220, QT_TRANSLATE_NOOP("game", "押入の壁")},
    {230, QT_TRANSLATE_NOOP("game", "ドアの壁")}, {240, QT_TRANSLATE_NOOP("game", "鏡の壁")},
};
const char* WallOf(int scene) {
    for (const Wall& wall : kWalls) {
        if (wall.scene == scene) return wall.name;
    }
    return nullptr;
}
const char* RoomOf(int scene) {
    return scene / 100 == 1 ? QT_TRANSLATE_NOOP("game", "ダイニングキッチン") : QT_TRANSLATE_NOOP("game", "洋室");
}

std::string In(Translate translate, const char* japanese) { return translate ? translate(japanese) : japanese; }

// A sentence pattern with its blanks %1 and %2 filled.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = {}) {
    const auto put = [&pattern](std::string_view mark, const std::string& with) {
        const std::size_t at = pattern.find(mark);
        if (at != std::string::npos) pattern.replace(at, mark.size(), with);
    };
    put("%1", first);
    put("%2", second);
    return pattern;
}

// A sentence in Latin letters starts with a capital.
std::string Capitalised(std::string sentence) {
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
    return sentence;
}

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

std::vector<ViewPart> DescribeParts(const std::vector<std::string>& drawings, Translate translate) {
    std::vector<ViewPart> view;
    for (const std::string& drawing : drawings) {
        for (const Words& words : kWords) {
            if (drawing == words.picture) Put(view, words);
        }
    }
    if (translate) {
        for (ViewPart& part : view) part.words = translate(part.words.c_str());
    }
    return view;
}

void AppendSentence(std::string& text, const std::string& sentence) {
    // Sentences in Latin letters are kept apart by a blank.
    if (!text.empty() && !sentence.empty() && static_cast<unsigned char>(text.back()) < 0x80) text += ' ';
    text += sentence;
}

std::string DescribeView(const std::vector<std::string>& drawings, Translate translate) {
    if (drawings.empty()) return In(translate, kNoPicture);
    std::string text;
    for (const ViewPart& part : DescribeParts(drawings, translate)) AppendSentence(text, part.words);
    return text;
}

std::string NoWayWords(Translate translate) { return In(translate, kNoWay); }
std::string NoEarlierTurnWords(Translate translate) { return In(translate, kNoEarlierTurn); }
std::string NoLaterTurnWords(Translate translate) { return In(translate, kNoLaterTurn); }

std::string OrientationWords(int right, int left, int front, int back, Translate translate) {
    std::string sides;
    const struct {
        const char* side;
        int scene;
    } exits[] = {{QT_TRANSLATE_NOOP("game", "右"), right},
                 {QT_TRANSLATE_NOOP("game", "左"), left},
                 {QT_TRANSLATE_NOOP("game", "後ろ"), back}};
    for (const auto& exit : exits) {
        const char* wall = WallOf(exit.scene);
        if (!wall) continue;
        //: One way from where the player stands: %1 the side, %2 the wall there.
        const std::string way = Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1は%2")), In(translate, exit.side),
                                     In(translate, wall));
        //: The ways listed one after another.
        sides = sides.empty() ? way : Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1、%2")), sides, way);
    }
    std::string text;
    if (!sides.empty()) text = Capitalised(Fill(In(translate, QT_TRANSLATE_NOOP("game", "%1です。")), sides));
    if (const char* wall = WallOf(front)) {
        //: %1 the room through the open door, %2 its wall that the player would face.
        AppendSentence(text, Fill(In(translate, QT_TRANSLATE_NOOP("game", "正面のドアが開いていて、その先は%1の%2です。")),
                                  In(translate, RoomOf(front)), In(translate, wall)));
    }
    if (text.empty()) text = In(translate, QT_TRANSLATE_NOOP("game", "ここからは、どちらへも行けません。"));
    return text;
}

bool HasWords(const std::string& picture) {
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&](const Words& words) { return picture == words.picture; });
}

}  // namespace script
