// Key preview: the window sees every key press of its own before the
// control with the focus does, and hands it to the game's key-down handler
// once, wherever the focus is; then the control has the key as usual.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QWidget;

class KeyPreview : public QObject {
public:
    // What the window does with a key event of its own once the game has
    // seen it; true when that uses the key up.
    using After = std::function<bool(QObject* watched, QEvent* event)>;

    // Watches every key of the application from now on, for `window`.
    KeyPreview(QWidget* window, After after);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    After after_;
    // The key press being handled and the widget it was first given to,
    // until it has travelled up to the window; presses counted, so that the
    // end of one is not taken for the end of a later one at the same address.
    const QEvent* handledKey_ = nullptr;
    QPointer<QWidget> handledBy_;
    int handledCode_ = 0;
    unsigned pressNo_ = 0;
};
