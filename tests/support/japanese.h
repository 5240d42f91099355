// Whether a text holds a Japanese character: kana, kanji, full-width forms,
// the ideographic space and Japanese punctuation, which an English player
// should never be shown or told.
#pragma once

#include <QString>

inline bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

inline bool HasJapanese(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (IsJapanese(c)) return true;
    }
    return false;
}
