#include "ui/input_line.h"

InputLine::InputLine(QWidget* parent) : QLineEdit(parent) {}

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query) const { return inputMethodQuery(query, QVariant()); }

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    // Asked by the desktop's input context whenever the line takes the
    // focus: answered no, IBus and fcitx hand the keys on untouched,
    // whatever mode they are in.
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query, argument);
}
