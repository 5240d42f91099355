// The window as a screen reader sees it: the picture area as an image with
// the words of what it shows, a notice that says each turn's news, and menu
// items named as their captions are seen.  Nothing here is made unless a
// screen reader (or another assistive tool) is listening.
#pragma once

#include <QString>
#include <QWidget>

class QAction;

namespace screen_reader {

// Hands the game's own accessible objects to Qt (once for the program): the
// picture area (class PictureBox), the notice and the game's menu items.
void Install();

// Whether an assistive tool is listening now.
bool Listening();

// The words of what the widget shows are others now.
void DescriptionChanged(QWidget* widget);

// A menu caption as it is seen: "ｹﾞｰﾑ開始(&S&ｽ)" is "ｹﾞｰﾑ開始(Sｽ)", "&&" one "&".
QString SeenCaption(const QString& caption);

// An invisible notice whose text a screen reader says each time it is shown
// again (role Notification).  It has no size and paints nothing.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent);
    void Say(const QString& text);
};

// About how long a screen reader takes to say the text at its usual pace
// (milliseconds).
int HearingTime(const QString& text);

// Says the text: the announcement of newer Qt versions; else a new
// description of the control with the focus, sent as the screen reader
// hears one, or the notice (made the first time) where that cannot be sent.
void Say(QWidget* window, Notice*& notice, const QString& text);

}  // namespace screen_reader
