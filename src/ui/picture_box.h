// The picture area: a sunken frame showing the persistent image, drawn at
// the screen's own resolution.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "drawing/kept_picture.h"

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    KeptPicture image;

    // The image follows the widget's size and its screen's pixel ratio.
    void FollowSize();
    // The image has more changes to show: they are repainted together once
    // the event loop runs again (before the repaint it asks for), all the
    // steps of a scene as one rectangle.
    void ShowChanges();

    // What it shows, in words, for a screen reader.
    std::function<QString()> describe;
    QString Description() const { return describe ? describe() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void RepaintChanges();
    bool changesComing_ = false;
    // The rectangle of the changes taken and not yet painted.
    QRect requested_;
};
