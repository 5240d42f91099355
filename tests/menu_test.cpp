// The menu bar on Qt's offscreen platform: every caption is drawn whole, and
// both of its access keys (the Latin letter and the katakana letter of kana
// input) choose it.  The caption holds the kana key in its half-width form;
// a kana keyboard layout or an input method types the full-width one.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QtMath>
#include <climits>
#include <set>

#include "drawing/game_font.h"
#include "engine/advlib.h"
#include "support/menu_captions.h"
#include "support/window_fixture.h"
#include "ui/form1.h"

namespace {

class Menus : public WindowFixture {
protected:
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        WindowFixture::TearDown();
    }

    QMenuBar* Bar() const { return form->menuBar(); }
    // Opens a menu with Alt and its Latin access key, as the player does.
    QMenu* Open(QMenu* menu, Qt::Key latin) {
        QTest::keyClick(form.get(), latin, Qt::AltModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget()) == menu ? menu : nullptr;
    }
    // A key as kana input delivers it: no Latin key code, the katakana as text.
    static void SendKana(QWidget* target, const QString& kana) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kana);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, kana);
        QApplication::sendEvent(target, &release);
    }
};

// Where a shot differs from its background colour: the pixels of ink.
std::vector<QPoint> Ink(const QImage& shot, const QRect& area, QRgb background) {
    std::vector<QPoint> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(background) - 48) ink.push_back({x - area.left(), y - area.top()});
    return ink;
}

using Mask = std::set<std::pair<int, int>>;

// Ink moved so that its top-left corner is at the origin.
Mask FromTopLeft(const std::vector<QPoint>& ink) {
    int left = INT_MAX, top = INT_MAX;
    for (const QPoint& p : ink) left = std::min(left, p.x()), top = std::min(top, p.y());
    Mask mask;
    for (const QPoint& p : ink) mask.insert({p.x() - left, p.y() - top});
    return mask;
}

// Pixels of ink that two masks do not share, at the best of a few small
// shifts (a faint edge of a glyph can move the corner by a pixel or two).
int Mismatch(const Mask& a, const Mask& b) {
    int best = INT_MAX;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            int n = 0;
            for (auto [x, y] : a) n += !b.count({x + dx, y + dy});
            for (auto [x, y] : b) n += !a.count({x - dx, y - dy});
            best = std::min(best, n);
        }
    return best;
}

// The ink of a caption drawn on its own, whole, at the widget's scale, with
// its access keys marked as the style marks them.  At a scale of 1.5 text
// may start on a fraction of a device pixel, and glyphs come out a little
// differently on each: one drawing for each of a few such starts.
std::vector<Mask> WholeCaptionInk(const QWidget* widget, const QString& caption, QColor text, QRgb background) {
    const qreal dpr = widget->devicePixelRatioF();
    const QFont font = widget->font();
    const QSize logical = QFontMetrics(font).size(Qt::TextShowMnemonic, caption) + QSize(8, 8);
    QStyleOption option;
    option.initFrom(widget);
    const bool underline = widget->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, widget);
    std::vector<Mask> drawings;
    const qreal fractions[] = {0, 0.25, 0.5, 0.75};
    for (const qreal fx : fractions)
        for (const qreal fy : fractions) {
            const QPointF start(4 + fx / dpr, 4 + fy / dpr);
            QImage image((QSizeF(logical) * dpr).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(background);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(text);
            p.drawText(QRectF(start, QSizeF(logical - QSize(4, 4))),
                       Qt::TextSingleLine | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic), caption);
            p.end();
            drawings.push_back(FromTopLeft(Ink(image, image.rect(), background)));
        }
    return drawings;
}

// The device pixels inside an action's place in a widget's shot, clear of
// the frame around it.
QRect DeviceRect(const QWidget* widget, const QRect& logical) {
    const qreal dpr = widget->devicePixelRatioF();
    const int inset = qCeil(dpr) + 1;
    return QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr)
        .toAlignedRect()
        .adjusted(inset, inset, -inset, -inset);
}

// The shown ink against the ink of the whole caption: no more apart than
// the edges of glyphs drawn at another fraction of a pixel (up to a seventh
// of the ink at a scale of 1.5), where a caption cut short by "･･･" loses
// more than half of it.
void ExpectWhole(const Mask& shown, const std::vector<Mask>& whole) {
    int best = INT_MAX;
    for (const Mask& drawing : whole) best = std::min(best, Mismatch(shown, drawing));
    ASSERT_FALSE(whole[0].empty());
    EXPECT_LE(best, static_cast<int>(whole[0].size() / 5))
        << "shown " << shown.size() << " pixels of ink, the whole caption " << whole[0].size();
}

