/*
 * Filters the raw X events that Qt receives and turns the reparenting of one window into paired
 * callbacks, with gone_ making sure that returned_ runs only after left_.
 */
#include "ui/manager_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>
#include <xcb/xcb.h>

ManagerWatch::ManagerWatch(std::uint32_t window, std::function<void()> left, std::function<void()> returned)
    : window_(window), left_(std::move(left)), returned_(std::move(returned)) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ManagerWatch::~ManagerWatch() {
    // root_ is still 0 when the constructor returned early, and then there is no filter to remove.
    if (root_ != 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ManagerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that a client sent, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_REPARENT_NOTIFY) return false;
    const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
    if (reparent->window != window_) return false;
    // Seen before the toolkit handles it: the window still stands where the
    // window manager that let it go had it.
    if (reparent->parent == root_) {
        if (!gone_) {
            gone_ = true;
            left_();
        }
    } else if (gone_) {
        // A frame put on while gone_ is false, such as the window's first, calls nothing.
        gone_ = false;
        returned_();
    }
    return false;
}
