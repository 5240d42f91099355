// The language the game speaks: Japanese, its own, or English.  The game's
// texts are Japanese everywhere in the code; the English ones are Qt's
// translation catalogue (translations/divudovud_en.ts, built into the
// program), looked up where a text reaches the window.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace language {

enum class Language { Japanese, English };

// "ja" or "en", as --language names them; nothing for any other name.
std::optional<Language> Named(std::string_view name);
const char* Name(Language language);

// The desktop's choice: the first of its languages (most wanted first, as
// Qt reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the game has.  A
// desktop in the C or POSIX locale, or one whose languages the game has
// none of, gets Japanese.
Language Choose(bool cLocale, const std::vector<std::string>& uiLanguages);
// The same for this program's desktop (QLocale::system()).
Language Desktop();

// Speaks `language` from now on: loads its catalogue and makes it the
// language of the window's accessible texts.  Japanese loads nothing.
void Use(Language language);
Language Current();
// The locale of the language spoken, for the window's accessible texts.
QLocale Locale();

// A text of the game (marked QT_TRANSLATE_NOOP("game", ...)) in the
// language spoken: the Japanese itself, byte for byte, when that is
// Japanese or when the catalogue has no other text for it.
std::string Text(const std::string& japanese);
QString QText(const std::string& japanese);
// For the words of a picture, told to a screen reader.
std::string Words(const char* japanese);

// Each line of a box's text (lines kept apart by a lone carriage return)
// in the language spoken.
std::string Lines(const std::string& japanese);

}  // namespace language
