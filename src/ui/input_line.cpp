#include "ui/input_line.h"

InputLine::InputLine(QWidget* parent) : QLineEdit(parent) {}

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query) const { return inputMethodQuery(query, QVariant()); }

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    // The desktop's input context asks this whenever the line takes the
    // focus.  When the answer is no, IBus and fcitx hand the keys on
    // untouched, whatever mode they are in.
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query, argument);
}