// Every menu item: its shot shows exactly the ink of its whole caption.
TEST_F(Menus, EveryItemShowsItsWholeCaption) {
    const auto bar = Bar()->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(kExpectedMenus.size()));
    for (std::size_t m = 0; m < kExpectedMenus.size(); ++m) {
        const std::vector<ExpectedItem>& items = kExpectedMenus[m].items;
        QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_TRUE(menu) << kExpectedMenus[m].shown;
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage shot = menu->grab().toImage();
        const QRgb background = menu->palette().color(QPalette::Window).rgb();
        const QColor text = menu->palette().color(QPalette::Text);
        const auto actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].shown);
            ASSERT_EQ(actions[i]->text(), items[i].caption);
            const auto shown = FromTopLeft(Ink(shot, DeviceRect(menu, menu->actionGeometry(actions[i])), background));
            ExpectWhole(shown, WholeCaptionInk(menu, items[i].caption, text, background));
        }
        menu->close();
    }
}

TEST_F(Menus, EveryMenuTitleShowsItsWholeCaption) {
    const QImage shot = Bar()->grab().toImage();
    const QRgb background = Bar()->palette().color(QPalette::Window).rgb();
    const QColor text = Bar()->palette().color(QPalette::ButtonText);
    const auto titles = Bar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(kExpectedMenus.size()));
    for (std::size_t m = 0; m < kExpectedMenus.size(); ++m) {
        const ExpectedMenu& title = kExpectedMenus[m];
        QAction* action = titles[static_cast<qsizetype>(m)];
        SCOPED_TRACE(title.shown);
        ASSERT_EQ(action->text(), title.caption);
        const auto shown = FromTopLeft(Ink(shot, DeviceRect(Bar(), Bar()->actionGeometry(action)), background));
        ExpectWhole(shown, WholeCaptionInk(Bar(), title.caption, text, background));
    }
}

struct AccessKey {
    const char* item;       // for the trace
    int menu;               // 0 File, 1 View, 2 Help
    Qt::Key title;          // the Latin key of its menu
    Qt::Key latin;          // the item's Latin key
    const char* halfWidth;  // the item's kana key as its caption holds it
    const char* fullWidth;  // the same key as a kana keyboard types it
    int index;              // the item it chooses
};

const AccessKey kItemKeys[] = {
    {"ｹﾞｰﾑ開始", 0, Qt::Key_F, Qt::Key_S, "ｽ", "ス", 0}, {"ｹﾞｰﾑ終了", 0, Qt::Key_F, Qt::Key_X, "ｼ", "シ", 1},
    {"標準", 1, Qt::Key_V, Qt::Key_N, "ﾋ", "ヒ", 0},     {"最大", 1, Qt::Key_V, Qt::Key_M, "ｻ", "サ", 1},
    {"遊び方", 2, Qt::Key_H, Qt::Key_P, "ｱ", "ア", 0},   {"ｺﾏﾝﾄﾞ", 2, Qt::Key_H, Qt::Key_C, "ｺ", "コ", 1},
    {"ｽﾄｰﾘｰ", 2, Qt::Key_H, Qt::Key_S, "ｽ", "ス", 2},    {"ﾊﾞｰｼﾞｮﾝ情報", 2, Qt::Key_H, Qt::Key_A, "ﾊ", "ハ", 3},
};

enum class Typed { Latin, HalfWidthKana, FullWidthKana };

