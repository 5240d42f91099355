// Typing belongs in the input line: letters typed while the message line
// or the item list has the focus, and an input method's text handed to
// them, go on there after what is typed.  An arrow key meant for the empty
// input line is not handed to it at all.
#pragma once

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

class TypingToInput {
public:
    // The message line and the item list, whose typing belongs in `input`.
    TypingToInput(QLineEdit* input, const QWidget* message, const QWidget* items)
        : input_(input), message_(message), items_(items) {}

    // A key pressed in the widget with the focus: true when it was typing
    // that went on in the input line.
    bool Key(const QWidget* widget, const QKeyEvent* key);

    // Any other event the window previews: true when it is used up (an
    // input method's text for the input line, or an arrow key for the
    // empty input line, which moves nothing there and shows nothing new,
    // so that the line need not handle it nor be painted again for it).
    bool Event(const QObject* watched, QEvent* event);

private:
    void OnInTheInputLine();

    QLineEdit* input_;
    const QWidget* message_;
    const QWidget* items_;
};
