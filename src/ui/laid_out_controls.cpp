/*
 * Carries the five controls between widget pixels and layout twips, and keeps the last layout
 * placed as the source of the text boxes' font sizes. Placing a layout marks its fonts as due, and
 * wearing any fonts clears that mark.
 */
#include "ui/laid_out_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/box_fonts.h"
#include "ui/picture_box.h"

layout::Controls LaidOutControls::Current(double t) const {
    auto read = [t](const QWidget* w) {
        return layout::Control{w->x() * t, w->y() * t, w->width() * t, w->height() * t, w->font().pointSizeF()};
    };
    layout::Controls c;
    c.picture = read(boxes_.picture);
    // The picture's font is the one its kept image prints with, not the widget's own.
    c.picture.fontSize = boxes_.picture->image.Font().pointSizeF();
    c.message = read(boxes_.message);
    c.input = read(boxes_.input);
    c.items = read(boxes_.items);
    c.label = read(boxes_.label);
    c.message.fontSize = laidOut_.message.fontSize;
    c.input.fontSize = laidOut_.input.fontSize;
    c.items.fontSize = laidOut_.items.fontSize;
    c.label.fontSize = laidOut_.label.fontSize;
    c.scaleWidth = boxes_.picture->image.ScaleWidth();
    c.scaleHeight = boxes_.picture->image.ScaleHeight();
    return c;
}

void LaidOutControls::Place(const layout::Controls& c, double t, bool fonts) {
    // Each value is rounded to whole pixels by itself, so a control can read back slightly
    // changed: at 15 twips a pixel, a height of 372 becomes 25 pixels and Current gives 375.
    auto place = [t](QWidget* w, const layout::Control& g) {
        w->setGeometry(qRound(g.left / t), qRound(g.top / t), qRound(g.width / t), qRound(g.height / t));
    };
    laidOut_ = c;
    place(boxes_.picture, c.picture);
    boxes_.picture->image.SetScale(c.scaleWidth, c.scaleHeight);
    boxes_.picture->update();
    place(boxes_.message, c.message);
    place(boxes_.input, c.input);
    place(boxes_.items, c.items);
    place(boxes_.label, c.label);
    fontsDue_ = true;
    if (fonts) WearDueFonts();
}

void LaidOutControls::WearDueFonts() {
    if (fontsDue_) Wear(laidOut_);
}

// The mark is cleared whichever controls are given, so after a call with other controls
// WearDueFonts does nothing until the next Place.
void LaidOutControls::Wear(const layout::Controls& c) {
    fontsDue_ = false;
    WearFont(boxes_.message, c.message.fontSize);
    WearFont(boxes_.input, c.input.fontSize);
    WearFont(boxes_.items, c.items.fontSize);
    WearFont(boxes_.label, c.label.fontSize);
}
