#include "ui/item_list.h"

#include "ui/language.h"

ItemList::ItemList(QWidget* parent) : WithoutInputMethod(parent) {
    setReadOnly(true);
    // Locked, yet its lines can be selected and copied, by mouse or keys.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "アイテム")));
}

QVariant ItemList::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    return WithoutInputMethod::inputMethodQuery(query, argument);
}