// Any key of an item (its Latin letter, its kana in either width), typed in
// its open menu, chooses that item and no other, and closes the menu.  The
// window's own handlers are cut off, so that End game does not end the test
// and no help box waits for a click.
TEST_F(Menus, EveryAccessKeyOfAnOpenMenuChoosesItsItem) {
    QMenu* const menus[] = {form->file, form->display, form->help};
    for (QMenu* menu : menus)
        for (QAction* action : menu->actions()) action->disconnect(form.get());
    for (const Typed typed : {Typed::Latin, Typed::HalfWidthKana, Typed::FullWidthKana})
        for (const AccessKey& key : kItemKeys) {
            const char* kana = typed == Typed::FullWidthKana ? key.fullWidth : key.halfWidth;
            SCOPED_TRACE(std::string(key.item) +
                         (typed == Typed::Latin ? " by Latin" : " by kana " + std::string(kana)));
            QMenu* menu = Open(menus[key.menu], key.title);
            ASSERT_NE(menu, nullptr);
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            for (QAction* action : menu->actions())
                spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
            if (typed == Typed::Latin)
                QTest::keyClick(menu, key.latin);
            else
                SendKana(menu, QString::fromUtf8(kana));
            for (int i = 0; i < static_cast<int>(spies.size()); ++i)
                EXPECT_EQ(spies[i]->count(), i == key.index ? 1 : 0) << i;
            EXPECT_FALSE(menu->isVisible());
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
}

// Kana keyboards send 「ス」 for the key of ｽ.
TEST_F(Menus, KanaKeyOfStartGameStartsTheGame) {
    for (const QString& kana : {QStringLiteral("ｽ"), QStringLiteral("ス")}) {
        SCOPED_TRACE(kana.toStdString());
        advlib::ResetState();
        QMenu* menu = Open(form->file, Qt::Key_F);
        ASSERT_NE(menu, nullptr);
        SendKana(menu, kana);
        EXPECT_EQ(advlib::SceneNo, 110);
        EXPECT_EQ(form->Text2->text(), "");
    }
}

// Neither another kana nor its voiced form stands for a kana key: 「ｽﾞ」
// and 「ズ」 are not 「ｽ」.
TEST_F(Menus, OtherKanaChooseNothing) {
    QMenu* const menus[] = {form->file, form->display, form->help};
    for (QMenu* menu : menus)
        for (QAction* action : menu->actions()) action->disconnect(form.get());
    for (const QString& kana :
         {QStringLiteral("ｽﾞ"), QStringLiteral("ズ"), QStringLiteral("セ"), QStringLiteral("す")}) {
        SCOPED_TRACE(kana.toStdString());
        QMenu* menu = Open(form->file, Qt::Key_F);
        ASSERT_NE(menu, nullptr);
        QSignalSpy started(form->start, &QAction::triggered);
        SendKana(menu, kana);
        EXPECT_EQ(started.count(), 0);
        EXPECT_TRUE(menu->isVisible());
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

// With the menu bar navigated from the keyboard (a title highlighted after
// Escape closed its menu), a title's kana key, in either width, opens that
// title's menu.
TEST_F(Menus, KanaKeyOfATitleOpensItsMenuFromTheKeyboard) {
    const std::vector<std::pair<QString, QMenu*>> titles = {
        {"ﾌ", form->file},  {"ﾋ", form->display},  {"ﾍ", form->help},
        {"フ", form->file}, {"ヒ", form->display}, {"ヘ", form->help},
    };
    for (const auto& [kana, menu] : titles) {
        SCOPED_TRACE(kana.toStdString());
        QMenu* open = Open(form->help, Qt::Key_H);
        ASSERT_NE(open, nullptr);
        QTest::keyClick(open, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(Bar()->activeAction(), form->help->menuAction());
        SendKana(Bar(), kana);
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QTest::keyClick(Bar(), Qt::Key_Escape);
    }
}

// Alt with a title's kana key, as a kana keyboard layout delivers it (the
// kana as the key and its text, either width), opens that title's menu
// from wherever the focus is, with its first item highlighted, as Alt with
// the title's Latin letter does; the kana goes into no text box.
TEST_F(Menus, AltWithATitlesKanaKeyOpensItsMenu) {
    struct Title {
        const char* kana;
        QMenu* menu;
        Qt::Key latin;
    };
    const Title titles[] = {
        {"ﾌ", form->file, Qt::Key_F},  {"ﾋ", form->display, Qt::Key_V},  {"ﾍ", form->help, Qt::Key_H},
        {"フ", form->file, Qt::Key_F}, {"ヒ", form->display, Qt::Key_V}, {"ヘ", form->help, Qt::Key_H},
    };
    for (QWidget* focus : {static_cast<QWidget*>(form->Text2), static_cast<QWidget*>(form->Text1)})
        for (const Title& title : titles) {
            SCOPED_TRACE(focus->accessibleName().toStdString() + " " + title.kana);
            focus->setFocus();
            const QString kana = QString::fromUtf8(title.kana);
            const std::string before = form->Text2->text().toStdString();
            QTest::keyPress(focus, Qt::Key_Alt);
            QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(kana.at(0).unicode()), kana, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), title.menu);
            EXPECT_EQ(title.menu->activeAction(), title.menu->actions().value(0)) << "the first item highlighted";
            EXPECT_EQ(form->Text2->text().toStdString(), before);
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QTest::keyClick(Bar(), Qt::Key_Escape);
            // Alt with the Latin letter still opens it.
            EXPECT_EQ(Open(title.menu, title.latin), title.menu);
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QTest::keyClick(Bar(), Qt::Key_Escape);
        }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(9));  // as the game sets it
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
