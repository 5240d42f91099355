// The built game in a real window on an X desktop (Xvfb + openbox, started
// by the test's wrapper): keys and menus through xdotool, the picture area
// read back from screenshots, the message line and item list through the
// clipboard, every step checked against the same step played in-process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "script/title_pictures.h"
#include "script/tour.h"
#include "ui/layout.h"

namespace {

QString Sh(const QString& program, const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(program, args);
    QElapsedTimer t;
    t.start();
    p.waitForFinished(timeoutMs);
    if (t.elapsed() > 2000)
        fprintf(stderr, "slow tool call (%lld ms): %s %s\n", (long long)t.elapsed(), qPrintable(program),
                qPrintable(args.join(' ')));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pixel for pixel, whatever colour space a screenshot says it is in.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
    return true;
}

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The game, started as a player would start it.
class Game {
public:
    ~Game() { Stop(); }

    bool Start() {
        // On the desktop itself, not on the offscreen platform this test draws on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        process_.setProcessEnvironment(env);
        process_.start(QString::fromLocal8Bit(qgetenv("DIVUDOVUD")), {});
        if (!process_.waitForStarted(5000)) return false;
        const QString pid = QString::number(process_.processId());
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000 && window_.isEmpty()) {
            for (const QString& id :
                 Sh("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts)) {
                if (Sh("xdotool", {"getwindowname", id}).trimmed() == "Divudovud") window_ = id;
            }
            Pause(100);
        }
        if (window_.isEmpty()) return false;
        Sh("xdotool", {"windowactivate", "--sync", window_});
        return true;
    }

    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Ended by itself within the time, and without an error.
    bool EndsWithin(int ms) {
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(ms)) return false;
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    QString Pid() const { return QString::number(process_.processId()); }
    const QString& Window() const { return window_; }

    // The client area on the screen.
    Rect Client() const {
        const QString info = Sh("xwininfo", {"-id", window_});
        auto number = [&](const char* label) {
            const auto m = QRegularExpression(QString(label) + R"(:\s+(-?\d+))").match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
    }

    static QImage Screen() {
        QProcess p;
        p.start("import", {"-window", "root", "-depth", "8", "png:-"});
        p.waitForFinished(10000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    void Keys(const QStringList& keys) {
        for (const QString& k : keys) {
            Sh("xdotool", {"key", "--clearmodifiers", k});
            Pause(60);
        }
    }
    // Opens a menu by its access key and chooses an item by its letter,
    // once the menu's popup is on the screen.
    // Opens a menu by its key and chooses an item by its key; `whileOpen`
    // runs once the menu shows, before the item's key.
    void Menu(const QString& menuKey, const QString& itemKey, const std::function<void()>& whileOpen = {}) {
        auto windows = [this] {
            return Sh("xdotool", {"search", "--onlyvisible", "--pid", Pid()}).split('\n', Qt::SkipEmptyParts).size();
        };
        const auto before = windows();
        Keys({menuKey});
        QElapsedTimer t;
        t.start();
        while (windows() <= before && t.elapsed() < 3000) Pause(50);
        if (whileOpen) whileOpen();
        Keys({itemKey});
        t.restart();
        while (windows() > before && t.elapsed() < 3000) Pause(50);
    }
    void Type(const QString& text) { Sh("xdotool", {"type", "--delay", "15", text}); }
    // A key held down for a while, as a person presses it.
    void Hold(const QString& key, int ms) {
        Sh("xdotool", {"keydown", "--clearmodifiers", key});
        Pause(ms);
        Sh("xdotool", {"keyup", key});
        Pause(60);
    }
    void Click(int x, int y) {
        Sh("xdotool", {"mousemove", QString::number(x), QString::number(y)});
        Pause(30);
        Sh("xdotool", {"click", "1"});
        Pause(80);
    }

    // What a text box holds, as a player would copy it out.
    QString Copy(int x, int y) {
        Sh("sh", {"-c", "printf '' | xclip -selection clipboard"});
        Click(x, y);
        Keys({"ctrl+a", "ctrl+c"});
        Pause(80);
        return Sh("xclip", {"-o", "-selection", "clipboard"}, 3000);
    }

private:
    QProcess process_;
    QString window_;
};

// One step of play, done both in the window and in-process.
struct Step {
    const char* action;  // a step of the game's step language, or "restore" (the window manager's restore)
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "needs the desktop of tools/desktop.sh";
        ASSERT_TRUE(game.Start()) << "the game's window did not appear";
        advlib::ResetState();
        ASSERT_TRUE(WaitMaximised());
        FindPicture();
        expected = Expected(true);
        advlib::SetPlatform(expected.get());
        // The title screen, as the window draws it at start-up.
        script::PlayStep("title");
        expected->message = "～　Dezuruva　～";
        expected->input = "［ファイル］－［ゲーム開始］にてスタートです。";
    }
    void TearDown() override {
        game.Stop();
        advlib::SetPlatform(nullptr);
        advlib::ResetState();
    }

    // The screen the desktop has.
    static QSize ScreenSize() {
        const QString info = Sh("xwininfo", {"-root"});
        auto number = [&](const char* label) {
            const auto m = QRegularExpression(QString(label) + R"(:\s+(\d+))").match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return {number("Width"), number("Height")};
    }

    bool WaitMaximised() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (game.Client().w == ScreenSize().width()) {
                maximisedClient = game.Client();
                return true;
            }
            Pause(100);
        }
        return false;
    }

    // The picture area of the current layout, empty, for what the window
    // should show.
    std::unique_ptr<ImagePlatform> Expected(bool maximisedLayout) const {
        auto e = std::make_unique<ImagePlatform>(!maximisedLayout);
        const layout::Control& p = Controls(maximisedLayout).picture;
        e->picture.Resize(QSize(qRound(p.width / 15) - 4, qRound(p.height / 15) - 4));
        return e;
    }

    // The menu bar's height, from where the black picture area begins.
    void FindPicture() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            const Rect c = game.Client();
            const QImage screen = Game::Screen();
            for (int y = c.y; y < c.y + 80 && y + 30 < screen.height(); ++y) {
                bool black = true;
                for (int k = 0; k < 30 && black; ++k) black = (screen.pixel(c.x + 300, y + k) & 0xFFFFFF) == 0;
                if (black) {
                    menuBar = y - c.y - 10;
                    return;
                }
            }
            Pause(100);
        }
        FAIL() << "no picture area found";
    }

