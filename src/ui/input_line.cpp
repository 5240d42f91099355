#include "ui/input_line.h"

InputLine::InputLine(QWidget* parent) : WithoutInputMethod(parent) {}

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    return WithoutInputMethod::inputMethodQuery(query, argument);
}
