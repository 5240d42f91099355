// The input line: a one-line text box for the typed commands and codes,
// which are all plain ASCII.  It takes no text from input methods
// (WithoutInputMethod).  Typing, editing and its accessibility are a text
// box's.
#pragma once

#include <QLineEdit>

#include "ui/without_input_method.h"

class InputLine : public WithoutInputMethod<QLineEdit> {
    Q_OBJECT
public:
    explicit InputLine(QWidget* parent);

    using WithoutInputMethod::inputMethodQuery;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
};
