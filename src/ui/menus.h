// The menus of the game's menu bar.  Each caption carries two access keys,
// "ｹﾞｰﾑ開始(&S&ｽ)": a Latin letter for direct input and a half-width
// katakana letter for kana input.  These menus show such captions whole and
// answer both keys, the kana one in either width (kana keyboards type
// full-width 「ス」 for 「ｽ」).
#pragma once

#include <QHash>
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

// The menu bar, whose titles answer their kana access key as they answer
// their Latin one: with Alt from anywhere in the window, and alone while the
// bar is navigated from the keyboard (after Alt, or with a title
// highlighted).
class GameMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit GameMenuBar(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Alt with each title's kana key, in both widths, taken as a shortcut
    // of the window, as Qt takes Alt with its Latin letter.
    void GrabKanaKeys();
    QHash<int, QAction*> kanaKeys_;
};
