#include "ui/menus.h"

#include <QActionEvent>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProxyStyle>
#include <QSet>
#include <QShortcutEvent>
#include <QStyleOptionMenuItem>
#include <QtMath>
#include <memory>

namespace {

// The style draws a menu item's caption elided to fit its place, and for
// that it measures the caption again, hiding only the "&"s that lie inside
// a run of one script.  The "&" between "(" and "S" and the one between "S"
// and "ｽ" each sit where the script changes, so they are counted as printed:
// the caption looks one or two "&"s too wide for the place that the menu
// gave it (the width it shows, without its "&"s), and "ｹﾞｰﾑ開始(&S&ｽ)"
// comes out as "ｹﾞｰﾑ開･･･Sｽ)".  Each item is given room for its caption with
// every "&" in it, which no measure of it can exceed.
class WholeCaptionStyle : public QProxyStyle {
public:
    WholeCaptionStyle() : QProxyStyle(QApplication::style()->name()) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize room = size;
        if (type == CT_MenuItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
                room.setWidth(qMax(size.width(), qCeil(QFontMetricsF(item->font).horizontalAdvance(caption))));
            }
        }
        return QProxyStyle::sizeFromContents(type, option, room, widget);
    }
};

// The character after the second "&" of a caption: its kana access key.
QChar KanaKey(const QString& caption) {
    int marks = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {  // "&&" shows one "&"
            ++i;
            continue;
        }
        if (++marks == 2) return caption[i + 1];
    }
    return {};
}

// A kana in the one width that compares: a kana keyboard layout or an input
// method types full-width 「ス」 for the key that a caption marks with
// half-width 「ｽ」.  A voiced kana typed as two half-width letters, 「ｽﾞ」,
// becomes the one letter 「ズ」.
QString OneWidth(const QString& kana) { return kana.normalized(QString::NormalizationForm_KC); }

// A key whose text is the kana access key of one of the captions, in either
// width, told as the Latin access key of the same caption, so that Qt
// chooses it exactly as it does for that letter.
std::unique_ptr<QKeyEvent> AsLatinKey(const QKeyEvent& event, const QList<QAction*>& actions) {
    const QString typed = OneWidth(event.text());
    if (typed.size() != 1) return nullptr;
    for (const QAction* action : actions) {
        const QChar kana = KanaKey(action->text());
        if (!action->isVisible() || kana.isNull() || OneWidth(QString(kana)) != typed) continue;
        const QChar latin = LatinAccessKey(action->text());
        if (latin.isNull() || latin.unicode() > 0x7F) return nullptr;
        return std::make_unique<QKeyEvent>(event.type(), latin.toUpper().unicode(), event.modifiers(),
                                           QString(latin.toLower()), event.isAutoRepeat(), event.count());
    }
    return nullptr;
}

}  // namespace

QChar LatinAccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1];
        ++i;
    }
    return {};
}

GameMenu::GameMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    auto* style = new WholeCaptionStyle;
    style->setParent(this);
    setStyle(style);
}

void GameMenu::keyPressEvent(QKeyEvent* event) {
    if (auto latin = AsLatinKey(*event, actions())) {
        QMenu::keyPressEvent(latin.get());
        event->setAccepted(latin->isAccepted());
        return;
    }
    QMenu::keyPressEvent(event);
}

GameMenuBar::GameMenuBar(QWidget* parent) : QMenuBar(parent) {}

void GameMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    GrabKanaKeys();
}

void GameMenuBar::GrabKanaKeys() {
    for (auto it = kanaKeys_.cbegin(); it != kanaKeys_.cend(); ++it) releaseShortcut(it.key());
    kanaKeys_.clear();
    for (QAction* action : actions()) {
        const QChar kana = KanaKey(action->text());
        if (kana.isNull()) continue;
        // A kana keyboard layout gives the key the full-width kana as its
        // code (Qt has no key code of its own for kana); an input method
        // may type the half-width one that the caption holds.
        QSet<char16_t> codes{kana.unicode()};
        for (const QChar c : OneWidth(QString(kana))) codes.insert(c.unicode());
        for (const char16_t code : codes)
            kanaKeys_.insert(grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(code)))),
                             action);
    }
}

bool GameMenuBar::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto found = kanaKeys_.constFind(static_cast<QShortcutEvent*>(event)->shortcutId());
        if (found != kanaKeys_.cend()) {
            // Opened as Alt with the title's Latin letter opens it.
            const QChar latin = LatinAccessKey((*found)->text());
            if (!latin.isNull() && latin.unicode() <= 0x7F && (*found)->isVisible() && (*found)->isEnabled()) {
                QKeyEvent press(QEvent::KeyPress, latin.toUpper().unicode(), Qt::AltModifier, QString(latin.toLower()));
                QMenuBar::keyPressEvent(&press);
            }
            return true;
        }
    }
    return QMenuBar::event(event);
}

void GameMenuBar::keyPressEvent(QKeyEvent* event) {
    if (auto latin = AsLatinKey(*event, actions())) {
        QMenuBar::keyPressEvent(latin.get());
        event->setAccepted(latin->isAccepted());
        return;
    }
    QMenuBar::keyPressEvent(event);
}
