// The input line: a one-line text box for the typed commands and codes,
// which are all plain ASCII.  It tells input methods that it takes no text
// from them, so a Japanese input method left in hiragana mode lets "look"
// through as typed instead of turning it into 「ぉおｋ」 to be committed by
// an extra Enter.  Typing, editing and its accessibility are a text box's.
#pragma once

#include <QLineEdit>

class InputLine : public QLineEdit {
    Q_OBJECT
public:
    explicit InputLine(QWidget* parent);

    // Asked by an event (a widget's way) or by name (QInputMethod's way):
    // the same answers both ways.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
};
