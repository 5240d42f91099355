#include "ui/input_line.h"

#include "ui/language.h"

InputLine::InputLine(QWidget* parent) : WithoutInputMethod(parent) {
    setAccessibleName(language::QText(QT_TRANSLATE_NOOP("game", "コマンド")));
    // Commands are plain Latin letters.  The input line takes no text from
    // input methods at all (WithoutInputMethod); these hints also ask any
    // that still look at it for plain Latin text.
    setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

QVariant InputLine::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    return WithoutInputMethod::inputMethodQuery(query, argument);
}
