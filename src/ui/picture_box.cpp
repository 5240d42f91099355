#include "ui/picture_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::FollowSize() {
    image.SetDevicePixelRatio(devicePixelRatioF());
    image.Resize(contentsRect().size());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    FollowSize();
    // The frame only where the repaint reaches it: a picture step repaints
    // the inside alone.
    if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
    QPainter p(this);
    image.PaintOn(p, contentsRect().topLeft(), event->rect());
    image.ForgetChanged();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FollowSize();
}

bool PictureBox::event(QEvent* event) {
    // Moved to a screen of another pixel ratio: drawn again at its resolution.
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowSize();
        update();
    }
    return QFrame::event(event);
}
