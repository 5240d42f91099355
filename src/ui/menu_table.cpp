/*
 * Builds the menu bar's table at compile time. It holds pointers to members of Form1 rather than
 * objects, so it needs no window to exist, and a reader applies them to its own Form1. Row order
 * carries the structure: start and End belong to file because they follow it and come before
 * display.
 */
#include "ui/menu_table.h"

#include <QtGlobal>

#include "ui/form1.h"

namespace menu_table {
namespace {

// item and chosen stay null by Row's defaults, which tells a title from an item.
constexpr Row Menu(const char* name, const char* caption, QMenu* Form1::*menu) { return {name, caption, menu}; }

constexpr Row Item(const char* name, const char* caption, QAction* Form1::*item, void (Form1::*chosen)()) {
    return {name, caption, nullptr, item, chosen};
}

// clang-format off
constexpr Row kRows[] = {
    //: Menu captions: one Latin access key each ("&" before it); the kana
    //: keys belong to the Japanese captions.
    Menu("file",    QT_TRANSLATE_NOOP("game", "ﾌｧｲﾙ(&F&ﾌ)"),         &Form1::file),
    Item("start",   QT_TRANSLATE_NOOP("game", "ｹﾞｰﾑ開始(&S&ｽ)"),     &Form1::start,   &Form1::start_Click),
    Item("End",     QT_TRANSLATE_NOOP("game", "ｹﾞｰﾑ終了(&X&ｼ)"),     &Form1::End,     &Form1::End_Click),
    Menu("display", QT_TRANSLATE_NOOP("game", "表示(&V&ﾋ)"),         &Form1::display),
    Item("normal",  QT_TRANSLATE_NOOP("game", "標準(&N&ﾋ)"),         &Form1::normal,  &Form1::normal_Click),
    Item("maxium",  QT_TRANSLATE_NOOP("game", "最大(&M&ｻ)"),         &Form1::maxium,  &Form1::maxium_Click),
    Menu("help",    QT_TRANSLATE_NOOP("game", "ﾍﾙﾌﾟ(&H&ﾍ)"),         &Form1::help),
    Item("play",    QT_TRANSLATE_NOOP("game", "遊び方(&P&ｱ)"),       &Form1::play,    &Form1::play_Click),
    Item("command", QT_TRANSLATE_NOOP("game", "ｺﾏﾝﾄﾞ(&C&ｺ)"),         &Form1::command, &Form1::command_Click),
    Item("story",   QT_TRANSLATE_NOOP("game", "ｽﾄｰﾘｰ(&S&ｽ)"),        &Form1::story,   &Form1::story_Click),
    Item("about",   QT_TRANSLATE_NOOP("game", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾊ)"),  &Form1::about,   &Form1::about_Click),
};
// clang-format on

}  // namespace

// The span refers to the static kRows, so it stays valid for the whole run and copies no rows.
std::span<const Row> Rows() { return kRows; }

}  // namespace menu_table
