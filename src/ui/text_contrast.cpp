/*
 * Weighs two colours by luminance, picks a text colour from their ratio and writes it into widget
 * palettes. Control runs from ColourFixedBackgrounds through SetBackground, for the two grey
 * boxes, down to ReadableOn and Contrast. No state is kept between calls, so new theme colours
 * need a new call.
 */
#include "ui/text_contrast.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace text_contrast {

double Luminance(QColor c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(QColor background, QColor themed) {
    if (Contrast(themed, background) >= kReadable) return themed;
    // Black or white reaches at least 4.58:1 on any opaque background, so this fallback meets
    // kReadable. White on the 0xC0 grey gets about 1.8:1 and black about 11.5:1: black is taken.
    return Contrast(Qt::black, background) >= Contrast(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}

void SetBackground(QWidget* box, QColor background, QColor themedText) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, ReadableOn(background, themedText));
    box->setPalette(pal);
}

QColor ColourFixedBackgrounds(const QPalette& theme, QWidget* message, QWidget* items, QWidget* picture) {
    // Through the palette, not a style sheet: a style sheet would make every
    // repaint of these boxes go the slow way.
    SetBackground(message, QColor(0xC0, 0xC0, 0xC0), theme.color(QPalette::Text));
    SetBackground(items, QColor(0xE0, 0xE0, 0xE0), theme.color(QPalette::Text));
    QPalette black = picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture->setPalette(black);
    return ReadableOn(Qt::black, theme.color(QPalette::HighlightedText));
}

}  // namespace text_contrast
