// The window as a screen reader hears it, on a desktop with the
// accessibility bus (tools/desktop.sh and tools/a11y_bus.sh): what is
// announced after each turn of a whole game, the picture area's words, and
// the keys that say them again.  The announcements are taken where Qt hands
// them to the screen reader's bridge.
#include "ui/screen_reader.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "engine/advlib.h"
#include "script/descriptions.h"
#include "script/tour.h"
#include "support/japanese.h"
#include "support/window_fixture.h"
#include "ui/language.h"
#include "ui/narrator.h"

namespace {

constexpr char kDefaultAnswer[] = "それは、できません。";

// What the window has announced, how often the picture's words changed,
// and the announcements that were not said where the focus is.
struct Heard {
    std::vector<QString> announced;
    int descriptionChanges = 0;
    std::vector<QString> awayFromFocus;
    int notices = 0;                  // shown with the role word of a notification
    std::vector<qint64> announcedAt;  // on the clock, in milliseconds
    qint64 boxUpAt = -1;
};
Heard heard;
QElapsedTimer clock;

void Hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard.announced.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        return;
    }
#endif
    if (!iface) return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
        heard.announced.push_back(iface->text(QAccessible::Name));
        ++heard.notices;
    }
    if (event->type() == QAccessible::DescriptionChanged && iface->role() == QAccessible::Graphic)
        ++heard.descriptionChanges;
}

// The events that reach the screen reader over the accessibility bus: a new
// description of the control with the focus, with its text, is said.
class BusEar : public QObject {
    Q_OBJECT
public:
    BusEar() {
        QDBusConnection(QStringLiteral("a11y"))
            .connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                     QStringLiteral("PropertyChange"), this, SLOT(Changed(QDBusMessage)));
    }
public slots:
    void Changed(const QDBusMessage& message) {
        const QList<QVariant> args = message.arguments();
        if (args.size() < 4 || args[0].toString() != QLatin1String("accessible-description")) return;
        const QString text = args[3].value<QDBusVariant>().variant().toString();
        if (text.isEmpty()) return;
        heard.announced.push_back(text);
        heard.announcedAt.push_back(clock.elapsed());
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        const QString focusPath =
            focus ? QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(focus))
                  : QString();
        if (message.path() != focusPath) heard.awayFromFocus.push_back(text);
    }
};

class ScreenReader : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        QElapsedTimer t;
        t.start();
        while (!QAccessible::isActive() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus: run under tools/a11y_bus.sh";
        QAccessible::installUpdateHandler(Hear);
        ear_ = std::make_unique<BusEar>();
        // The wife's box closes itself, as the player would close it.
        clock.start();
        QObject::connect(&boxCloser_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (heard.boxUpAt < 0) heard.boxUpAt = clock.elapsed();
                box->done(QMessageBox::Ok);
            }
        });
        boxCloser_.start(5);
        Settle();
        heard = {};
    }
    void TearDown() override {
        EXPECT_TRUE(heard.awayFromFocus.empty()) << heard.awayFromFocus.front().toStdString();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(heard.notices, 0) << "said by the control with the focus, without a notification's role word";
#endif
        ear_.reset();
        QAccessible::installUpdateHandler(nullptr);
        WindowFixture::TearDown();
    }

    // The turn is over, whatever it left for the event loop is done, and
    // what it sent over the bus has come back.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        std::size_t before = heard.announced.size();
        QElapsedTimer t;
        t.start();
        for (int quiet = 0; quiet < 3 && t.elapsed() < 3000;) {
            QTest::qWait(20);
            quiet = heard.announced.size() == before ? quiet + 1 : 0;
            before = heard.announced.size();
        }
    }
    // A step of the tour, played as a player plays it: keys in the input
    // line, the File menu's item for a new game.
    void Play(const std::string& text) {
        const script::Step step = script::ReadStep(text);
        switch (step.kind) {
            case script::Step::kCommand:
            case script::Step::kCode:
                form->Text2->setText(QString::fromStdString(step.text));
                QTest::keyClick(form->Text2, Qt::Key_Return);
                break;
            case script::Step::kKey:
                QTest::keyClick(form->Text2, step.key == advlib::kKeyLeft    ? Qt::Key_Left
                                             : step.key == advlib::kKeyRight ? Qt::Key_Right
                                             : step.key == advlib::kKeyUp    ? Qt::Key_Up
                                                                             : Qt::Key_Down);
                break;
            case script::Step::kNewGame: form->start->trigger(); break;
            default: break;
        }
        Settle();
    }
    QAccessibleInterface* Picture() const { return QAccessible::queryAccessibleInterface(form->Picture1); }

private:
    QTimer boxCloser_;
    std::unique_ptr<BusEar> ear_;
};

