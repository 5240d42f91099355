// The menu bar as the game is designed: each menu's name and caption, then
// its items' with their handlers, and each caption as the player reads it
// (without its "&"s).  Written out here, so that the tests hold the
// window's menus and its menu table to it.
#pragma once

#include <vector>

#include "ui/form1.h"

struct ExpectedItem {
    const char* name;
    const char* caption;  // as stored
    const char* shown;    // as the player reads it
    void (Form1::*chosen)();
};

struct ExpectedMenu {
    const char* name;
    const char* caption;
    const char* shown;
    std::vector<ExpectedItem> items;
};

inline const std::vector<ExpectedMenu> kExpectedMenus = {
    {"file",
     "ﾌｧｲﾙ(&F&ﾌ)",
     "ﾌｧｲﾙ(Fﾌ)",
     {{"start", "ｹﾞｰﾑ開始(&S&ｽ)", "ｹﾞｰﾑ開始(Sｽ)", &Form1::start_Click},
      {"End", "ｹﾞｰﾑ終了(&X&ｼ)", "ｹﾞｰﾑ終了(Xｼ)", &Form1::End_Click}}},
    {"display",
     "表示(&V&ﾋ)",
     "表示(Vﾋ)",
     {{"normal", "標準(&N&ﾋ)", "標準(Nﾋ)", &Form1::normal_Click},
      {"maxium", "最大(&M&ｻ)", "最大(Mｻ)", &Form1::maxium_Click}}},
    {"help",
     "ﾍﾙﾌﾟ(&H&ﾍ)",
     "ﾍﾙﾌﾟ(Hﾍ)",
     {{"play", "遊び方(&P&ｱ)", "遊び方(Pｱ)", &Form1::play_Click},
      {"command", "ｺﾏﾝﾄﾞ(&C&ｺ)", "ｺﾏﾝﾄﾞ(Cｺ)", &Form1::command_Click},
      {"story", "ｽﾄｰﾘｰ(&S&ｽ)", "ｽﾄｰﾘｰ(Sｽ)", &Form1::story_Click},
      {"about", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾊ)", "ﾊﾞｰｼﾞｮﾝ情報(Aﾊ)", &Form1::about_Click}}},
};
