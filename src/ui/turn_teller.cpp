#include "ui/turn_teller.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/language.h"
#include "ui/picture_box.h"
#include "ui/screen_reader.h"

TurnTeller::TurnTeller(QWidget* window, PictureBox* picture) : window_(window), picture_(picture) {
    // A screen reader hears the game in its language, the picture area in
    // words, and each turn's news once the turn is over.
    if (language::Current() == language::Language::English) narrator_.translate = language::Words;
    picture_->describe = [this] { return QString::fromStdString(narrator_.View()); };
    turnOver_.setSingleShot(true);
    turnOver_.setInterval(0);
    connect(&turnOver_, &QTimer::timeout, this, &TurnTeller::TellTurn);
}

void TurnTeller::MessageShown(const std::string& text) {
    narrator_.MessageShown(text);
    NewsComing();
}

void TurnTeller::PictureCleared() {
    narrator_.PictureCleared();
    NewsComing();
}

void TurnTeller::Drawn(const std::string& picture) {
    narrator_.Drawn(picture);
    NewsComing();
}

void TurnTeller::Printed(const std::string& line) {
    narrator_.Printed(line);
    NewsComing();
}

bool TurnTeller::Key(const QWidget* widget, const QKeyEvent* key) {
    if (!screen_reader::Listening()) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    std::string said;
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F2) {
        said = narrator_.LastTold();
    } else if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F3) {
        said = narrator_.View();
    } else if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F4) {
        said = narrator_.Earlier();
    } else if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F4) {
        said = narrator_.Later();
    } else if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F5) {
        said = narrator_.Orientation();
    } else {
        if (modifiers == Qt::NoModifier && LeadsNowhere(widget, key)) Say(narrator_.NoWay());
        return false;
    }
    Say(said);
    return true;
}

bool TurnTeller::LeadsNowhere(const QWidget* widget, const QKeyEvent* key) const {
    const int k = key->key();
    if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
    // The game has had the key: an arrow that moved the player has news
    // coming.
    if (turnOver_.isActive()) return false;
    // Along a line of text the left and right arrows move the cursor, and
    // the screen reader says the letter it comes to; in a list of lines
    // every arrow moves it.
    const bool sideways = k == Qt::Key_Left || k == Qt::Key_Right;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget); line && sideways && !line->text().isEmpty())
        return false;
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget); lines && !lines->toPlainText().isEmpty())
        return false;
    return true;
}

void TurnTeller::NewsComing() {
    if (screen_reader::Listening()) turnOver_.start();
}

std::string TurnTeller::TellTurn() {
    turnOver_.stop();
    const Narrator::Turn turn = narrator_.EndTurn();
    if (!screen_reader::Listening()) return {};
    if (turn.newView) screen_reader::DescriptionChanged(picture_);
    if (!turn.said.empty()) Say(turn.said);
    return turn.said;
}

void TurnTeller::BeforeBox() {
    // A screen reader presents a new box at once, cutting off what it is
    // saying.  Nothing of the wait is seen when no screen reader listens.
    if (!turnOver_.isActive()) return;
    const std::string said = TellTurn();
    if (said.empty()) return;
    QEventLoop hearing;
    QTimer::singleShot(screen_reader::HearingTime(QString::fromStdString(said)), &hearing, &QEventLoop::quit);
    hearing.exec(QEventLoop::ExcludeUserInputEvents);
}

void TurnTeller::Say(const std::string& text) {
    if (!text.empty()) screen_reader::Say(window_, notice_, QString::fromStdString(text));
}