// Each turn of a whole game is announced once, with the message the turn
// ends on (never the default answer written before it); the turn that
// opens the wife's box says what came before the box first.  Every state
// of the picture area is an image named 画面 with words of what it shows.
TEST_F(ScreenReader, EachTurnOfAWholeGameIsAnnouncedOnceWithItsLastMessage) {
    int steps = 0, stepsAnnounced = 0, states = 0, statesDescribed = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        if (std::string(step.step) == "title") continue;  // drawn by the window at start-up
        SCOPED_TRACE(step.step);
        heard = {};
        const bool boxOpens = std::string(step.step) == "cmd take money";
        Play(step.step);
        const QString message = form->Text1->text();
        ++steps;
        ASSERT_EQ(heard.announced.size(), boxOpens ? 2u : 1u);
        if (boxOpens) {
            EXPECT_EQ(heard.announced.front(), "いただきまーす！") << "before her box";
            // Heard to its end before her box comes up and is read.
            ASSERT_FALSE(heard.announcedAt.empty());
            EXPECT_GE(heard.boxUpAt - heard.announcedAt.front(), screen_reader::HearingTime("いただきまーす！"));
        }
        const QString& said = heard.announced.back();
        if (!message.isEmpty()) {
            EXPECT_TRUE(said.startsWith(message)) << said.toStdString();
        }
        stepsAnnounced += message.isEmpty() || said.startsWith(message);
        for (const QString& s : heard.announced) {
            if (message != kDefaultAnswer) {
                EXPECT_FALSE(s.startsWith(kDefaultAnswer)) << s.toStdString();
            }
        }
        QAccessibleInterface* picture = Picture();
        ASSERT_TRUE(picture);
        ++states;
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        EXPECT_EQ(picture->text(QAccessible::Name), "画面");
        const QString words = picture->text(QAccessible::Description);
        EXPECT_FALSE(words.isEmpty());
        statesDescribed += !words.isEmpty();
        if (std::string(step.step) == "cmd open strongbox") {
            EXPECT_TRUE(words.contains("814-9002")) << "the memo's number, drawn only: " << words.toStdString();
        }
        // A new view is said after the message, and its words change once.
        EXPECT_LE(heard.descriptionChanges, 1);
        if (heard.descriptionChanges > 0) {
            EXPECT_GT(said.size(), message.size()) << said.toStdString();
        }
    }
    RecordProperty("steps_announced", std::to_string(stepsAnnounced) + "/" + std::to_string(steps));
    RecordProperty("states_described", std::to_string(statesDescribed) + "/" + std::to_string(states));
    std::printf("steps whose message was announced: %d/%d; states with a picture description: %d/%d\n", stepsAnnounced,
                steps, statesDescribed, states);
}

// A relayout redraws the same scene: nothing is announced and the picture's
// words stay, in a base view, an overlay step and a close-up.
TEST_F(ScreenReader, ALayoutSwitchSaysNothing) {
    for (const char* step : {"new", "cmd open door", "key up", "cmd push button", "key down", "key left"}) {
        SCOPED_TRACE(step);
        Play(step);
        const QString words = Picture()->text(QAccessible::Description);
        heard = {};
        form->normal_Click();
        form->maxium_Click();
        QTRY_VERIFY(!form->LayoutPending());
        Settle();
        EXPECT_TRUE(heard.announced.empty()) << heard.announced.front().toStdString();
        EXPECT_EQ(heard.descriptionChanges, 0);
        EXPECT_EQ(Picture()->text(QAccessible::Description), words);
    }
}

// F2 says the last turn's news again, F4 the turns before it and Shift+F4
// the turns after, F3 the picture in words and F5 the walls around, from the
// input line, which keeps the focus and what is typed in it.
TEST_F(ScreenReader, KeysSayItAgainWithoutLosingTheLine) {
    Play("new");
    const QString first = heard.announced.back();
    Play("cmd open door");
    const QString told = heard.announced.back();
    heard = {};
    QTest::keyClicks(form->Text2, "push");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString said;
    };
    const QString earliest = QString::fromStdString(script::NoEarlierTurnWords());
    const QString latest = QString::fromStdString(script::NoLaterTurnWords());
    const Case cases[] = {
        {Qt::Key_F2, Qt::NoModifier, told},
        {Qt::Key_F3, Qt::NoModifier, Picture()->text(QAccessible::Description)},
        {Qt::Key_F4, Qt::NoModifier, first},
        {Qt::Key_F4, Qt::NoModifier, earliest},
        {Qt::Key_F2, Qt::NoModifier, told},
        {Qt::Key_F4, Qt::ShiftModifier, told},
        {Qt::Key_F4, Qt::ShiftModifier, latest},
        {Qt::Key_F5, Qt::NoModifier,
         QString::fromStdString(
             script::OrientationWords(advlib::GoRight, advlib::GoLeft, advlib::GoFront, advlib::GoBack))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        heard = {};
        QTest::keyClick(form->Text2, c.key, c.modifiers);
        Settle();
        ASSERT_EQ(heard.announced.size(), 1u) << c.key;
        EXPECT_TRUE(heard.announced.front().endsWith(c.said)) << heard.announced.front().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->Text2);
        EXPECT_EQ(form->Text2->text(), "push");
        EXPECT_EQ(form->Text2->cursorPosition(), 4);
    }
    EXPECT_EQ(advlib::SceneNo, 111) << "no step of the game";

    // A new game, a new history.
    Play("new");
    heard = {};
    QTest::keyClick(form->Text2, Qt::Key_F4);
    Settle();
    ASSERT_EQ(heard.announced.size(), 1u);
    EXPECT_EQ(heard.announced.front(), earliest);
}

