#include "drawing/game_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The game's face as it is asked for: the name it has where it is
// installed (fonts-ipafont-gothic), the one it stands in for, and a Noto
// face that has every letter the game shows.
QFont Asked(double points) {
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

bool GamesFace(const QString& family) {
    // fontconfig gives a face the name in the desktop's language where it
    // has one: IPA Gothic is "IPAゴシック" on a Japanese desktop.
    return family == QStringLiteral("IPAGothic") || family == QStringLiteral("IPAゴシック") ||
           family == QStringLiteral("ＭＳ ゴシック") || family == QStringLiteral("MS Gothic");
}

void SayMissing(const QString& standIn) {
    static bool said = false;
    if (said) return;
    said = true;
    std::fprintf(stderr,
                 "divudovud: the game's font, IPA Gothic (IPAGothic), is not installed; its text is shown in %s "
                 "instead. The package fonts-ipafont-gothic brings it.\n",
                 qPrintable(standIn));
}

// The font at the largest size, from its own down, that `fits`.
QFont Largest(QFont font, const std::function<bool(const QFont&)>& fits) {
    for (double points = font.pointSizeF(); points > 1; points -= 0.25) {
        font.setPointSizeF(points);
        if (fits(font)) break;
    }
    return font;
}

}  // namespace

QFont GameFont(double points) {
    const QFont font = Asked(points);
    const QFontInfo info(font);
    if (!GamesFace(info.family())) SayMissing(info.family());
    return font;
}

QFont GameFontOnFacesLine(double points) {
    const QFont font = GameFont(points);
    const QFontInfo info(font);
    if (GamesFace(info.family())) return font;
    // IPA Gothic's line: an ascent of 1802 and a descent of 401 units of its
    // em of 2048, in whole pixels as a line of text takes them.
    const int em = info.pixelSize();
    const double line = std::ceil(em * (1802.0 + 401.0) / 2048 - 1e-9);
    return Largest(font, [&](const QFont& f) { return std::ceil(QFontMetricsF(f).height()) <= line; });
}

QFont GameFont(double points, const QString& text, QSize room) {
    const QFont font = GameFont(points);
    if (GamesFace(QFontInfo(font).family())) return font;
    return Largest(font, [&](const QFont& f) {
        const QFontMetrics metrics(f);
        return metrics.height() <= room.height() && metrics.horizontalAdvance(text) <= room.width();
    });
}
