// The contrast of text on its background, and every text the window shows
// staying readable whatever the desktop's theme:
// the boxes that keep a grey of their own (the message line, the item list)
// and the black picture area, as much as those that follow the theme.
// Measured on the window's own pixels, as WCAG measures contrast.  Run with
// DIVUDOVUD_THEME=dark, the application has a dark palette before the
// window is made, as a dark desktop theme gives it.
#include "ui/text_contrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <functional>

#include "drawing/game_font.h"
#include "support/window_fixture.h"
#include "ui/form1.h"

namespace {

double Contrast(QRgb a, QRgb b) { return text_contrast::Contrast(QColor(a), QColor(b)); }

// The measure itself, on colours whose figures WCAG's own examples give.
TEST(ContrastRatio, MeasuresAsWcagDoes) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},  // either way round
        {Qt::white, Qt::white, 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},   // the lightest grey that reads on white
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},   // and the one just too light
        {QColor(0xC0, 0xC0, 0xC0), Qt::black, 11.54},  // the message line's grey
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(text_contrast::Contrast(c.a, c.b), c.ratio, 0.01);
    }
    EXPECT_DOUBLE_EQ(text_contrast::Luminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(text_contrast::Luminance(Qt::white), 1.0);
}

// The theme's text colour is kept where it reads on the game's own
// background; else black or white, whichever reads better there.
TEST(ContrastRatio, TextKeepsTheThemesColourOnlyWhereItReads) {
    struct Case {
        const char* what;
        QColor background, themed, chosen;
    };
    const QColor grey(0xC0, 0xC0, 0xC0), light(0xE0, 0xE0, 0xE0), navy(0x00, 0x00, 0x80);
    const QColor blue(0x2A, 0x82, 0xDA);
    const Case cases[] = {
        {"light theme's black on the grey", grey, Qt::black, Qt::black},
        {"a navy theme's text on the grey", grey, navy, navy},
        {"dark theme's white on the grey", grey, Qt::white, Qt::black},
        {"dark theme's white on the lighter grey", light, Qt::white, Qt::black},
        {"a blue too pale for the lighter grey", light, blue, Qt::black},
        {"white lines on the black picture area", Qt::black, Qt::white, Qt::white},
        {"a dark theme's black highlighted text on black", Qt::black, Qt::black, Qt::white},
        {"a blue too dark for black", Qt::black, navy, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text_contrast::ReadableOn(c.background, c.themed).name(), c.chosen.name());
    }
}

struct Measured {
    QRgb background = 0;
    QRgb ink = 0;
    double contrast = 1;
};

// Within an area of a shot: its commonest colour is the background, and the
// pixel that stands out from it most is the ink (the core of a stroke, where
// the text colour is drawn unblended).
Measured Measure(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) & 0xFFFFFF];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), m.background = it.key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = Contrast(it.key(), m.background);
        if (c > m.contrast) m.contrast = c, m.ink = it.key();
    }
    return m;
}

QPalette DarkPalette();

struct TextBox {
    const char* name;
    std::function<QWidget*(Form1&)> widget;
    std::function<void(Form1&)> fill;  // gives it text to show
};

void ExpectEveryTextReadable(Form1* form) {
    const TextBox boxes[] = {
        {"message line", [](Form1& f) -> QWidget* { return f.Text1; },
         [](Form1& f) { f.SetMessageText("ドアを開けました。"); }},
        {"input line", [](Form1& f) -> QWidget* { return f.Text2; }, [](Form1& f) { f.SetInputText("open door"); }},
        {"item list", [](Form1& f) -> QWidget* { return f.Text3->viewport(); },
         [](Form1& f) { f.SetItemListText("red_key\r\nknife"); }},
        {"item label", [](Form1& f) -> QWidget* { return f.Label1; }, [](Form1&) {}},
        // The title lettering, in the picture area's foreground colour.
        {"picture area", [](Form1& f) -> QWidget* { return f.Picture1; }, [](Form1&) {}},
    };
    for (const TextBox& box : boxes) {
        SCOPED_TRACE(box.name);
        box.fill(*form);
        QWidget* widget = box.widget(*form);
        const QImage shot = widget->grab().toImage();
        // Clear of the frame and the rounded corners.
        const int inset = qCeil(3 * widget->devicePixelRatioF());
        const Measured m = Measure(shot, shot.rect().adjusted(inset, inset, -inset, -inset));
        EXPECT_GE(m.contrast, 4.5) << std::hex << "ink " << m.ink << " on " << m.background;
    }
}

class TextContrast : public WindowFixture {};

TEST_F(TextContrast, EveryTextIsReadable) { ExpectEveryTextReadable(form.get()); }

// The desktop switches between its light and its dark theme while the game
// runs: the boxes' text keeps a colour that reads on their backgrounds.
TEST_F(TextContrast, EveryTextIsReadableAfterTheThemeChanges) {
    const QPalette before = QApplication::palette();
    const bool dark = qgetenv("DIVUDOVUD_THEME") == "dark";
    QApplication::setPalette(dark ? QApplication::style()->standardPalette() : DarkPalette());
    QApplication::processEvents();
    ExpectEveryTextReadable(form.get());
    QApplication::setPalette(before);
}

// Fusion's colours for a dark desktop.
QPalette DarkPalette() {
    QPalette p;
    const QColor dark(0x35, 0x35, 0x35), darker(0x2a, 0x2a, 0x2a), blue(0x2a, 0x82, 0xda);
    p.setColor(QPalette::Window, dark);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, darker);
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Button, dark);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, blue);
    p.setColor(QPalette::Highlight, blue);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(9));  // as the game sets it
    if (qgetenv("DIVUDOVUD_THEME") == "dark") {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
