#include "ui/picture_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "ui/language.h"

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "画面")));
}

void PictureBox::FollowSize() {
    image.SetDevicePixelRatio(devicePixelRatioF());
    image.Resize(contentsRect().size());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    FollowSize();
    // The frame is drawn only where the repaint reaches it.  A picture step
    // repaints the inside alone.
    if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
    QPainter p(this);
    // A repaint of the changes asked for alone needs only their squares
    // cleared; any other (shown anew, uncovered) paints the area afresh.
    const bool changesOnly = requested_.contains(event->rect());
    image.PaintOn(p, contentsRect().topLeft(), event->rect(), changesOnly);
    image.ChangesPainted();
    requested_ = QRect();
}

void PictureBox::ShowChanges() {
    if (std::exchange(changesComing_, true)) return;
    QMetaObject::invokeMethod(this, &PictureBox::RepaintChanges, Qt::QueuedConnection);
}

void PictureBox::RepaintChanges() {
    changesComing_ = false;
    const QRect changed = image.TakeChanged().translated(contentsRect().topLeft());
    requested_ |= changed;
    update(changed);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FollowSize();
}

bool PictureBox::event(QEvent* event) {
    // The window has moved to a screen of another pixel ratio.  The picture
    // is drawn again at that screen's resolution.
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowSize();
        update();
    }
    return QFrame::event(event);
}
