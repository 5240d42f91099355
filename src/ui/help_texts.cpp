/*
 * Builds the text of each help box from a list of lines, all through JoinLines, so the separator
 * is set in one place. The version box also takes in strings from the script code.
 */
#include "ui/help_texts.h"

#include "script/home_page.h"

namespace help {

// The separator goes before every line but the first, so nothing trails the last one. An empty
// entry makes a blank line: "a", "", "b" gives a, two carriage returns, b. An empty list gives an
// empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\r';
        text += lines[i];
    }
    return text;
}

std::string HowToPlayText() {
    return JoinLines({
        "<<<　遊び方　>>>",
        "",
        "移  動･･･カーソルキーで移動",
        "",
        "その他･･･半角英小文字で、コマンド入力",
        "　　　（例：look，look door，open door，take coin）",
    });
}

std::string CommandText() {
    return JoinLines({
        "<<< 良く使うコマンド一覧表 >>>",
        "",
        "look                    ：辺りを見る",
        "",
        "look [名詞]          ：[名詞] を見る",
        "",
        "take [名詞]         ：[名詞] を取る",
        "",
        "use [名詞]          ：[名詞] を使う",
        "",
        "move [名詞]          ：[名詞] を動かす",
        "",
        "kick [名詞]          ：[名詞] を蹴る",
    });
}

std::string StoryText() {
    return JoinLines({
        "<<<　ストーリー　>>>",
        "",
        "　あなたは、P.M.7:00の飛行機で札幌（ススキノ）に出張に行く事になりました。",
        "　しかし、今月のこづかいは、あと３千円しか残っていません。",
        "",
        "「くそー、このままじゃ　せっかくススキノに行くのにラーメン横町しか行けないぞ。",
        "　ん。まてよ、そういや　あいつ（妻）今日は、友達と食事に行くと言ってたな。",
        "　たぶん、夜まで帰ってこないな。．．．よし、あいつのヘソクリを探そう！",
        "　来月、こっそり返しておけば気づかんだろう。」",
        "",
        "　というわけで、さっそく家に帰り　妻のヘソクリを探す事にしました。",
    });
}

std::string VersionText() {
    // The author line starts as a std::string because two character arrays cannot be added.
    return JoinLines({
        "Divudovud ver.2.1",
        "",
        std::string("作者：") + kAuthor,
        "",
        script::kHomePage,
        "",
        script::kContact,
    });
}

}  // namespace help
