/*
 * Chooses between the two languages and turns the game's Japanese texts into the one in use. The
 * language in use is shared state that Use alone changes after the start, and the lookups read it
 * at each call, so a text fetched before a switch keeps its old language.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace language {

namespace {

Language current = Language::Japanese;

// The part of a language tag before its script and region: "en" of "en-GB".
std::string_view Base(std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); }

}  // namespace

// The match is exact and minds case, so a tag with a region, such as "en-GB", must be cut to its
// base first, as Choose does.
std::optional<Language> Named(std::string_view name) {
    if (name == "ja") return Language::Japanese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

const char* Name(Language language) { return language == Language::English ? "en" : "ja"; }

Language Choose(bool cLocale, const std::vector<std::string>& uiLanguages) {
    // As gettext does, a C locale speaks the program's own language,
    // whatever LANGUAGE says.
    if (cLocale) return Language::Japanese;
    // With "fr-FR", "en-GB", "ja" the first names no language here, the second gives English, and
    // "ja" is never reached.
    for (const std::string& tag : uiLanguages) {
        if (const auto language = Named(Base(tag))) return *language;
    }
    return Language::Japanese;
}

Language Desktop() {
    const QLocale system = QLocale::system();
    std::vector<std::string> tags;
    for (const QString& tag : system.uiLanguages()) tags.push_back(tag.toStdString());
    return Choose(system.language() == QLocale::C, tags);
}

void Use(Language language) {
    // Installing a translator does not hand over its ownership, so it is held here for as long as
    // it is in use.
    static std::unique_ptr<QTranslator> catalogue;
    if (catalogue) QCoreApplication::removeTranslator(catalogue.get());
    catalogue.reset();
    // Japanese is set before the catalogue is tried, so a failed load or install leaves the game
    // in Japanese.
    current = Language::Japanese;
    if (language == Language::English) {
        auto english = std::make_unique<QTranslator>();
        if (english->load(QStringLiteral(":/i18n/divudovud_en.qm")) &&
            QCoreApplication::installTranslator(english.get())) {
            catalogue = std::move(english);
            current = Language::English;
        }
    }
    // What a screen reader is told is in this language.
    QLocale::setDefault(Locale());
}

Language Current() { return current; }

// The region is fixed: a desktop in "en-GB" gets the United States locale too.
QLocale Locale() {
    return current == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Japanese, QLocale::Japan);
}

std::string Text(const std::string& japanese) {
    if (current == Language::Japanese || japanese.empty()) return japanese;
    return QCoreApplication::translate("game", japanese.c_str()).toStdString();
}

QString QText(const std::string& japanese) {
    if (current == Language::Japanese || japanese.empty()) return QString::fromStdString(japanese);
    return QCoreApplication::translate("game", japanese.c_str());
}

std::string Words(const char* japanese) { return Text(japanese); }

// Each line is looked up by itself and the carriage returns are put back, so empty lines keep
// their place: "a\r\rb" is taken as "a", "" and "b", and a return at the end leaves a last empty
// line.
std::string Lines(const std::string& japanese) {
    if (current == Language::Japanese) return japanese;
    std::string lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = japanese.find('\r', from);
        lines += Text(japanese.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        lines += '\r';
        from = end + 1;
    }
    return lines;
}

}  // namespace language
