#include "ui/window_placing.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/layout_choice.h"

namespace window_placing {

namespace {

// The window's client area as designed, in twips.
constexpr double kClientWidth = 8985;
constexpr double kClientHeight = 6375;

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QSize NormalSize(double t, int menuBarHeight) {
    return {qRound(kClientWidth / t), qRound(kClientHeight / t) + menuBarHeight};
}

void CentreOnScreen(QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    window->move(screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void AskRestore(QWidget* window) { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); }

void AskMaximise(QWidget* window) {
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void AskMaximiseAgain(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void LiftSizeLimits(QWidget* window) {
    OfferMaximising(window, true);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FixSize(QWidget* window, QSize normal) {
    window->setFixedSize(normal);
    // A Wayland compositor maximises the window whatever its limits (the
    // toolkit's own title bar asks it to), and a window held below the size
    // it configures is disconnected: there the normal size is only its least.
    if (OnWayland()) {
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    OfferMaximising(window, false);
}

void OfferMaximising(QWidget* window, bool offered) {
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowMaximizeButtonHint) == offered) return;
    flags.setFlag(Qt::WindowMaximizeButtonHint, offered);
    QWindow* handle = window->windowHandle();
    if (!handle) {
        window->setWindowFlags(flags);
        return;
    }
    // On the window itself: the widget's setWindowFlags would make the
    // window anew and map it again.  The toolkit turns the flags into the
    // window's hints to the window manager (its Motif hints on X).
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void PlaceAt(QWidget* window, QPoint place) {
    // Right after a restore the toolkit may still think the window stands
    // at its normal place while the window manager has it elsewhere; a move
    // to where the window is thought to be would not be sent at all, so it
    // goes by way of a pixel beside it.
    if (window->geometry().topLeft() == place) window->setGeometry(QRect(place + QPoint(0, 1), window->size()));
    window->setGeometry(QRect(place, window->size()));
}

QPoint CentredPlace(const QWidget* window, QSize normal) {
    // The frame the window manager gives the window, centred: its title
    // bar and borders are as high and wide as they are on this desktop.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const int left = client.left() - frame.left(), top = client.top() - frame.top();
    const QSize outer = normal + QSize(frame.width() - client.width(), frame.height() - client.height());
    const layout::Point corner = layout::CentredIn({screen.left(), screen.top()}, {screen.width(), screen.height()},
                                                   {outer.width(), outer.height()});
    return {corner.x + left, corner.y + top};
}

}  // namespace window_placing
