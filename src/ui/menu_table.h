// The window's menu bar as one table: each menu's title, then its items,
// top to bottom, each with its name, its caption and what choosing it
// does.  The window builds its menus from it, and a menu item is added
// here, with its handler in Form1.
#pragma once

#include <span>

class Form1;
class QAction;
class QMenu;

namespace menu_table {

// A row: a menu's title (`menu` set) or an item of the menu above it
// (`item` and `chosen` set).
struct Row {
    const char* name;     // the object name of the menu or the item
    const char* caption;  // in Japanese, as stored; the window looks it up
    QMenu* Form1::*menu = nullptr;
    QAction* Form1::*item = nullptr;
    void (Form1::*chosen)() = nullptr;
};

// The menu bar, left to right.
std::span<const Row> Rows();

}  // namespace menu_table
