/*
 * Line-edit panels are served from QPixmapCache: a request is turned into a key, a miss has the
 * base style paint the panel into a transparent pixmap, and hit or miss the pixmap is copied to
 * the widget; everything else goes straight to the base style.
 */
#include "ui/panel_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

// A fresh instance by name, because QProxyStyle takes ownership of its base and would otherwise
// take over the application's own style.
PanelStyle::PanelStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Under a scaled or rotated painter the stored pixels would be resampled, so the panel is
    // drawn directly.
    if (element != PE_PanelLineEdit || !frame || !painter->transform().isIdentity() ||
        painter->device()->devicePixelRatio() <= 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Everything the panel's pixels depend on.
    const double ratio = painter->device()->devicePixelRatio();
    // Position is left out, so equal boxes in different places share one entry.
    const QString key = QStringLiteral("divudovud-panel-%1x%2@%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(ratio)
                            .arg(option->palette.base().color().rgba(), 0, 16)
                            .arg(option->palette.window().color().rgba(), 0, 16)
                            .arg(option->palette.highlight().color().rgba(), 0, 16)
                            .arg(static_cast<int>(option->state))
                            .arg(frame->lineWidth);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        // Sized in device pixels: 200x24 at ratio 1.5 gives 300x36, still addressed as 200x24.
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QPainter p(&panel);
        QStyleOptionFrame at(*frame);
        at.rect = QRect(QPoint(0, 0), option->rect.size());
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
        // Painting must end before the pixmap is shared with the cache.
        p.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}
