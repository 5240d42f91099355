/*
 * Picks the game font for a text box by its kind, passing on the space its text has, and sets it
 * on the box only when it differs from the font already worn.
 */
#include "ui/box_fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "drawing/game_font.h"

QFont BoxFont(const QWidget* box, double points) {
    if (const auto* label = qobject_cast<const QLabel*>(box)) return GameFont(points, label->text(), label->size());
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        QStyleOptionFrame option;
        option.initFrom(line);
        option.rect = line->rect();
        option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
        const QMargins margins = line->textMargins();
        // A line edit keeps a pixel above and below its text.
        const int room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).height() -
                         margins.top() - margins.bottom() - 2;
        // The width is left unlimited and only the height inside frame and margins counts, since a
        // line edit scrolls text that is too long.
        return GameFont(points, {}, {QWIDGETSIZE_MAX, room});
    }
    if (qobject_cast<const QPlainTextEdit*>(box)) return GameFont(points, {}, box->size());
    return GameFont(points);
}

void WearFont(QWidget* box, double points) {
    const QFont font = BoxFont(box, points);
    if (box->font() != font) box->setFont(font);
}