    // Where a control of the current layout lies on the screen, in pixels.
    Rect OnScreen(const layout::Control& control) const {
        const Rect c = game.Client();
        return {c.x + qRound(control.left / 15), c.y + menuBar + qRound(control.top / 15), qRound(control.width / 15),
                qRound(control.height / 15)};
    }
    layout::Controls Controls(bool maximisedLayout) const {
        const Rect& c = maximisedClient;
        return maximisedLayout ? layout::Maximised(layout::Designed(), c.w * 15, c.w * 15, 15, (c.h - menuBar) * 15)
                               : layout::Designed();
    }
    layout::Controls Controls() const { return Controls(maximised); }

    QImage ShownPicture() const {
        const Rect inner = OnScreen(Controls().picture);
        const QSize size = expected->picture.Size();
        return Game::Screen().copy(inner.x + 2, inner.y + 2, size.width(), size.height());
    }

    QString Text(const layout::Control& control) {
        const Rect r = OnScreen(control);
        return game.Copy(r.x + r.w / 2, r.y + r.h / 2);
    }

    static QString Normalised(QString text) {
        text.replace("\r\n", "\n");
        while (text.endsWith('\n')) text.chop(1);
        return text;
    }

    // Does the step in the window, and in-process for what it should show.
    void Do(const Step& step) {
        const std::string a = step.action;
        const layout::Controls c = Controls();
        const Rect input = OnScreen(c.input);
        // The window manager's own restore (its title-bar button): the
        // window's own answer is the normal layout.
        const bool restore = a == "restore";
        const script::Step s = restore ? script::ReadStep("normal") : script::ReadStep(a);
        switch (s.kind) {
            case script::Step::kNewGame: game.Menu("alt+f", "s"); break;
            case script::Step::kNormal:
            case script::Step::kMaximum:
                if (restore) {
                    Sh("wmctrl", {"-i", "-r", game.Window(), "-b", "remove,maximized_vert,maximized_horz"});
                } else {
                    game.Menu("alt+v", s.kind == script::Step::kNormal ? "n" : "m");
                }
                break;
            case script::Step::kCommand:
            case script::Step::kCode:
                game.Click(input.x + input.w / 2, input.y + input.h / 2);
                game.Keys({"ctrl+a", "BackSpace"});
                game.Type(QString::fromStdString(s.text));
                if (holdEnterMs > 0) {
                    game.Hold("Return", holdEnterMs);
                } else {
                    game.Keys({"Return"});
                }
                break;
            case script::Step::kKey:
                game.Keys({s.key == advlib::kKeyLeft    ? "Left"
                           : s.key == advlib::kKeyRight ? "Right"
                           : s.key == advlib::kKeyUp    ? "Up"
                                                        : "Down"});
                break;
            default: FAIL() << "not a step: " << a;
        }
        if (s.kind == script::Step::kCommand || s.kind == script::Step::kCode) expected->input = s.text;
        // The same step in-process; a relayout draws again at the new size
        // what was drawn, as the window does.
        script::PlayStep(restore ? "normal" : a, [&](bool normal) {
            maximised = !normal;
            const layout::Control& p = Controls().picture;
            expected->picture.Resize(QSize(qRound(p.width / 15) - 4, qRound(p.height / 15) - 4));
            expected->picture.SetScale(7500, maximised ? 5000 : 4956);
            expected->picture.BeginRepeat();
        });
        if (s.kind == script::Step::kNormal || s.kind == script::Step::kMaximum) expected->picture.EndRepeat();
    }

