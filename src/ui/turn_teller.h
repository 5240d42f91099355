// The game told to a player who cannot see the window: the narrator hears
// what the game does to the window, and once a turn is over its news is
// said through the screen reader.  A screen reader's own keys (the last
// news again, the picture in words, the turns before it and back, the walls
// around) and an arrow key that leads nowhere are answered here too, and
// the news is heard to its end before a message box cuts it off.  Nothing
// is said when no screen reader listens.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "ui/narrator.h"

class PictureBox;
class QKeyEvent;
class QWidget;
namespace screen_reader {
class Notice;
}

class TurnTeller : public QObject {
    Q_OBJECT
public:
    // Says its words in `window`; the picture area's description is what
    // the narrator sees.
    TurnTeller(QWidget* window, PictureBox* picture);

    Narrator& Narration() { return narrator_; }

    // What the game does to the window: each is news for the turn.
    void MessageShown(const std::string& text);
    void PictureCleared();
    void Drawn(const std::string& picture);
    void Printed(const std::string& line);

    // A relayout's scene step: what it shows again is no news.
    void BeginRepeat() { narrator_.BeginRepeat(); }
    void EndRepeat() { narrator_.EndRepeat(); }

    // A key pressed in the widget with the focus: true when it was a screen
    // reader's key and is used up.  An arrow key that the game took without
    // a move (no exit there, or a code prompt waits) is told so, and goes on.
    bool Key(const QWidget* widget, const QKeyEvent* key);

    // A message box is about to open: the turn's news so far is said first,
    // and heard to its end, the keys waiting meanwhile.
    void BeforeBox();

    // Tells the turn's news, if a screen reader listens; returns what was said.
    std::string TellTurn();

private:
    void NewsComing();
    bool LeadsNowhere(const QWidget* widget, const QKeyEvent* key) const;
    void Say(const std::string& text);

    QWidget* window_;
    PictureBox* picture_;
    Narrator narrator_;
    QTimer turnOver_;
    // Made only when a screen reader listens and needs it.
    screen_reader::Notice* notice_ = nullptr;
};
