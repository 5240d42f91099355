#include "ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>

#include "engine/advlib.h"

namespace {

// The virtual-key code of a key, as the game's key handler knows them.
std::int16_t VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return advlib::kKeyEnter;
        case Qt::Key_Left: return advlib::kKeyLeft;
        case Qt::Key_Up: return advlib::kKeyUp;
        case Qt::Key_Right: return advlib::kKeyRight;
        case Qt::Key_Down: return advlib::kKeyDown;
        case Qt::Key_Escape: return 27;
        default:
            if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key);
            if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>(key);
            if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
            return 0;
    }
}

std::int16_t ShiftState(Qt::KeyboardModifiers m) {
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                     (m & Qt::AltModifier ? 4 : 0));
}

}  // namespace

KeyPreview::KeyPreview(QWidget* window, After after) : window_(window), after_(std::move(after)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Keys of this window only (not of a message box or an open menu),
        // and each press once: where it is first delivered.  A press that a
        // control ignores travels on to its parents as the same event, and
        // by then a message box of the game may have taken the focus away.
        const bool first = focus ? widget == focus : widget == window_;
        auto* key = static_cast<QKeyEvent*>(event);
        // The same press on its way up from the widget that had it first.
        // A new press at the same address (a held key's repeats) starts at
        // the focus again, so it is not taken for the old one.
        // (isAncestorOf counts a widget as its own ancestor.)
        const bool again = event == handledKey_ && key->key() == handledCode_ && handledBy_ && widget != handledBy_ &&
                           widget->isAncestorOf(handledBy_);
        // A press is over when it has reached the window, the end of its
        // way up, or, taken by a control on the way, when the event loop
        // runs again.  Not at its release: a box the press opened takes the
        // release while the press itself is still on its way.
        if (again && widget == window_) handledKey_ = nullptr;
        if (widget->window() == window_ && first && !again && !qobject_cast<QMenuBar*>(widget)) {
            handledKey_ = event;
            handledBy_ = widget;
            handledCode_ = key->key();
            const unsigned press = ++pressNo_;
            advlib::Form_KeyDown(VirtualKey(key->key()), ShiftState(key->modifiers()));
            QMetaObject::invokeMethod(
                this,
                [this, press] {
                    if (pressNo_ == press) handledKey_ = nullptr;
                },
                Qt::QueuedConnection);
        }
    }
    return after_ && after_(watched, event);
}
