// The style of the game's text boxes: the toolkit's own look, with the
// rounded, smoothed panel of a text box drawn once a size and colour and
// then copied, so that a new message costs its text, not its frame.
#pragma once

#include <QProxyStyle>

class PanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Follows the application's style.
    PanelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
