/*
 * Puts together the Help boxes' texts from lists of lines, by way of JoinLines(). The lines marked
 * with QT_TRANSLATE_NOOP are returned in Japanese, and translation is left to the code that shows
 * them.
 */
#include "ui/help_texts.h"

#include "engine/game_text.h"
#include "script/home_page.h"
#include "ui/version.h"

namespace help {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before every line but the first, so none trails: "a", "", "b" becomes
        // "a\r\rb", where the empty entry shows as a blank line. An empty list gives an empty
        // string.
        if (i > 0) text += '\r';
        text += lines[i];
    }
    return text;
}

std::string HowToPlayText() {
    return JoinLines({
        QT_TRANSLATE_NOOP("game", "<<<　遊び方　>>>"),
        "",
        QT_TRANSLATE_NOOP("game", "移  動･･･カーソルキーで移動"),
        "",
        QT_TRANSLATE_NOOP("game", "その他･･･半角英小文字で、コマンド入力"),
        QT_TRANSLATE_NOOP("game", "　　　（例：look，look door，open door，take coin）"),
    });
}

std::string CommandText() {
    // Each marked line is a message of its own, with its exact text, spaces included, as the key;
    // a line changed here needs its translations changed to match.
    return JoinLines({
        QT_TRANSLATE_NOOP("game", "<<< 良く使うコマンド一覧表 >>>"),
        "",
        QT_TRANSLATE_NOOP("game", "look                    ：辺りを見る"),
        "",
        QT_TRANSLATE_NOOP("game", "look [名詞]          ：[名詞] を見る"),
        "",
        QT_TRANSLATE_NOOP("game", "take [名詞]         ：[名詞] を取る"),
        "",
        QT_TRANSLATE_NOOP("game", "use [名詞]          ：[名詞] を使う"),
        "",
        QT_TRANSLATE_NOOP("game", "move [名詞]          ：[名詞] を動かす"),
        "",
        QT_TRANSLATE_NOOP("game", "kick [名詞]          ：[名詞] を蹴る"),
    });
}

std::string StoryText() {
    return JoinLines({
        QT_TRANSLATE_NOOP("game", "<<<　ストーリー　>>>"),
        "",
        QT_TRANSLATE_NOOP("game", "　あなたは、P.M.7:00の飛行機で札幌（ススキノ）に出張に行く事になりました。"),
        QT_TRANSLATE_NOOP("game", "　しかし、今月のこづかいは、あと３千円しか残っていません。"),
        "",
        QT_TRANSLATE_NOOP("game", "「くそー、このままじゃ　せっかくススキノに行くのにラーメン横町しか行けないぞ。"),
        QT_TRANSLATE_NOOP("game", "　ん。まてよ、そういや　あいつ（妻）今日は、友達と食事に行くと言ってたな。"),
        QT_TRANSLATE_NOOP("game", "　たぶん、夜まで帰ってこないな。．．．よし、あいつのヘソクリを探そう！"),
        QT_TRANSLATE_NOOP("game", "　来月、こっそり返しておけば気づかんだろう。」"),
        "",
        QT_TRANSLATE_NOOP("game", "　というわけで、さっそく家に帰り　妻のヘソクリを探す事にしました。"),
    });
}

// DIVUDOVUD_VERSION has to be a string literal, as it is joined to the text before it at compile
// time.
std::string VersionText() {
    return JoinLines({
        "Divudovud ver." DIVUDOVUD_VERSION,
        "",
        QT_TRANSLATE_NOOP("game", "作者：Divudovud プロジェクト"),
        "",
        script::kHomePage,
        "",
        script::kContact,
    });
}

}  // namespace help
