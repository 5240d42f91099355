/*
 * Builds a modal message box from translated text, makes its label as wide as the longest line
 * where the screen allows, runs the caller's hook and waits for the box to close.
 */
#include "ui/game_box.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "ui/language.h"

void ShowGameBox(QWidget* parent, const std::string& title, const std::string& text, advlib::BoxIcon icon,
                 const std::function<void()>& beforeOpening) {
    // Lines are kept apart by a lone carriage return; the box breaks there.
    QString shown = QString::fromStdString(language::Lines(text));
    shown.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icon == advlib::BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    language::QText(title), shown, QMessageBox::Ok, parent);
    int widest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : shown.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = parent->screen() ? parent->screen()->availableGeometry().width() - 160 : widest;
    // On a 1280-pixel screen room is 1120: a 600-pixel line gets 608, while a 1500-pixel line is
    // held to 1120 and may wrap.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(widest + 8, room)));
    if (beforeOpening) beforeOpening();
    box.exec();
}
