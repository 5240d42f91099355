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
    {"0B210275215300 ", "door", "引き戸の左の戸が開いています。"},
    {pictures::DoorOpening, "door", "引き戸の左の戸が開いていて、隣の洋室の壁の時計と、台にのったテレビが見えます。"},

    // The kitchen wall, the sink cabinet's loose door and the knife behind it.
    {pictures::KitchenWall, "wall", "ダイニングキッチンの、台所の壁です。"},
    {pictures::KitchenWall, "icebox", "左寄りに、上下に扉のある冷蔵庫があります。"},
    {pictures::KitchenWall, "cooker",
     "その右の流し台には、ガスコンロと、蛇口の付いた流しがあります。"
     "コンロの上には換気扇のフード、右上には窓があります。"},
    {pictures::KitchenWall, "sink", "流し台の下は、四枚の戸の戸棚です。"},
    {"1B465370470385 ", "sinkdoor", "戸はどれも閉まっています。"},
    {"0B465370470385 ", "sinkdoor", "流し台の左から二枚目の戸が外れています。"},
    {"1L440445505435 L505435520460 L520460455470 L455470440445 ", "sinkdoor",
     "流し台の左から二枚目の戸が外れて、床に落ちています。"},
    {"1L400450425430 L425430425435 L425435410455 L410455400450 "
     "L400450385460 L385460390465 L390465405450 ",
     "knife", "外れた戸のそばの床に、ナイフがあります。"},
    {"0L400450425430 L425430425435 L425435410455 L410455400450 "
     "L400450385460 L385460390465 L390465405450 ",
     "knife", "床のナイフは、もうありません。"},

    // The refrigerator's lower door, the cake and the key in it.
    {"0B325300335340 L330300330340 L240270240425 L240425250425 "
     "L200400240400 ",
     "icebox", "冷蔵庫の下の扉が開いています。"},
    {pictures::OpenIcebox, "icebox", "冷蔵庫の下の扉が開いていて、中の棚と野菜室、扉の内側のポケットが見えます。"},
    {pictures::OpenIcebox, "shelf", "冷蔵庫の棚は空っぽです。"},
    {pictures::Cake, "shelf", "冷蔵庫の真ん中の棚に、お皿にのったケーキがあります。"},
    {pictures::CakeErase, "shelf", "冷蔵庫のケーキは無くなりました。"},
    {pictures::BlueKeyOnShelf, "key", "ケーキのあった棚に、カギが一本あります。"},
    {"0L285355290350 L290350305350 L305350305355 L305355310355 "
     "L310355310345 L310345305345 L305345305350 L290355295350 ",
     "shelf", "冷蔵庫の棚は空っぽです。"},
    {"0L285355290350 L290350305350 L305350305355 L305355310355 "
     "L310355310345 L310345305345 L305345305350 L290355295350 ",
     "key", ""},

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
    {"1L690260550000 B000260690275 L590275700450 B700450350500 "
     "L350450250275 B235275250500 L250440280500 L600450485275 "
     "L140275140500 ",
     "drawer", "開けた引き出しを、間近に上からのぞいています。"},
    {"1L690260550000 B000260690275 L590275700450 B700450350500 "
     "L350450250275 B235275250500 L250440280500 L600450485275 "
     "L140275140500 ",
     "inside", "中には何もありません。"},
    {"1B370345400375 L400360475360 L475360485375 L450360460375 ", "inside", "中に、カギが一本入っています。"},
    {"0B370345400375 L400360475360 L475360485375 L450360460375 ", "inside",
     "引き出しのカギは無くなり、中は空っぽです。"},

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
    {"0B440260425295 B435265430290 ", "closet", "押入の右のふすまが開いています。"},
    {pictures::OpenCloset, "closet",
     "押入の右のふすまが開いていて、上の段にたたんだ布団、その上に枕があります。下の段は空いています。"},
    {"1L405210390220 L390220395230 L395230405225 L405225400220 "
     "L400220405210 ",
     "pillow", "枕は引き裂かれています。"},
    {"1B375240380250 L380245395235 L395235400240 L390240395245 ", "key",
     "裂けた枕のそばの布団の上に、カギが一本あります。"},
    {"0B375240380250 L380245395235 L395235400240 L390240395245 ", "key", "布団の上のカギは、もうありません。"},

    // The western room's door wall, and the strongbox behind its picture.
    {pictures::DoorWallWest, "wall", "洋室の、ドアの壁です。"},
    {pictures::DoorWallWest, "picture",
     "左寄りに、額に入った農家の絵が掛かっています。丘の上の家と、一本の木の絵です。"},
    {pictures::DoorWallWest, "door", "その右下に二枚戸の引き戸があり、左右の戸に取っ手が付いています。"},
    {"0B550275555300 ", "door", "引き戸の右の戸が開いています。"},
    {"1B455215520355 L520215565190 L520355565380 B495285500365 "
     "B455350495355 B455330495335 B455310495315 ",
     "door", "引き戸の右の戸が開いていて、隣のダイニングキッチンの奥の壁と、横板の並んだ家具の端が見えます。"},
    {pictures::FrameErase, "picture", "絵は元の場所にありません。"},
    {pictures::FrameMoved, "picture", "額に入った農家の絵が、右にずらしてあります。"},
    {"1B190165245220 B195170245215 C205195005 ", "strongbox", "絵のあった所の壁に、小さな金庫が見えます。"},
    {pictures::StrongboxFront, "strongbox",
     "金庫を間近に見ています。扉の真ん中にダイヤル、左に取っ手、下に三つのカギ穴が並んでいます。"},
    {"1L185400195385 L195385215405 L215405210420 L210420185400 "
     "L205395240355 ",
     "key1", "左のカギ穴に、カギが差してあります。"},
    {"1L235400245385 L245385265405 L265405260420 L260420235400 "
     "L255395290355 ",
     "key2", "真ん中のカギ穴に、カギが差してあります。"},
    {"1L285400295385 L295385315405 L315405310420 L310420285400 "
     "L305395340355 ",
     "key3", "右のカギ穴に、カギが差してあります。"},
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
     "縦棒の下の端から左へ横棒の出た字、「3」、短い横棒、「2」、「2」、「6」、「9」です。"},

    // The picture book and the last screen.
    {pictures::PictureBook, "book",
     "開いた絵本です。左のページでは、丸い顔に丸いほっぺと鼻の、パンのヒーローが片手を上げて笑っています。"
     "右のページには、帯で束ねたお札の束があり、「¥」の印が付いています。"},
    {pictures::Fin, "fin", "筆記体で大きく「Fin」と書かれています。"},
};

// What an empty picture area shows.
constexpr char kNoPicture[] = "絵はありません。";

struct Part {
    std::string_view name;
    std::string_view words;
};

void Put(std::vector<Part>& view, const Words& words) {
    const auto at = std::find_if(view.begin(), view.end(), [&](const Part& part) { return part.name == words.part; });
    if (at == view.end()) {
        if (*words.words != '\0') view.push_back({words.part, words.words});
    } else if (*words.words == '\0') {
        view.erase(at);
    } else {
        at->words = words.words;
    }
}

}  // namespace

std::string DescribeView(const std::vector<std::string>& drawings) {
    if (drawings.empty()) return kNoPicture;
    std::vector<Part> view;
    for (const std::string& drawing : drawings) {
        for (const Words& words : kWords) {
            if (drawing == words.picture) Put(view, words);
        }
    }
    std::string text;
    for (const Part& part : view) text += part.words;
    return text;
}

bool HasWords(const std::string& picture) {
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&](const Words& words) { return picture == words.picture; });
}

}  // namespace script
