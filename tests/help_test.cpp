// The texts of the Help boxes.
#include <gtest/gtest.h>

#include "ui/help_texts.h"

namespace {

// Splits at each '\r', starting from one empty line, so an empty text gives {""}, "a\r\rb" gives
// {"a", "", "b"}, and a '\r' at the end adds an empty last line. A '\n' gets no special treatment
// and stays inside its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// The text is held as a function and called in the test body, so a case holds only what is
// expected: one entry of lines per row, with "" for a blank row.
struct HelpCase {
    const char* name;
    std::string (*text)();
    std::vector<std::string> lines;
};
// googletest finds this by overload and prints the case by its name instead of its raw bytes.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpBox : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpBox, IsBuiltLineByLineWithLoneCarriageReturns) {
    const std::string text = GetParam().text();
    // Checked on the whole text, since Lines would leave a '\n' hidden within an entry.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Lines(text), GetParam().lines);
    EXPECT_NE(text.back(), '\r') << "the last line has no break after it";
}

const HelpCase kBoxes[] = {
    {"how_to_play",
     help::HowToPlayText,
     {"<<<\u3000遊び方\u3000>>>", "", "移  動\uff65\uff65\uff65カーソルキーで移動", "",
      "その他\uff65\uff65\uff65半角英小文字で、コマンド入力",
      "\u3000\u3000\u3000（例：look，look door，open door，take coin）"}},
    {"command",
     help::CommandText,
     {"<<< 良く使うコマンド一覧表 >>>", "", "look" + std::string(20, ' ') + "：辺りを見る", "",
      "look [名詞]" + std::string(10, ' ') + "：[名詞] を見る", "",
      "take [名詞]" + std::string(9, ' ') + "：[名詞] を取る", "",
      "use [名詞]" + std::string(10, ' ') + "：[名詞] を使う", "",
      "move [名詞]" + std::string(10, ' ') + "：[名詞] を動かす", "",
      "kick [名詞]" + std::string(10, ' ') + "：[名詞] を蹴る"}},
    {"story",
     help::StoryText,
     {"<<<\u3000ストーリー\u3000>>>", "",
      "\u3000あなたは、P.M.7:00の飛行機で札幌（ススキノ）に出張に行く事になりました。",
      "\u3000しかし、今月のこづかいは、あと３千円しか残っていません。", "",
      "「くそー、このままじゃ\u3000せっかくススキノに行くのにラーメン横町しか行けないぞ。",
      "\u3000ん。まてよ、そういや\u3000あいつ（妻）今日は、友達と食事に行くと言ってたな。",
      "\u3000たぶん、夜まで帰ってこないな。．．．よし、あいつのヘソクリを探そう！",
      "\u3000来月、こっそり返しておけば気づかんだろう。」", "",
      "\u3000というわけで、さっそく家に帰り\u3000妻のヘソクリを探す事にしました。"}},
};

// The name becomes the last part of the test's name, as in
// Boxes/HelpBox.IsBuiltLineByLineWithLoneCarriageReturns/story, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, HelpBox, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// BUILT_VERSION is the project's version as CMake has it.
TEST(HelpBox, VersionNamesTheGameItsHomeAndItsContact) {
    const auto lines = Lines(help::VersionText());
    // Stops the test here on any other count, because the lines below are indexed up to 6.
    ASSERT_EQ(lines.size(), 7u);
    // The literals are joined at compile time, so BUILT_VERSION has to be defined as a quoted
    // string.
    EXPECT_EQ(lines[0], "Divudovud ver." BUILT_VERSION) << "the version the game is built as";
    EXPECT_EQ(lines[1], "");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(lines[2].rfind("作者：", 0), 0u);
    EXPECT_GT(lines[2].size(), std::string("作者：").size());
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4].rfind("https://", 0), 0u);
    EXPECT_EQ(lines[5], "");
    EXPECT_NE(lines[6].find('@'), std::string::npos);
}

}  // namespace