    // Waits (bounded) until the window shows what the step should show.
    void Check(const Step& step) {
        QElapsedTimer t;
        t.start();
        QImage shown;
        do {
            shown = ShownPicture();
            if (SamePixels(shown, expected->picture.Image())) break;
            Pause(150);
        } while (t.elapsed() < 8000);
        const bool same = SamePixels(shown, expected->picture.Image());
        if (!same) {
            shown.save(QString("/tmp/real-window-%1.png").arg(++failures));
            expected->picture.Image().save(QString("/tmp/real-window-%1-expected.png").arg(failures));
        }
        ASSERT_TRUE(same) << "picture after \"" << step.action << "\" (see /tmp/real-window-" << failures << "*.png)";
        const layout::Controls c = Controls();
        EXPECT_EQ(Normalised(Text(c.message)).toStdString(), expected->message)
            << "message after \"" << step.action << "\"";
        EXPECT_EQ(Normalised(Text(c.items)).toStdString(),
                  Normalised(QString::fromStdString(expected->items)).toStdString())
            << "items after \"" << step.action << "\"";
    }

    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (std::string(step.action) == "cmd take money") {
                PlayEnding();
                continue;
            }
            Do(step);
            Check(step);
            if (HasFatalFailure()) return;
        }
    }

    // "take money", its Enter held as a person holds it (the box comes up
    // while the key is still down): the wife's box comes up once and takes
    // its own Enter, and the held press answers nothing more once it closes.
    void PlayEnding() {
        const int boxesBefore = expected->boxesShown;
        holdEnterMs = 150;
        Do({"cmd take money"});
        holdEnterMs = 0;
        EXPECT_EQ(expected->boxesShown, boxesBefore + 1);
        QString box;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 8000 && box.isEmpty()) {
            for (const QString& id :
                 Sh("xdotool", {"search", "--onlyvisible", "--pid", game.Pid()}).split('\n', Qt::SkipEmptyParts)) {
                if (Sh("xdotool", {"getwindowname", id}).trimmed() == "妻の声") box = id;
            }
            Pause(100);
        }
        ASSERT_FALSE(box.isEmpty()) << "the wife's message box did not open";
        Sh("xdotool", {"windowactivate", "--sync", box});
        game.Keys({"Return"});
        Pause(500);
        Check({"cmd take money"});
    }

    Game game;
    std::unique_ptr<ImagePlatform> expected;
    int menuBar = 0;
    Rect maximisedClient;
    bool maximised = true;
    int failures = 0;
    // How long a command's Enter is held down; 0 for a plain key press.
    int holdEnterMs = 0;
};

TEST_F(RealWindow, TitleScreenThenEnterAndArrows) {
    Check({"title screen"});
    EXPECT_EQ(Normalised(Text(Controls().input)).toStdString(), "［ファイル］－［ゲーム開始］にてスタートです。");
    Play({{"cmd look"}, {"key up"}});
}

