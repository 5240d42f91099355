// The window's controls as a layout places them: their geometry read and
// set in twips, the picture area's scale, and the fonts the layout chose
// for the text boxes, worn when the window is shown or the layout changes.
#pragma once

#include "ui/layout.h"

class PictureBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

struct ControlBoxes {
    PictureBox* picture;
    QLineEdit* message;
    QLineEdit* input;
    QPlainTextEdit* items;
    QLabel* label;
};

class LaidOutControls {
public:
    explicit LaidOutControls(const ControlBoxes& boxes) : boxes_(boxes) {}

    // The geometry of the controls as they report it, with the fonts the
    // last layout chose for them: the text boxes may already wear the ones
    // a maximised start is expected to give them (Wear).
    layout::Controls Current(double twipsPerPixel) const;

    // The boxes placed as the controls say; their fonts now only with
    // `fonts`, else when the window is first shown (WearDueFonts).
    void Place(const layout::Controls& controls, double twipsPerPixel, bool fonts);
    // The fonts of the last layout placed, if they are yet to be worn.
    void WearDueFonts();
    // The text boxes in the fonts the controls give them.
    void Wear(const layout::Controls& controls);

private:
    ControlBoxes boxes_;
    layout::Controls laidOut_;
    bool fontsDue_ = false;
};
