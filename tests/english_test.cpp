// The English edition on the window: the whole game played in English,
// nothing Japanese reaching the player, every text fitting its box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTest>
#include <map>
#include <set>

#include "engine/advlib.h"
#include "script/tour.h"
#include "support/boxes.h"
#include "support/japanese.h"
#include "support/window_fixture.h"
#include "ui/language.h"

namespace {

// The Japanese checks below rest on HasJapanese, so it is tried both ways here. Half-width
// katakana, full-width digits, the full-width space and punctuation count as Japanese; ASCII
// quotes, brackets, the plain tilde and ^O^)/ do not.
TEST(JapaneseCharacters, AreTheOnesAnEnglishPlayerMustNotSee) {
    for (const char* japanese : {"ドア", "ｶﾞﾁｬｯ", "妻", "１７", "　", "。", "（例：", "～"}) {
        EXPECT_TRUE(HasJapanese(QString::fromUtf8(japanese))) << japanese;
    }
    for (const char* english : {"Clunk! 127,000 yen", "\"Fin\" (door) [Hint: type back]", "~ Dezuruva ~", "^O^)/"}) {
        EXPECT_FALSE(HasJapanese(QString::fromUtf8(english))) << english;
    }
}

// The room a one-line text box has for its text, in its font's pixels.
double TextRoom(QLineEdit* line) {
    // QLineEdit's own function for filling this option is protected, so it is filled by hand. The
    // frame width must be right, and 0 for a line without a frame, because the style takes it off
    // the rectangle to get the contents.
    QStyleOptionFrame frame;
    frame.initFrom(line);
    frame.rect = line->rect();
    frame.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, line) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &frame, line);
    room = room.marginsRemoved(line->textMargins());
    // A line edit keeps two pixels free at each end.
    return room.width() - 4;
}

