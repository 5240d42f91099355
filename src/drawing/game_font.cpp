#include "drawing/game_font.h"

#include <QStringList>

QFont GameFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("Noto Sans Mono CJK JP")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Japanese and Latin text in a fixed-pitch face needs no shaping: its
    // glyphs are the same, laid out in half the time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    return font;
}
