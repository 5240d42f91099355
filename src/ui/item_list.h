// The item list: a locked text box of one held item a line, whose lines
// can be selected and copied.  It takes no text from input methods
// (WithoutInputMethod): letters typed there go on in the input line.
#pragma once

#include <QPlainTextEdit>

#include "ui/without_input_method.h"

class ItemList : public WithoutInputMethod<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit ItemList(QWidget* parent);

    using WithoutInputMethod::inputMethodQuery;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
};