double Width(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

class English : public WindowFixture {
protected:
    // The language goes in before the window fixture sets up, so that texts set there are already
    // English.
    void SetUp() override {
        language::Use(language::Language::English);
        ASSERT_EQ(language::Current(), language::Language::English) << "the English catalogue is built in";
        WindowFixture::SetUp();
    }
    // The window goes first and the language is put back after it; the setting is not the
    // fixture's own, and a later test would otherwise inherit English.
    void TearDown() override {
        WindowFixture::TearDown();
        language::Use(language::Language::Japanese);
    }

    // Everything the player can read or hear now, named by where it is.
    std::map<std::string, QString> Shown() const {
        std::map<std::string, QString> shown = {
            {"message line", form->Text1->text()},     {"input line", form->Text2->text()},
            {"item list", form->Text3->toPlainText()}, {"item label", form->Label1->text()},
            {"window title", form->windowTitle()},     {"picture's words", form->Picture1->describe()},
        };
        for (QWidget* control : {static_cast<QWidget*>(form->Picture1), static_cast<QWidget*>(form->Text1),
                                 static_cast<QWidget*>(form->Text2), static_cast<QWidget*>(form->Text3)}) {
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
            // Names get a key for each control, while the descriptions of all four run together
            // under one key. += works on first use because operator[] makes an empty string.
            shown["accessible name " + control->objectName().toStdString()] += told->text(QAccessible::Name);
            shown["accessible description"] += told->text(QAccessible::Description);
        }
        for (QAction* menu : form->menuBar()->actions()) {
            shown["menu"] += menu->text() + ' ';
            for (QAction* item : menu->menu()->actions()) shown["menu"] += item->text() + ' ';
        }
        return shown;
    }

    // Each step's texts: none of them Japanese; the messages (what the
    // message line shows and every row's answer) kept for their fit.
    void Check(const std::string& step) {
        for (const auto& [where, text] : Shown()) {
            EXPECT_FALSE(HasJapanese(text)) << "after \"" << step << "\", " << where << ": " << text.toStdString();
        }
        messages.insert(form->Text1->text());
        // The rows of the present scene are read whether their commands are typed or not, so
        // answers the tour never asks for are checked and measured too. An empty text goes into
        // the set as well; the fitting test takes it out.
        for (int row = 0; row < advlib::kRows; ++row) {
            const QString answer = language::QText(advlib::Msg[row]);
            EXPECT_FALSE(HasJapanese(answer))
                << "after \"" << step << "\", row " << row << ": " << answer.toStdString();
            messages.insert(answer);
        }
    }

    void Play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            ASSERT_TRUE(script::PlayStep(step)) << step;
            Check(step);
        }
    }

    // The tour, then what it leaves out: a wrong PIN, a wrong password, the
    // drawer opened with its key already taken, the safe that stays shut,
    // the answers to the wife.
    void PlayEverything() {
        Check("the title screen");
        std::vector<std::string> tour;
        for (const script::TourStep& step : script::WholeGame()) tour.push_back(step.step);
        Play(tour);
        // new starts a second game. The password is first given with a capital and then in small
        // letters, with use pc before each try. The pc is used again after red_key is taken, to
        // open the drawer without its key. At the end no, use knife and look are given before yes,
        // because yes leaves the wife's scene.
        Play({"new",
              "key down",
              "cmd use telephone",
              "code 814-9002",
              "code 1111",
              "key right",
              "cmd push button",
              "cmd use pc",
              "code Elk",
              "cmd use pc",
              "code elk",
              "cmd open drawer",
              "cmd take red_key",
              "cmd back",
              "cmd push button",
              "cmd use pc",
              "code elk",
              "cmd open drawer",
              "key right",
              "cmd open door",
              "key up",
              "key down",
              "cmd move picture",
              "cmd look strongbox",
              "cmd open strongbox",
              "cmd back",
              "cmd open door",
              "key up",
              "cmd read picturebook",
              "cmd look money",
              "cmd look",
              "cmd take money",
              "cmd no",
              "cmd use knife",
              "cmd look",
              "cmd yes",
              "cmd look"});
    }

    std::set<QString> messages;
    // Closes the boxes as they open and keeps what they said in seen. The wife's box and the help
    // boxes are modal, so without it the test would wait in them.
    BoxCloser boxes;
};

TEST_F(English, TheWholeGameShowsAndSaysNoJapanese) {
    PlayEverything();
    // Asked before the help boxes are opened, since they go into seen as well and would hide a
    // missing wife's box.
    ASSERT_FALSE(boxes.seen.empty()) << "the wife's box";
    for (QAction* help : {form->play, form->command, form->story, form->about}) help->trigger();
    for (const BoxCloser::Seen& box : boxes.seen) {
        EXPECT_FALSE(HasJapanese(box.title)) << box.title.toStdString();
        EXPECT_FALSE(HasJapanese(box.text)) << box.text.toStdString();
    }
    // The final screen has no commands, so the closing look of PlayEverything is refused and
    // leaves SceneNo at 991.
    EXPECT_EQ(advlib::SceneNo, 991) << "played to the final screen";
    EXPECT_EQ(form->Text1->text(), "You can't do that.") << "the last answer";
    EXPECT_EQ(QLocale().language(), QLocale::English) << "the accessible texts' language";
}

// A help box is called what its item in the Help menu says.
TEST_F(English, EachHelpBoxIsNamedAsItsMenuItem) {
    const std::vector<QAction*> items = {form->play, form->command, form->story, form->about};
    for (QAction* help : items) help->trigger();
    ASSERT_EQ(boxes.seen.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(boxes.seen[i].title, QString(items[i]->text()).remove('&')) << i;
    }
}

// BUILT_VERSION is the project's version as CMake has it.
TEST_F(English, TheVersionBoxNamesTheBuiltVersion) {
    form->about->trigger();
    ASSERT_EQ(boxes.seen.size(), 1u);
    const QStringList lines = boxes.seen[0].text.split('\n');
    // value() gives an empty string past the end, so a text with too few lines fails the
    // comparison instead of reading out of range. BUILT_VERSION has to be a string literal, as it
    // is joined to the one before it.
    EXPECT_EQ(lines.value(0).toStdString(), "Divudovud ver." BUILT_VERSION);
    EXPECT_EQ(lines.value(2).toStdString(), "Author: the Divudovud project");
}

