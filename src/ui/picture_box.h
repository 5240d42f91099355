// The picture area: a sunken frame showing the persistent image, drawn at
// the screen's own resolution.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "ui/kept_picture.h"

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    KeptPicture image;

    // The image follows the widget's size and its screen's pixel ratio.
    void FollowSize();

    // What it shows, in words, for a screen reader.
    std::function<QString()> describe;
    QString Description() const { return describe ? describe() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
};
