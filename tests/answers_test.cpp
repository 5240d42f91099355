// Every command of every view answers with its own words: typed in its
// view, each row shows its response exactly, and the ones that only
// answer leave the view as it was.
#include <gtest/gtest.h>

#include "engine/advlib.h"
#include "support/fake_window.h"

using namespace advlib;

namespace {

// One row of the table. The texts are plain pointers that are not copied with the row, so what
// they point to must last until the tests have run.
struct Answer {
    std::int16_t view;   // base view the player stands in
    // Brings the view into the state the row needs: "look cake" is typed after "open icebox". Its
    // own answer is not checked.
    const char* before;  // a command typed first, or nullptr
    const char* typed;
    const char* response;
    std::int16_t nextScene;  // 0: only answers
};

// GoogleTest finds this by its name and argument type and uses it to label a failing row, as in
// 120 "look sink". The earlier command is left out, so the two "look tv" rows of view 210 print
// alike.
void PrintTo(const Answer& a, std::ostream* os) { *os << a.view << " \"" << a.typed << '"'; }

class Answers : public ::testing::TestWithParam<Answer> {
protected:
    // The game's state is global. Resetting it before and after each row keeps rows independent of
    // their order and leaves nothing behind for other tests in the same program. The window, a
    // member of the fixture, exists during both resets.
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
    FakeWindow window;
};

TEST_P(Answers, AreExact) {
    const Answer& a = GetParam();
    // RunScene() takes no argument, so the view has to be in SceneNo first.
    SceneNo = a.view;
    RunScene();
    if (a.before) window.Type(a.before);
    // These values are noted after the preparing command and before the tested one, so that what
    // the preparation changed counts as the starting point. The array holds copies, which later
    // changes to the exits do not touch.
    const auto exits = std::array{GoRight, GoLeft, GoFront, GoBack};
    const auto commands = Cmd;
    // Compared as a count: if it is the same afterwards, the typed command did not clear the
    // picture again.
    const int clears = window.clears;
    // This is whatever the steps so far left in SceneNo, which need not be a.view. It is needed
    // for the refusal "それは、できません。", as for "look strongbox" in view 230 before the picture is
    // moved: there the code must stay as it was, while an answered "look" must turn it to 0.
    const std::int16_t scene = SceneNo;
    window.Type(a.typed);
    EXPECT_EQ(window.message, a.response);
    // The input line has to be empty again after every command, whether it was answered, refused
    // or led to another scene.
    EXPECT_EQ(window.input, "");
    if (a.nextScene == 0) {
        // A row that only answers makes the scene code 0; no row at all leaves it.
        EXPECT_EQ(SceneNo, std::string(a.response) == "それは、できません。" ? scene : 0);
        EXPECT_EQ((std::array{GoRight, GoLeft, GoFront, GoBack}), exits);
        EXPECT_EQ(Cmd, commands);
        EXPECT_EQ(window.clears, clears);
    } else {
        // A row that leads on, such as "use telephone" with 131, is checked for its new scene code
        // only; exits, commands and picture may change with the scene.
        EXPECT_EQ(SceneNo, a.nextScene);
    }
}

// The parentheses are needed: with braces this would be a string of two characters instead of 24
// blanks. It stands before the two strings built from it because globals in one source file are
// initialised from top to bottom.
const std::string kBlanks24(24, ' ');
// Answer and hint arrive as one message, so the blanks between them are part of the exact
// comparison. This and the next string are named objects because the table keeps their c_str()
// pointers.
const std::string kLetters = "数字が書いてあります。" + kBlanks24 + "[ヒント：backで元の画面に戻ります]";
const std::string kKeyholes = "カギ穴が３つあります。" + kBlanks24 + "[ヒント：backで元の画面に戻ります]";

// Each row is a test of its own that starts from a reset state, so nothing carries over from the
// row above: the icebox opened in one row is closed in the next unless that row opens it again. A
// command whose answer depends on the state therefore has a row for each state, such as "look
// closet" before and after "open closet".
const Answer kAnswers[] = {
    // The door wall of the dining-kitchen.
    {110, nullptr, "look", "ドア(door)，カレンダー(calender)があります。", 0},
    {110, nullptr, "look door", "カギはかかっていません。", 0},
    {110, nullptr, "move calender", "カレンダーの裏には、何もありません。", 0},
    {110, nullptr, "kick door", "ガンッ！ 足が痛いです。", 0},
    {110, nullptr, "move door", "ドアを開ける場合は、move じゃなくて、open です。", 0},
    {110, nullptr, "take calender", "釘でとめられているので、取れません。", 0},
    // The kitchen wall.
    {120, nullptr, "look", "流し(sink)，冷蔵庫(icebox)があります。", 0},
    {120, nullptr, "look sink", "きれいに掃除されています。", 0},
    {120, nullptr, "look icebox", "ウイーンと鳴っています。", 0},
    {120, nullptr, "move icebox", "うーん．．． 重くて動きません。", 0},
    {120, nullptr, "move sink", "．．． 絶対に無理です！", 0},
    {120, nullptr, "kick icebox", "ガンッ！ 足をくじきそうになりました。", 0},
    {120, nullptr, "open sink", "中で何かが引っかかっているので開きません。", 0},
    {120, "open icebox", "look icebox", "チーズケーキ(cake)があります。妻の大好物です。", 0},
    {120, "open icebox", "look cake", "おいしそうです。", 0},
    {120, "kick sink", "look knife", "果物ナイフです。よく切れそうです。", 0},
    // The entrance wall.
    {130, nullptr, "look", "本棚(bookcase)，電話(telephone)，ドア(door)があります。", 0},
    {130, nullptr, "look bookcase", "本が、いっぱいあります。", 0},
    {130, nullptr, "look telephone", "コードレスです。", 0},
    {130, nullptr, "look door", "玄関のドアです。カギは、開いています。", 0},
    {130, nullptr, "open door", "あきらめて、外に出るのですか？", 0},
    {130, nullptr, "look picturebook", "コッペパンマンの絵本があります。", 0},
    {130, nullptr, "move telephone", "電話の下には、何もありません。", 0},
    {130, nullptr, "move bookcase", "本がいっぱい詰まっているので、動かせません。", 0},
    {130, nullptr, "kick door", "近所迷惑なので、やめときましょう。", 0},
    {130, nullptr, "use telephone", "電話番号を入力して下さい。", 131},
    // The desk wall.
    {140, nullptr, "look", "パソコン(pc)，机(desk)があります。", 0},
    {140, nullptr, "look pc", "電源ボタン(button)があります。", 0},
    {140, nullptr, "look desk", "引き出し(drawer)があります。", 0},
    {140, nullptr, "look drawer", "カギが、かかっています。", 0},
    {140, nullptr, "open drawer", "開きません。", 0},
    {140, nullptr, "look button", "特に変わったところはありません。", 0},
    {140, nullptr, "move desk", "重くて、動かせません。", 0},
    {140, nullptr, "move pc", "何も見つかりません。", 0},
    {140, nullptr, "kick desk", "ガンッ！ クーッ．．． 机のカドで、小指を打ちました。", 0},
    {140, "push button", "look pc", "「INPUT　Pass」と表示されています。   [ヒント：use pcでパスワード入力できます。]",
     0},
    // The window wall of the western room.
    {210, nullptr, "look", "テレビ(tv)，時計(clock)，窓(window)，カーテン(curtain)があります。", 0},
    {210, nullptr, "look tv", "電源ボタン(button)があります。", 0},
    {210, nullptr, "look clock", "12:50です。もうすぐ、「いただきます」が始まります。", 0},
    {210, nullptr, "look window", "カギがかかっています。", 0},
    {210, nullptr, "open window", "開きません。", 0},
    {210, nullptr, "look curtain", "地味な模様です。", 0},
    {210, nullptr, "move clock", "手がとどきません。", 0},
    {210, nullptr, "look button", "特に変わったところはありません。", 0},
    {210, nullptr, "move curtain", "昼間からカーテンを閉めるのですか？", 0},
    {210, nullptr, "kick window", "ガラスが割れそうなので、やめときましょう。", 0},
    {210, nullptr, "kick tv", "ブラウン管が割れそうなので、やめときましょう。", 0},
    {210, nullptr, "move tv", "台車が付いていないので、動きません。", 0},
    {210, "push button", "look tv", "コマーシャルが映っています。", 0},
    // The closet wall.
    {220, nullptr, "look", "押入(closet)があります。", 0},
    {220, nullptr, "look closet", "開きそうです。", 0},
    {220, "open closet", "look closet", "枕(pillow)，布団(futon)があります。", 0},
    {220, "open closet", "look pillow", "何かゴツゴツしています。", 0},
    {220, "open closet", "look futon", "羽毛です。", 0},
    {220, "open closet", "take pillow", "昼寝している暇は、ありません。", 0},
    {220, "open closet", "take futon", "昼寝している暇は、ありません。", 0},
    {220, "open closet", "move pillow", "枕の下には、何もありません。", 0},
    {220, "open closet", "move futon", "布団の下には、何もありません。", 0},
    // The door wall.
    {230, nullptr, "look", "ドア(door)，絵(picture)があります。", 0},
    {230, nullptr, "look door", "カギはかかっていません。", 0},
    {230, nullptr, "look picture", "農家の絵です。のどかな気持ちになります。", 0},
    {230, nullptr, "kick door", "ガンッ！ 足が痛いです。", 0},
    {230, nullptr, "take picture", "はずれません。", 0},
    {230, "move picture", "look", "ドア(door)，絵(picture)，金庫(strongbox)があります。", 0},
    {230, "move picture", "open strongbox", "開きません。", 0},
    {230, "move picture", "look strongbox", kKeyholes.c_str(), 233},
    {230, nullptr, "look strongbox", "それは、できません。", 0},  // hidden until the picture is moved
    // The mirror wall.
    {240, nullptr, "look", "鏡(mirror)，ソファ(sofa)があります。", 0},
    {240, nullptr, "look mirror", "口紅で文字(letter)が書いてあります。", 0},
    {240, nullptr, "look sofa", "安物のソファです。", 0},
    {240, nullptr, "kick mirror", "割れると危ないので、やめときましょう。", 0},
    {240, nullptr, "move mirror", "重くて、動きません。", 0},
    {240, nullptr, "move sofa", "安物のくせに重くて、動きません。", 0},
    {240, nullptr, "look letter", kLetters.c_str(), 241},
};

// Rows are numbered from 0 by their place in the table, as in EveryView/Answers.AreExact/0, so a
// row put in the middle renames the tests after it.
INSTANTIATE_TEST_SUITE_P(EveryView, Answers, ::testing::ValuesIn(kAnswers));

}  // namespace
