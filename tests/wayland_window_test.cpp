// The game's window on a Wayland desktop (weston, nested in an Xvfb by
// tools/wayland_desktop.sh): the View menu's layouts chosen through
// weston's keyboard, as a player chooses them, each laid out for the size
// the compositor gave and each answering the keys.  The compositor ends
// the connection of a window whose size does not match the state it
// configured, and the game with it (the toolkit exits with 1): this
// program then ends there, after the last step it said it was taking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/advlib.h"
#include "ui/form1.h"
#include "drawing/game_font.h"
#include "ui/layout.h"

namespace {

// Said before each step: the last one said is the one the compositor
// ended the game in.
void Doing(const std::string& step) { std::fprintf(stderr, "-- %s\n", step.c_str()); }

// Runs a tool of the Xvfb desktop (xdotool), the game's events going on.
bool Tool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The game's events for up to `ms`, until `done` holds.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Counts the key presses that reach the game.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

// The controls as placed against the controls as the layout rules place
// them, to within a pixel.
void ExpectControls(const layout::Controls& shown, const layout::Controls& rules, double t, const std::string& where) {
    const std::pair<const char*, const layout::Control layout::Controls::*> controls[] = {
        {"picture", &layout::Controls::picture}, {"message", &layout::Controls::message},
        {"input", &layout::Controls::input},     {"items", &layout::Controls::items},
        {"label", &layout::Controls::label},
    };
    for (const auto& [name, member] : controls) {
        const layout::Control& a = shown.*member;
        const layout::Control& b = rules.*member;
        EXPECT_NEAR(a.left, b.left, t) << where << ": " << name << " left";
        EXPECT_NEAR(a.top, b.top, t) << where << ": " << name << " top";
        EXPECT_NEAR(a.width, b.width, t) << where << ": " << name << " width";
        EXPECT_NEAR(a.height, b.height, t) << where << ": " << name << " height";
        EXPECT_EQ(a.fontSize, b.fontSize) << where << ": " << name << " font";
    }
    EXPECT_EQ(shown.scaleHeight, rules.scaleHeight) << where;
}

class OnWeston : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "weston did not start (run under tools/wayland_desktop.sh; its log: "
                         << qgetenv("WESTON_LOG").toStdString() << ")";
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
        advlib::ResetState();
        Doing("starting maximised");
        form = std::make_unique<Form1>();
        form->Form_load();
        // weston's X window takes the keys, and hands them to the window
        // it has given the focus.
        ASSERT_TRUE(Tool({"windowfocus", "--sync", qEnvironmentVariable("WESTON_WINDOW")}));
        ASSERT_TRUE(WaitFor([&] { return form->isActiveWindow(); }, 10000)) << "the window never had the focus";
        // weston may let the first key after the focus pass: a Shift that
        // does nothing, until one arrives.
        KeyCounter keys;
        QApplication::instance()->installEventFilter(&keys);
        for (int i = 0; i < 20 && keys.presses == 0; ++i) {
            Tool({"key", "shift"});
            WaitFor([&] { return keys.presses > 0; }, 250);
        }
        QApplication::instance()->removeEventFilter(&keys);
        ASSERT_GT(keys.presses, 0) << "no key reaches the window";
    }
    void TearDown() override {
        form.reset();
        advlib::ResetState();
    }

    // The maximised layout, once the compositor has given the window the
    // whole output (1280 x 980, the title bar included).
    bool Maximised() const {
        return !form->LayoutPending() && form->isMaximized() && form->frameGeometry().size() == QSize(1280, 980) &&
               form->CurrentControls().scaleHeight == 5000;
    }
    bool Normal() const {
        return !form->LayoutPending() && !form->isMaximized() && form->Picture1->size() == QSize(505, 333) &&
               form->CurrentControls().scaleHeight == 4956;
    }

    // View, then the item, through weston's keyboard.
    void Choose(const char* item) {
        Doing(std::string("choosing ") + item);
        ASSERT_TRUE(Tool({"key", "--clearmodifiers", "alt+v"}));
        ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000))
            << "the View menu did not open";
        ASSERT_TRUE(Tool({"key", "--clearmodifiers", std::string(item) == "normal" ? "n" : "m"}));
    }

    // The toolkit's own title bar: its maximise (or restore) button, the
    // second from the right.  weston's pointer takes the first place it
    // is moved to in its window as its start.
    void ClickMaximiseButton(const std::string& what) {
        Doing("the title bar's " + what + " button");
        const QRect frame = form->frameGeometry();
        ASSERT_TRUE(Tool({"mousemove", "0", "0"}));
        ASSERT_TRUE(Tool({"mousemove", "1", "1"}));
        ASSERT_TRUE(Tool({"mousemove", QString::number(frame.width() - 41), "15"}));
        WaitFor([] { return false; }, 300);
        ASSERT_TRUE(Tool({"click", "1"}));
    }

    void ExpectMaximisedLayout(const std::string& where) {
        const double t = form->TwipsPerPixel();
        const double W = form->frameGeometry().width() * t;
        EXPECT_EQ(layout::MaximisedFontSize(W), 15) << where;
        const layout::Controls rules =
            layout::Maximised(layout::Designed(), W, form->width() * t, t, form->centralWidget()->height() * t);
        ExpectControls(form->CurrentControls(), rules, t, where);
        // The width rules hold on this screen: the picture area as wide as
        // the client area less 2000 twips.
        EXPECT_NEAR(form->Picture1->width() * t, form->width() * t - 2000, t) << where;
    }
    void ExpectNormalLayout(const std::string& where) {
        const double t = form->TwipsPerPixel();
        ExpectControls(form->CurrentControls(), layout::Designed(), t, where);
        EXPECT_EQ(form->centralWidget()->size(), QSize(599, 425)) << where << ": the designed client area";
    }

    // A command typed into the input line is answered in the message line.
    void ExpectKeysAnswered(const std::string& where) {
        Doing("a command in the " + where);
        form->SetMessageText("");
        ASSERT_TRUE(Tool({"type", "--delay", "30", "look"}));
        ASSERT_TRUE(Tool({"key", "Return"}));
        EXPECT_TRUE(WaitFor([&] { return form->Text1->text() == QStringLiteral("それは、できません。"); }, 5000))
            << where << ": the message line shows \"" << form->Text1->text().toStdString() << "\"";
        EXPECT_TRUE(form->Text2->text().isEmpty()) << where;
    }

    std::unique_ptr<Form1> form;
};

