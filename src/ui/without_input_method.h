// The text boxes of the window take no text from input methods.  Typed
// commands and codes are all plain ASCII, and what is typed in the message
// line or the item list goes on in the input line: a Japanese input method
// left in hiragana mode lets "look" through as typed, wherever the focus
// is, instead of turning it into 「ぉおｋ」 to be committed by an extra
// Enter.
#pragma once

#include <QVariant>

// A text box that tells input methods it takes no text from them.  Asked by
// an event (a widget's way) or by name (QInputMethod's way), it gives the
// same answers both ways.  A box made from it declares the second way
// `Q_INVOKABLE` again, as QInputMethod looks it up by name in the box's own
// class.
template <class Box>
class WithoutInputMethod : public Box {
public:
    using Box::Box;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override { return inputMethodQuery(query, QVariant()); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
        // Asked by the desktop's input context whenever the box takes the
        // focus: answered no, IBus and fcitx hand the keys on untouched,
        // whatever mode they are in.
        if (query == Qt::ImEnabled) return false;
        return Box::inputMethodQuery(query, argument);
    }
};
