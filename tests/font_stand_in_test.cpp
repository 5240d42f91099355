// The window where the game's own face is missing (the run's fontconfig
// rejects IPA Gothic): the player is told once which font is missing and
// which package brings it, and every line of text fits the box that holds
// it, in the font actually used.  Run with STAND_IN naming the face
// expected to stand in; without it, the game's face is there and nothing is
// said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "ui/form1.h"
#include "drawing/game_font.h"

namespace {

QString StandIn() { return QString::fromLocal8Bit(qgetenv("STAND_IN")); }

// Standard error, read back: the game's words are written there.
QTemporaryFile* errors = nullptr;

QString Said() {
    std::fflush(stderr);
    QFile read(errors->fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll());
}

std::unique_ptr<Form1> OpenWindow() {
    auto form = std::make_unique<Form1>();
    form->Form_load();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    if (!QTest::qWaitFor([&] { return !form->LayoutPending(); }, 10000)) return nullptr;
    return form;
}

// The room a single-line box gives its line: inside its frame, less the
// box's margin of one pixel above and below.
int LineRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).height() - margins.top() -
           margins.bottom() - 2;
}

// Every box's text in the font it is shown in, in the layout the window has
// now.
void ExpectTextFits(const Form1& form, const char* layout) {
    SCOPED_TRACE(layout);
    for (const QLineEdit* line : {form.Text1, form.Text2}) {
        EXPECT_TRUE(QFontInfo(line->font()).family().startsWith(StandIn()))
            << QFontInfo(line->font()).family().toStdString();
        EXPECT_LE(QFontMetrics(line->font()).height(), LineRoom(line))
            << line->accessibleName().toStdString() << " at " << line->font().pointSizeF() << " pt";
    }
    // The item list shows up to four items, one a line.
    const QFontMetrics items(form.Text3->font());
    EXPECT_LE(4 * items.lineSpacing() + 2 * qCeil(form.Text3->document()->documentMargin()),
              form.Text3->viewport()->height());
    const QFontMetrics label(form.Label1->font());
    EXPECT_LE(label.height(), form.Label1->height()) << "Item at " << form.Label1->font().pointSizeF() << " pt";
    EXPECT_LE(label.horizontalAdvance(form.Label1->text()), form.Label1->width());
    const QFontMetrics bar(form.menuBar()->font());
    EXPECT_LE(bar.height(), form.menuBar()->height());
}

// Said once, however many fonts and windows the game makes.
TEST(FontStandIn, SaysOnceWhichFontIsMissing) {
    const auto form = OpenWindow();
    ASSERT_TRUE(form);
    const QString said = Said();
    if (StandIn().isEmpty()) {
        EXPECT_FALSE(said.contains(QStringLiteral("fonts-ipafont-gothic"))) << said.toStdString();
        return;
    }
    EXPECT_EQ(said.count(QStringLiteral("fonts-ipafont-gothic")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("IPA Gothic"))) << said.toStdString();
    EXPECT_TRUE(said.contains(StandIn())) << said.toStdString();
}

TEST(FontStandIn, EveryLineFitsItsBoxInBothLayouts) {
    if (StandIn().isEmpty()) GTEST_SKIP() << "the game's own face is installed";
    const auto form = OpenWindow();
    ASSERT_TRUE(form);
    ExpectTextFits(*form, "maximised");
    form->normal_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!form->LayoutPending(), 10000);
    ExpectTextFits(*form, "normal");
}

TEST(FontStandIn, KeepsTheMenuBarAsTallAsTheGamesFaceMakesIt) {
    if (StandIn().isEmpty()) GTEST_SKIP() << "the game's own face is installed";
    int standingIn = 0;
    {
        const auto form = OpenWindow();
        ASSERT_TRUE(form);
        standingIn = form->menuBar()->height();
    }
    // The game's face from its file, past the fontconfig that rejects it.
    const int face =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    if (face < 0) GTEST_SKIP() << "IPA Gothic (fonts-ipafont-gothic) is not installed";
    {
        QApplication::setFont(GameFont(9));
        const auto form = OpenWindow();
        ASSERT_TRUE(form);
        ASSERT_EQ(QFontInfo(form->menuBar()->font()).family(), QStringLiteral("IPAGothic"));
        EXPECT_EQ(standingIn, form->menuBar()->height());
    }
    QFontDatabase::removeApplicationFont(face);
    QApplication::setFont(GameFont(9));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryFile file;
    if (!file.open()) return 2;
    errors = &file;
    // What the game writes on standard error goes to the file; the test's
    // own words to standard output.
    std::fflush(stderr);
    const int kept = dup(2);
    dup2(file.handle(), 2);
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(9));
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    std::fflush(stderr);
    dup2(kept, 2);
    std::fputs(Said().toLocal8Bit().constData(), stderr);
    return failed;
}