TEST_F(RealWindow, WholeGame) {
    Play({
        {"new"},
        {"cmd look"},
        {"cmd look calender"},
        {"cmd open door"},
        {"key up"},
        {"cmd push button"},
        {"key right"},
        {"cmd open closet"},
        {"cmd use knife"},  // not yet: no knife
        {"key right"},
        {"cmd open door"},
        {"key up"},
        {"key left"},
        {"cmd kick sink"},
        {"cmd take knife"},
        {"cmd open icebox"},
        {"cmd eat cake"},
        {"cmd take blue_key"},
        {"key right"},
        {"normal"},
        {"key right"},
        {"cmd push button"},
        {"cmd use pc"},
        {"code Elk"},
        {"cmd use pc"},
        {"code elk"},
        {"cmd open drawer"},
        {"cmd take red_key"},
        {"cmd back"},
        {"maximum"},
        {"key right"},
        {"cmd open door"},
        {"key up"},
        {"key right"},
        {"cmd open closet"},
        {"cmd use knife"},
        {"cmd take yellow_key"},
        {"key right"},
        {"cmd move picture"},
        {"cmd look strongbox"},
        {"cmd use red_key"},
        {"cmd use yellow_key"},
        {"cmd use blue_key"},
        {"cmd open strongbox"},
        {"cmd look memo"},
        {"key right"},
        {"cmd look letter"},
        {"key left"},
        {"cmd open door"},
        {"key up"},
        {"cmd use telephone"},
        {"code 814-9002"},
        {"code 0917"},
        {"cmd read picturebook"},
        {"key left"},
        {"cmd take money"},
        {"cmd no"},
        {"cmd yes"},
        {"cmd look"},
        {"new"},
    });
}

TEST_F(RealWindow, RestoredByTheWindowManagerTakesTheNormalLayout) {
    Play({{"new"}, {"restore"}, {"key right"}, {"maximum"}, {"key right"}});
    const Rect c = game.Client();
    EXPECT_EQ(c.w, ScreenSize().width());
}

// A layout switch in any kind of step leaves the picture as that step
// drawn it, at the new size: after an answer only, an overlay, an item
// taken, with a code prompt armed, after a key turned.
TEST_F(RealWindow, LayoutSwitchesKeepThePictureInEveryKindOfStep) {
    Play({{"normal"}, {"maximum"}});  // the title screen
    Play({{"new"}, {"cmd look"}, {"normal"}, {"cmd open door"}, {"maximum"}, {"normal"}});
    Play({{"key right"},
          {"cmd kick sink"},
          {"cmd take knife"},
          {"maximum"},
          {"key left"},
          {"key left"},
          {"cmd push button"},
          {"cmd use pc"},
          {"normal"},
          {"maximum"},
          {"code ELK"},
          {"normal"}});
}

// Quick layout choices, in any number, never shut the player out: the key
// after a burst is answered at once, and the window takes the last choice.
TEST_F(RealWindow, LayoutBurstNeverFreezesTheGame) {
    Play({{"new"}});
    QStringList burst;
    for (int i = 0; i < 20; ++i)
        burst << "alt+v"
              << "m"
              << "alt+v"
              << "n";
    Sh("xdotool", QStringList{"key", "--delay", "25"} + burst);
    QElapsedTimer answered;
    answered.start();
    maximised = false;
    expected->picture.Resize(QSize(501, 329));
    expected->picture.SetScale(7500, 4956);
    Play({{"key down"}});
    // A frozen game answers after tens of seconds; a living one at once
    // (the check itself polls screenshots for up to eight seconds).
    EXPECT_LT(answered.elapsed(), 8000) << "the key after the burst waited";
    const Rect c = game.Client();
    EXPECT_EQ(c.w, 599) << "the normal layout, the last choice";
    Play({{"maximum"}, {"key down"}});
    EXPECT_EQ(game.Client().w, ScreenSize().width());
}

// Maximum and back, again and again: the normal window comes back exactly
// where it stood; Normal in the normal layout leaves it where it is.
TEST_F(RealWindow, NormalWindowComesBackWhereItStood) {
    Play({{"normal"}});
    Pause(500);
    const Rect home = game.Client();
    for (int i = 0; i < 4; ++i) {
        Play({{"maximum"}, {"normal"}});
        Pause(300);
        const Rect now = game.Client();
        EXPECT_EQ(now.x, home.x) << "round trip " << i;
        EXPECT_EQ(now.y, home.y) << "round trip " << i;
    }
    Sh("xdotool", {"windowmove", game.Window(), "40", "60"});
    Pause(500);
    const Rect moved = game.Client();
    Play({{"normal"}});
    Pause(300);
    EXPECT_EQ(game.Client().x, moved.x);
    EXPECT_EQ(game.Client().y, moved.y);
}