TEST_F(English, EveryMessageFitsTheMessageLineInBothLayouts) {
    PlayEverything();
    messages.erase(QString());
    // Guards against a run that collected next to nothing, where the fit checks would pass for
    // want of messages.
    ASSERT_GT(messages.size(), 100u);
    // Maximised comes first because that is how the fixture leaves the window. Font and room are
    // read again for the normal layout, as both can change with it.
    for (const bool normal : {false, true}) {
        if (normal) {
            form->normal_Click();
            QTRY_VERIFY(!form->LayoutPending());
        }
        const double room = TextRoom(form->Text1);
        const QString layout = normal ? "normal" : "maximised";
        QString longest;
        for (const QString& message : messages) {
            if (Width(form->Text1->font(), message) > Width(form->Text1->font(), longest)) longest = message;
            EXPECT_LE(Width(form->Text1->font(), message), room)
                << layout.toStdString() << " layout, " << form->Text1->font().pointSizeF()
                << " pt: " << message.toStdString();
        }
        std::cout << layout.toStdString() << " layout: the longest message, \"" << longest.toStdString() << "\", is "
                  << Width(form->Text1->font(), longest) << " px of the message line's " << room << " px\n";
    }
}

TEST_F(English, TheEndingsLinesFitThePictureAndTheHelpBoxesAreWhole) {
    form->normal_Click();
    QTRY_VERIFY(!form->LayoutPending());
    // Printed 200 units in from the left of the 7500 across, in the picture
    // area's font (12 points at both scenes of the ending).
    const QFont printFont = form->Picture1->image.Font();
    const double pictureWidth = form->Picture1->contentsRect().width();
    // With a picture 501 pixels wide inside its frame, the indent is 200 / 7500 * 501, about 13.4
    // pixels, which leaves about 487.6 for the words.
    const double left = 200.0 / 7500 * pictureWidth;
    // The English is looked up by the Japanese text, so these must match the printed lines
    // exactly, leading spaces included.
    for (const char* japanese :
         {"    <<< いつの間にか妻が帰っていました！ >>>", "妻「その、お金をどうする気？」", "私「．．．．．．」",
          "妻「キャー！　何で流しの戸がこわれてるの。」", "妻「キャー！　何で枕が引き裂かれてるの。」",
          "妻「キャー！　何でチーズケーキが無くなってるの！」", "妻「○×☆★▼□§＠∞∞∞！！！！！！。」",
          "妻「来月から、３ヶ月はこづかい無しです！　　いいわね！！」", "    ［ヒント：yesと入力した方がいいですよ。］",
          "※下記のホームページから、次作品等もダウンロードできます。", "  是非、一度見に来てください。"}) {
        const QString english = language::QText(japanese);
        EXPECT_FALSE(HasJapanese(english)) << japanese;
        EXPECT_LE(left + Width(printFont, english), pictureWidth) << english.toStdString();
    }
    // Each line of a help box stands whole on one line of the box.
    int measured = 0;
    // Measured while the box is open, when its label has the size the player sees. The ASSERT
    // returns from this lambda only, not from the test, and measured is then not counted up; the
    // check for 4 at the end also shows a box that never opened.
    boxes.whileOpen = [&measured](QMessageBox* box) {
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        for (const QString& line : label->text().split('\n')) {
            EXPECT_LE(Width(label->font(), line), label->contentsRect().width())
                << box->windowTitle().toStdString() << ": " << line.toStdString();
        }
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        ++measured;
    };
    for (QAction* help : {form->play, form->command, form->story, form->about}) help->trigger();
    EXPECT_EQ(measured, 4);
}

}  // namespace
