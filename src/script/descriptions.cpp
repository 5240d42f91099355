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

    // The dining-kitchen's door wall.
    {pictures::DoorWall, "wall", "ダイニングキッチンの、ドアの壁です。"},
    {pictures::DoorWall, "door", "正面に二枚戸の引き戸があり、左右の戸に取っ手が付いています。"},
    {pictures::DoorWall, "calendar",
     "右の壁にはカレンダーが掛かっています。丘と太陽の絵の下に、四角で囲んだ日付「17」があります。"},
    {"0B210275215300 ", "door", "引き戸の左の戸が開いています。"},
    {pictures::DoorOpening, "opening", "開いた所から、隣の洋室の壁の時計と、台の上のテレビが見えます。"},

    // The kitchen wall and the refrigerator.
    {pictures::KitchenWall, "wall", "ダイニングキッチンの、台所の壁です。"},
    {pictures::KitchenWall, "icebox", "左に、上下二つの扉の冷蔵庫があります。"},
    {pictures::KitchenWall, "cooker", "その右に換気扇のフードがあり、下にガスコンロがあります。奥の壁の右には窓があります。"},
    {pictures::KitchenWall, "sink", "右には、蛇口の付いた流し台があり、下は戸棚です。"},
    {"1B465370470385 ", "sinkdoor", "流し台の戸の一枚に、取っ手が付いています。"},
    {"0B465370470385 ", "sinkdoor", "流し台の戸が一枚外れています。"},
    {"1L440445505435 L505435520460 L520460455470 L455470440445 ", "sinkdoor",
     "流し台の戸が一枚外れて、床に倒れています。"},
    {"1L400450425430 L425430425435 L425435410455 L410455400450 "
     "L400450385460 L385460390465 L390465405450 ",
     "knife", "外れた戸のそばの床に、ナイフがあります。"},
    {"0L400450425430 L425430425435 L425435410455 L410455400450 "
     "L400450385460 L385460390465 L390465405450 ",
     "knife", "床のナイフは、もうありません。"},
    {"0B325300335340 L330300330340 L240270240425 L240425250425 "
     "L200400240400 ",
     "icebox", "冷蔵庫の下の扉が開いています。"},
    {pictures::OpenIcebox, "inside", "中には棚と野菜室があり、開いた扉の内側にもポケットがあります。"},
    {pictures::OpenIcebox, "shelf", "棚の上は空っぽです。"},
    {pictures::Cake, "shelf", "真ん中の棚に、お皿にのったケーキがあります。"},
    {pictures::CakeErase, "shelf", "ケーキは無くなりました。"},
    {pictures::BlueKeyOnShelf, "key", "ケーキのあった棚に、カギが一本あります。"},
    {"0L285355290350 L290350305350 L305350305355 L305355310355 "
     "L310355310345 L310345305345 L305345305350 L290355295350 ",
     "shelf", "棚の上は空っぽです。"},
    {"0L285355290350 L290350305350 L305350305355 L305355310355 "
     "L310355310345 L310345305345 L305345305350 L290355295350 ",
     "key", ""},

    // The entrance wall.
    {pictures::EntranceWall, "wall", "ダイニングキッチンの、玄関の壁です。"},
    {pictures::EntranceWall, "door", "左の奥まった所に、ノブとのぞき穴と郵便受けの付いた玄関のドアがあります。"},
    {pictures::EntranceWall, "bookcase", "右に低い本棚があり、上下二段に本が並んでいます。"},
    {pictures::EntranceWall, "telephone", "本棚の上に、アンテナの付いたコードレス電話があります。"},

    // The desk wall and the computer.
    {pictures::DeskWall, "wall", "ダイニングキッチンの、机の壁です。"},
    {pictures::DeskWall, "pc", "机の上にパソコンとマウスがあります。"},
    {pictures::DeskWall, "screen", "パソコンの画面は消えています。"},
    {pictures::DeskWall, "drawers", "机の右側には、三段の引き出しがあります。"},
    {pictures::ScreenText, "screen", "パソコンの画面に、「INPUT」、その下に「PASS」と表示されています。"},
    {"1L690260550000 B000260690275 L590275700450 B700450350500 "
     "L350450250275 B235275250500 L250440280500 L600450485275 "
     "L140275140500 ",
     "drawer", "開けた引き出しの中を、上からのぞいています。"},
    {"1L690260550000 B000260690275 L590275700450 B700450350500 "
     "L350450250275 B235275250500 L250440280500 L600450485275 "
     "L140275140500 ",
     "inside", "中には何もありません。"},
    {"1B370345400375 L400360475360 L475360485375 L450360460375 ", "inside", "中に、カギが一本入っています。"},
    {"0B370345400375 L400360475360 L475360485375 L450360460375 ", "inside", "中のカギは無くなり、空っぽです。"},

    // The western room's window wall.
    {pictures::WindowWall, "wall", "洋室の、窓の壁です。"},
    {pictures::WindowWall, "clock", "左上に丸い掛け時計があり、１２時５０分を指しています。"},
    {pictures::WindowWall, "tv", "その下、台の上に、アンテナの付いたテレビがあります。"},
    {pictures::WindowWall, "tvscreen", "テレビは消えています。"},
    {pictures::WindowWall, "window", "右には二枚ガラスの窓があり、カーテンが左に束ねてあります。"},
    {pictures::TvFace, "tvscreen", "テレビの画面に、ツンツン頭の男の人が歯を見せてニッと笑う顔が映っています。"},

    // The closet wall.
    {pictures::ClosetWall, "wall", "洋室の、押入の壁です。"},
    {pictures::ClosetWall, "closet", "大きな押入があり、左右二枚のふすまは閉まっています。"},
    {"0B440260425295 B435265430290 ", "closet", "押入の右のふすまが開いています。"},
    {pictures::OpenCloset, "inside", "上の段には、たたんだ布団の上に枕がのっています。"},
    {"1L405210390220 L390220395230 L395230405225 L405225400220 "
     "L400220405210 ",
     "pillow", "枕は引き裂かれています。"},
    {"1B375240380250 L380245395235 L395235400240 L390240395245 ", "key", "裂けた枕のそばの布団の上に、カギが一本あります。"},
    {"0B375240380250 L380245395235 L395235400240 L390240395245 ", "key", "布団の上のカギは、もうありません。"},

    // The western room's door wall, and the strongbox behind its picture.
    {pictures::DoorWallWest, "wall", "洋室の、ドアの壁です。"},
    {pictures::DoorWallWest, "picture", "左の壁に、額に入った農家の絵が掛かっています。丘の上の家と一本の木の絵です。"},
    {pictures::DoorWallWest, "door", "右寄りに二枚戸の引き戸があり、左右の戸に取っ手が付いています。"},
    {"0B550275555300 ", "door", "引き戸の右の戸が開いています。"},
    {"1B455215520355 L520215565190 L520355565380 B495285500365 "
     "B455350495355 B455330495335 B455310495315 ",
     "opening", "開いた所から、ダイニングキッチンの本棚が見えます。"},
    {pictures::FrameErase, "picture", "絵は元の場所にありません。"},
    {pictures::FrameMoved, "picture", "額に入った農家の絵が、右にずらしてあります。"},
    {"1B190165245220 B195170245215 C205195005 ", "strongbox", "絵のあった所の壁に、小さな金庫があります。"},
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
    {pictures::StrongboxOpen, "strongbox", "金庫の扉が右に開いて、中の底にメモが一枚あります。"},
    {pictures::StrongboxOpen, "memo", "メモには、線で「814-9002」と書いてあります。"},

    // The mirror wall and the mirror close up.
    {pictures::MirrorWall, "wall", "洋室の、鏡の壁です。"},
    {pictures::MirrorWall, "mirror", "左に細い棚があり、その横に背の高い姿見が立っています。ガラスに口紅の文字のようなものが見えます。"},
    {pictures::MirrorWall, "sofa", "右には、低いソファがあります。"},
    {pictures::MirrorLettering, "mirror", "鏡のガラスを間近に見ています。口紅で、大きな角ばった文字が八つ書かれています。"},

    // The picture book and the last screen.
    {pictures::PictureBook, "book",
     "開いた絵本です。左のページには丸い顔のパンのヒーロー、右のページには帯で束ねたお札の束があり、「¥」の印が付いています。"},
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
    return std::any_of(std::begin(kWords), std::end(kWords), [&](const Words& words) { return picture == words.picture; });
}

}  // namespace script