// Fifty pairs of layout choices, keys a millisecond apart, crossing the
// window manager's answers: once it has settled, the normal window comes
// back where it stood, not at the maximised window's corner.
TEST_F(RealWindow, LayoutBurstLeavesTheNormalWindowWhereItStood) {
    Play({{"normal"}});
    Pause(1500);
    const Rect home = game.Client();
    Play({{"maximum"}});
    Pause(1500);
    QStringList burst;
    for (int i = 0; i < 50; ++i)
        burst << "alt+v"
              << "n"
              << "alt+v"
              << "m";
    Sh("xdotool", QStringList{"key", "--delay", "1"} + burst);
    Pause(4000);
    Play({{"normal"}});
    Pause(1500);
    const Rect now = game.Client();
    EXPECT_EQ(now.x, home.x);
    EXPECT_EQ(now.y, home.y);
    EXPECT_EQ(now.w, home.w);
}

// The window manager's maximise button in the normal layout does what
// View, Maximum does; its restore button then what View, Normal does.
TEST_F(RealWindow, TitleBarMaximiseButtonTakesTheMaximisedLayout) {
    Play({{"new"}, {"normal"}});
    Pause(1500);  // the window manager has had time to settle
    const Rect normal = game.Client();
    // openbox's buttons at the right end of the title bar: minimise,
    // maximise, close.
    game.Click(normal.x + normal.w - 30, normal.y - 10);
    script::PlayStep("maximum", [&](bool normalLayout) {
        maximised = !normalLayout;
        const layout::Control& p = Controls().picture;
        expected->picture.Resize(QSize(qRound(p.width / 15) - 4, qRound(p.height / 15) - 4));
        expected->picture.SetScale(7500, 5000);
        expected->picture.BeginRepeat();
    });
    expected->picture.EndRepeat();
    Check({"the title bar's maximise button"});
    EXPECT_EQ(game.Client().w, ScreenSize().width());
    Play({{"key right"}, {"restore"}, {"key left"}});
    EXPECT_EQ(game.Client().x, normal.x);
    EXPECT_EQ(game.Client().y, normal.y);
}

TEST_F(RealWindow, EndGameEndsAtOnceEvenWithAPromptArmed) {
    Play({{"new"}, {"key down"}, {"cmd use telephone"}});
    ASSERT_EQ(advlib::CodeWait, 1);
    game.Menu("alt+f", "x");
    EXPECT_TRUE(game.EndsWithin(5000)) << "the game is still running after End game";
}

TEST_F(RealWindow, ShortestWin) {
    Play({{"new"}, {"key down"}, {"cmd read picturebook"}, {"cmd take money"}, {"cmd yes"}, {"new"}});
}

// A dock links the launcher to the window whose WM_CLASS class the
// launcher names.
TEST_F(RealWindow, LauncherNamesTheWindowsClass) {
    QFile launcher(QString::fromLocal8Bit(qgetenv("DIVUDOVUD_LAUNCHER")));
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << "DIVUDOVUD_LAUNCHER: " << launcher.fileName().toStdString();
    const auto named = QRegularExpression(R"(^StartupWMClass=(.*)$)", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(launcher.readAll()));
    // WM_CLASS(STRING) = "instance", "class"
    const auto wmClass =
        QRegularExpression(R"re(= "([^"]*)", "([^"]*)")re").match(Sh("xprop", {"-id", game.Window(), "WM_CLASS"}));
    ASSERT_TRUE(wmClass.hasMatch());
    ASSERT_TRUE(named.hasMatch()) << "the launcher names no window class";
    EXPECT_EQ(named.captured(1).toStdString(), wmClass.captured(2).toStdString());
}

// A kana keyboard layout types 「ス」 for the key marked 「ｽ」 in
// "ｹﾞｰﾑ開始(&S&ｽ)": it starts the game.
TEST_F(RealWindow, KanaKeyboardStartsTheGame) {
    const auto layout = QRegularExpression(R"(layout:\s+(\S+))").match(Sh("setxkbmap", {"-query"}));
    ASSERT_TRUE(layout.hasMatch()) << "setxkbmap (x11-xkb-utils) is needed";
    // The menu opened with the Latin layout (the kana one has no f, and a
    // key xdotool maps in for the moment races the game's reading of the
    // new map), then the kana keyboard for the item; the game hears of the
    // new map in its own time.
    game.Menu("alt+f", "kana_SU", [&] {
        Sh("setxkbmap", {"-layout", "jp", "-variant", "kana"});
        Pause(800);
    });
    Sh("setxkbmap", {"-layout", layout.captured(1)});
    script::PlayStep("new");
    Check({"new by kana"});
}

}  // namespace

int main(int argc, char** argv) {
    // This process only draws the expected pictures.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", platform);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
