// The menus of the game's menu bar.  Each caption carries two access keys,
// "ｹﾞｰﾑ開始(&S&ｽ)": a Latin letter for direct input and a half-width
// katakana letter for kana input.  These menus show such captions whole and
// answer both keys, the kana one in either width (kana keyboards type
// full-width 「ス」 for 「ｽ」).
#pragma once

#include <QMenu>
#include <QMenuBar>

class QKeyEvent;

// The character after the first "&" of a caption: its Latin access key,
// which Qt itself answers.
QChar LatinAccessKey(const QString& caption);

// A pop-up menu whose items answer their kana access key as well.
class GameMenu : public QMenu {
    Q_OBJECT
public:
    GameMenu(const QString& title, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The menu bar, whose titles answer their kana access key while it is
// navigated from the keyboard (after Alt, or with a title highlighted).
class GameMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit GameMenuBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