// Keys that change nothing in the game still answer the player who cannot
// see that: F2 on the title screen says its texts, an arrow without an exit
// says there is no way.  The window shows nothing of it.
TEST_F(ScreenReader, EveryKeyIsAnswered) {
    const QString message = form->Text1->text();
    const QString input = form->Text2->text();
    QTest::keyClick(form->Text2, Qt::Key_F2);
    Settle();
    ASSERT_EQ(heard.announced.size(), 1u);
    EXPECT_TRUE(heard.announced.front().startsWith(message + " " + input + " "))
        << heard.announced.front().toStdString();
    EXPECT_TRUE(heard.announced.front().contains("Divudovud"));
    EXPECT_EQ(form->Text1->text(), message);
    EXPECT_EQ(form->Text2->text(), input);

    Play("new");
    const QString told = heard.announced.back();
    const QString shown = form->Text1->text();
    advlib::GoLeft = 0;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) {
        heard = {};
        QTest::keyClick(form->Text2, key);
        Settle();
        ASSERT_EQ(heard.announced.size(), 1u) << key;
        EXPECT_EQ(heard.announced.front(), QString::fromStdString(script::NoWayWords()));
        EXPECT_EQ(form->Text1->text(), shown);
        EXPECT_EQ(form->Text2->text(), "");
        EXPECT_EQ(heard.descriptionChanges, 0);
    }
    heard = {};
    QTest::keyClick(form->Text2, Qt::Key_F2);
    Settle();
    ASSERT_EQ(heard.announced.size(), 1u);
    EXPECT_EQ(heard.announced.front(), told) << "the last turn is still the one before the arrows";
}

// A blind player who reads English hears the whole game in English: every
// announcement, the picture's words and name, and F2 and F3, with the
// window's accessible texts in English.
class ScreenReaderInEnglish : public ScreenReader {
protected:
    void SetUp() override {
        language::Use(language::Language::English);
        ASSERT_EQ(language::Current(), language::Language::English);
        ScreenReader::SetUp();
    }
    void TearDown() override {
        ScreenReader::TearDown();
        language::Use(language::Language::Japanese);
    }
};

TEST_F(ScreenReaderInEnglish, TheWholeGameIsToldInEnglish) {
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(Picture()->text(QAccessible::Name), "Picture");
    std::size_t told = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        if (std::string(step.step) == "title") continue;
        SCOPED_TRACE(step.step);
        heard = {};
        Play(step.step);
        told += heard.announced.size();
        for (const QString& said : heard.announced) EXPECT_FALSE(HasJapanese(said)) << said.toStdString();
        const QString words = Picture()->text(QAccessible::Description);
        EXPECT_FALSE(words.isEmpty());
        EXPECT_FALSE(HasJapanese(words)) << words.toStdString();
        // The screen reader's keys from the input line: the last turn, the
        // whole view, the turns before and after, where the walls lie.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_F2, Qt::NoModifier},    {Qt::Key_F3, Qt::NoModifier},    {Qt::Key_F4, Qt::NoModifier},
            {Qt::Key_F4, Qt::ShiftModifier}, {Qt::Key_F4, Qt::ShiftModifier}, {Qt::Key_F5, Qt::NoModifier}};
        for (const auto& [key, modifiers] : keys) {
            heard = {};
            QTest::keyClick(form->Text2, key, modifiers);
            Settle();
            ASSERT_EQ(heard.announced.size(), 1u) << key;
            EXPECT_FALSE(HasJapanese(heard.announced[0])) << heard.announced[0].toStdString();
        }
        if (std::string(step.step) == "cmd open strongbox") {
            EXPECT_TRUE(words.contains("814-9002")) << words.toStdString();
        }
        if (std::string(step.step) == "cmd take money") {
            EXPECT_TRUE(words.contains("Wife: \"And what were you going to do with that money?\""))
                << words.toStdString();
        }
    }
    EXPECT_GT(told, script::WholeGame().size() - 2);
}

}  // namespace

#include "screen_reader_test.moc"

int main(int argc, char** argv) {
    // As a running screen reader would switch it on.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
