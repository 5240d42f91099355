#include "ui/typing_to_input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool TypingToInput::Key(const QWidget* widget, const QKeyEvent* key) {
    if (widget != message_ && widget != items_) return false;
    const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typing && key->key() != Qt::Key_Backspace) return false;
    OnInTheInputLine();
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QApplication::sendEvent(input_, &again);
    return true;
}

bool TypingToInput::Event(const QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod && (watched == message_ || watched == items_)) {
        // The message line and the item list tell input methods they take
        // no text from them; what one hands them all the same is typing
        // too.  What it is still composing is not shown anywhere.
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        if (text.isEmpty()) return true;
        OnInTheInputLine();
        input_->insert(text);
        return true;
    }
    if (watched != input_ || !input_->text().isEmpty()) return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const int k = key->key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
}

void TypingToInput::OnInTheInputLine() {
    input_->setFocus(Qt::OtherFocusReason);
    input_->end(false);
}
