#include "ui/message_line.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

#include "ui/language.h"

MessageLine::MessageLine(QWidget* parent) : WithoutInputMethod(parent) {
    // It paints every pixel of its rectangle, the corners around its rounded
    // panel included, so the window under it is not painted again with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "メッセージ")));
}

QVariant MessageLine::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    return WithoutInputMethod::inputMethodQuery(query, argument);
}

QColor MessageLine::Behind() const {
    const QWidget* under = parentWidget() ? parentWidget() : this;
    return under->palette().color(under->backgroundRole());
}

MessageLine::Look MessageLine::CurrentLook() const {
    return {size(), devicePixelRatioF(), palette().cacheKey(), parentWidget()->palette().cacheKey(),
            font(), isEnabled(),         isActiveWindow()};
}

bool MessageLine::DrawsItself() const {
    // The box draws itself when it is focused, has a selection or is
    // editable.  Then it shows a cursor or marks text.
    return drawingPicture_ || hasFocus() || hasSelectedText() || !isReadOnly() || !parentWidget();
}

void MessageLine::paintEvent(QPaintEvent* event) {
    if (!DrawsItself()) {
        const Look look = CurrentLook();
        if (!(look == look_)) {
            pictures_.clear();
            shownOnce_.clear();
            look_ = look;
        }
        const auto it = pictures_.constFind(text());
        if (it != pictures_.constEnd()) {
            // Copied pixel for pixel in the device's own pixels.  At a
            // fractional pixel ratio the box may sit half a device pixel
            // off the grid, where Qt would copy it the slow way, sample by
            // sample: its corner goes to the nearest whole device pixel.
            QPainter p(this);
            const QPointF corner = p.deviceTransform().map(QPointF(0, 0));
            const double ratio = look.ratio;
            p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
            p.translate(-p.deviceTransform().map(QPointF(0, 0)));
            p.drawPixmap(
                QPoint(static_cast<int>(std::floor(corner.x() + 0.5)), static_cast<int>(std::floor(corner.y() + 0.5))),
                *it);
            return;
        }
        // Most messages are shown once; one shown again (a turn's) is kept,
        // once this repaint is over (a widget cannot be drawn into a picture
        // while it is being painted).
        if (shownOnce_.contains(text())) {
            if (!keepPending_) {
                keepPending_ = true;
                QTimer::singleShot(0, this, &MessageLine::KeepPicture);
            }
        } else {
            if (shownOnce_.size() >= kKept) shownOnce_.clear();
            shownOnce_.insert(text());
        }
    }
    {
        QPainter p(this);
        p.fillRect(rect(), Behind());
    }
    QLineEdit::paintEvent(event);
}

void MessageLine::KeepPicture() {
    keepPending_ = false;
    if (DrawsItself() || !isVisible()) return;
    const Look look = CurrentLook();
    if (!(look == look_)) {
        pictures_.clear();
        shownOnce_.clear();
        look_ = look;
    }
    if (pictures_.contains(text())) return;
    if (pictures_.size() >= kKept) pictures_.clear();
    // Over the colour of what lies behind it, as on the screen, so that its
    // rounded corners and smoothed letters come out the same.
    QPixmap picture(size() * look.ratio);
    picture.setDevicePixelRatio(look.ratio);
    picture.fill(Behind());
    drawingPicture_ = true;
    render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    drawingPicture_ = false;
    // Kept in device pixels, as it is copied.
    picture.setDevicePixelRatio(1);
    pictures_.insert(text(), picture);
}