// From the maximised start to Normal, Maximum, Normal and Maximum again:
// the window lives through each, and each layout is made for the size the
// compositor gave it.
TEST_F(OnWeston, LayoutSwitchesFromTheMenuKeepTheGame) {
    ASSERT_TRUE(WaitFor([&] { return Maximised(); }, 10000)) << "the start is not maximised";
    ExpectMaximisedLayout("the maximised start");
    ExpectKeysAnswered("maximised start");
    for (const char* item : {"normal", "maximum", "normal", "maximum"}) {
        Choose(item);
        if (HasFatalFailure()) return;
        const bool normal = std::string(item) == "normal";
        const bool laidOut = WaitFor([&] { return normal ? Normal() : Maximised(); }, 10000);
        ASSERT_TRUE(laidOut) << item << ": the window is " << form->width() << "x" << form->height()
                             << (form->isMaximized() ? ", maximised" : "");
        // Settled: the compositor's answers have all come.
        WaitFor([] { return false; }, 1500);
        ASSERT_TRUE(normal ? Normal() : Maximised()) << item << ", a moment later";
        normal ? ExpectNormalLayout(item) : ExpectMaximisedLayout(item);
        ExpectKeysAnswered(std::string(item) + " layout");
    }
}

// The title bar's maximise button in the normal layout takes the maximised
// layout, its restore button the normal one again, and the game lives.
TEST_F(OnWeston, TitleBarButtonsKeepTheGame) {
    ASSERT_TRUE(WaitFor([&] { return Maximised(); }, 10000)) << "the start is not maximised";
    Choose("normal");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Normal(); }, 10000));
    // The compositor has settled: the button is the player's own choice.
    WaitFor([] { return false; }, 1500);
    for (const char* button : {"maximise", "restore"}) {
        ClickMaximiseButton(button);
        if (HasFatalFailure()) return;
        const bool normal = std::string(button) == "restore";
        ASSERT_TRUE(WaitFor([&] { return normal ? Normal() : Maximised(); }, 10000))
            << button << ": the window is " << form->width() << "x" << form->height()
            << (form->isMaximized() ? ", maximised" : "");
        WaitFor([] { return false; }, 1500);
        normal ? ExpectNormalLayout(button) : ExpectMaximisedLayout(button);
        ExpectKeysAnswered(std::string("layout of the ") + button + " button");
    }
}

// The maximise button right after Normal: on Wayland no answer to an
// earlier choice comes late, so it is the player's, and takes the
// maximised layout.
TEST_F(OnWeston, TitleBarMaximiseRightAfterNormalKeepsTheGame) {
    ASSERT_TRUE(WaitFor([&] { return Maximised(); }, 10000)) << "the start is not maximised";
    Choose("normal");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Normal(); }, 10000));
    ClickMaximiseButton("maximise");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Maximised(); }, 10000))
        << "the window is " << form->width() << "x" << form->height() << (form->isMaximized() ? ", maximised" : "");
    WaitFor([] { return false; }, 1500);
    ASSERT_TRUE(Maximised()) << "a moment later";
    ExpectMaximisedLayout("normal, then maximise");
    ExpectKeysAnswered("layout after the maximise button");
}

}  // namespace

int main(int argc, char** argv) {
    // On the Wayland desktop when there is one; without it, only to say so.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "offscreen" : "wayland");
    QApplication app(argc, argv);
    // As the game's own start sets it.
    QApplication::setFont(GameFont(9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
