#include "ui/item_list.h"

ItemList::ItemList(QWidget* parent) : WithoutInputMethod(parent) {}

QVariant ItemList::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    return WithoutInputMethod::inputMethodQuery(query, argument);
}
