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
#include <iterator>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "script/title_pictures.h"
#include "script/tour.h"
#include "support/japanese.h"
#include "ui/language.h"
#include "ui/layout.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
QT_END_NAMESPACE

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

// The normal window's client area below the menu bar, as designed
// (8985 x 6375 twips).
constexpr int kNormalWidth = 599;
constexpr int kNormalHeight = 425;

// The game, started as a player would start it.
class Game {
public:
    ~Game() { Stop(); }

    // The game's options, and variables set in its environment.
    QStringList args;
    std::vector<std::pair<QString, QString>> variables;

    bool Start() {
        // On the desktop itself, not on the offscreen platform this test draws on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        for (const auto& [name, value] : variables) env.insert(name, value);
        process_.setProcessEnvironment(env);
        process_.start(QString::fromLocal8Bit(qgetenv("DIVUDOVUD")), args);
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
        Activate();
        return true;
    }
    void Activate() const { Sh("xdotool", {"windowactivate", "--sync", window_}); }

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
    // The game's windows on the screen: the main window, and a menu's popup
    // while it is open.
    qsizetype Windows() const {
        return Sh("xdotool", {"search", "--onlyvisible", "--pid", Pid()}).split('\n', Qt::SkipEmptyParts).size();
    }
    // Opens a menu by its key and chooses an item by its key, once the
    // menu's popup is on the screen; `whileOpen` runs once the menu shows,
    // before the item's key.
    void Menu(const QString& menuKey, const QString& itemKey, const std::function<void()>& whileOpen = {}) {
        const auto before = Windows();
        Keys({menuKey});
        QElapsedTimer t;
        t.start();
        // A busy window manager may take seconds to show the popup.  (After
        // a burst of layout choices one may still stand open, and the key
        // closes it: the item's key then goes to the window.)
        while (Windows() <= before && t.elapsed() < 8000) Pause(50);
        if (Windows() <= before) fprintf(stderr, "no popup of %s seen\n", qPrintable(menuKey));
        // A popup is on the screen a moment before it has the keyboard
        // (under mutter, at times, the item's key went past it): a person's
        // next key comes later still.
        Pause(200);
        if (whileOpen) whileOpen();
        Keys({itemKey});
        t.restart();
        while (Windows() > before && t.elapsed() < 3000) Pause(50);
    }
    // Whether a menu's key opens a popup; Escape closes it again and takes
    // the focus back from the menu bar.
    bool Opens(const QString& menuKey) {
        const auto before = Windows();
        Keys({menuKey});
        QElapsedTimer t;
        t.start();
        while (Windows() <= before && t.elapsed() < 3000) Pause(50);
        const bool opened = Windows() > before;
        Keys({"Escape", "Escape"});
        t.restart();
        while (Windows() > before && t.elapsed() < 3000) Pause(50);
        return opened;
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

// What the window should show, in the language the game is played in: the
// messages and the printed lines as the window shows them.
class PlayedPlatform : public ImagePlatform {
public:
    using ImagePlatform::ImagePlatform;
    void SetMessageText(const std::string& text) override { ImagePlatform::SetMessageText(language::Text(text)); }
    void PrintText(const std::string& text) override { ImagePlatform::PrintText(language::Text(text)); }
};

// One step of play, done both in the window and in-process.
struct Step {
    const char* action;  // a step of the game's step language, or "restore" (the window manager's restore)
};

class RealWindow : public ::testing::Test {
protected:
    // How the game is started: as the desktop starts it, unless a test says.
    virtual void Configure(Game& /*game*/) {}

    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "needs the desktop of tools/desktop.sh";
        Configure(game);
        language::Use(english ? language::Language::English : language::Language::Japanese);
        ASSERT_TRUE(game.Start()) << "the game's window did not appear";
        advlib::ResetState();
        ASSERT_TRUE(WaitMaximised());
        FindPicture();
        expected = Expected(true);
        advlib::SetPlatform(expected.get());
        // The title screen, as the window draws it at start-up.
        script::PlayStep("title");
        expected->message = language::Text("～　Dezuruva　～");
        expected->input = language::Text("［ファイル］－［ゲーム開始］にてスタートです。");
    }
    void TearDown() override {
        language::Use(language::Language::Japanese);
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

    // What the window asks of the window manager and what it was granted.
    struct Hints {
        QSize least, greatest;                                             // WM_NORMAL_HINTS (empty when not given)
        bool maximisingOffered = false;                                    // the Motif hints' maximise function
        bool maximised = false;                                            // _NET_WM_STATE, both ways
        int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;  // _NET_FRAME_EXTENTS
    };
    Hints ReadHints() const {
        const QString p = Sh("xprop", {"-id", game.Window(), "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS", "_NET_WM_STATE",
                                       "_NET_FRAME_EXTENTS"});
        Hints h;
        auto size = [&](const char* which) {
            const auto m =
                QRegularExpression(QString("program specified %1 size: (\\d+) by (\\d+)").arg(which)).match(p);
            return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
        };
        h.least = size("minimum");
        h.greatest = size("maximum");
        // flags, functions, decorations, ...; functions count only with flag 1.
        const auto motif = QRegularExpression(R"(_MOTIF_WM_HINTS\S* = (0x[0-9a-f]+), (0x[0-9a-f]+))").match(p);
        if (motif.hasMatch()) {
            const unsigned flags = motif.captured(1).toUInt(nullptr, 16),
                           functions = motif.captured(2).toUInt(nullptr, 16);
            h.maximisingOffered = !(flags & 1) || (functions & 0x01) || (functions & 0x10);
        } else {
            h.maximisingOffered = true;
        }
        h.maximised = p.contains("_NET_WM_STATE_MAXIMIZED_VERT") && p.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
        const auto frame = QRegularExpression(R"(_NET_FRAME_EXTENTS\S* = (\d+), (\d+), (\d+), (\d+))").match(p);
        if (frame.hasMatch()) {
            h.frameLeft = frame.captured(1).toInt();
            h.frameRight = frame.captured(2).toInt();
            h.frameTop = frame.captured(3).toInt();
            h.frameBottom = frame.captured(4).toInt();
        }
        return h;
    }
    // The screen's free area (_NET_WORKAREA of the first desktop).
    static Rect WorkArea() {
        const auto m =
            QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(Sh("xprop", {"-root", "_NET_WORKAREA"}));
        return m.hasMatch()
                   ? Rect{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()}
                   : Rect{0, 0, ScreenSize().width(), ScreenSize().height()};
    }

    // The normal window as designed: its size, fixed, no maximising
    // offered, its frame centred on the screen's free area (`centred`).
    void ExpectFixedNormalWindow(const char* when, bool centred) {
        QElapsedTimer t;
        t.start();
        Hints h = ReadHints();
        while (t.elapsed() < 3000 && (h.maximised || game.Client().w != kNormalWidth)) {
            Pause(100);
            h = ReadHints();
        }
        const Rect c = game.Client();
        EXPECT_EQ(c.w, kNormalWidth) << when;
        EXPECT_EQ(c.h, kNormalHeight + menuBar) << when;
        EXPECT_FALSE(h.maximised) << when;
        EXPECT_EQ(h.least, QSize(c.w, c.h)) << when << ": the least size";
        EXPECT_EQ(h.greatest, QSize(c.w, c.h)) << when << ": the greatest size, as the least";
        EXPECT_FALSE(h.maximisingOffered) << when;
        if (!centred) return;
        const Rect area = WorkArea();
        const int frameX = c.x - h.frameLeft, frameW = c.w + h.frameLeft + h.frameRight;
        const int frameY = c.y - h.frameTop, frameH = c.h + h.frameTop + h.frameBottom;
        EXPECT_NEAR(frameX, area.x + (area.w - frameW) / 2, 1) << when << ": the frame centred across";
        EXPECT_NEAR(frameY, area.y + (area.h - frameH) / 2, 1) << when << ": the frame centred down";
    }
    void ExpectMaximisedWindow(const char* when) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000 && !ReadHints().maximised) Pause(100);
        const Hints h = ReadHints();
        EXPECT_TRUE(h.maximised) << when;
        EXPECT_TRUE(h.maximisingOffered) << when;
        const Rect c = game.Client(), area = WorkArea();
        EXPECT_EQ(c.w, area.w) << when;
        EXPECT_EQ(c.w, maximisedClient.w) << when;
        EXPECT_EQ(c.h, maximisedClient.h) << when;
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
        auto e = std::make_unique<PlayedPlatform>(!maximisedLayout);
        const layout::Control& p = Controls(maximisedLayout).picture;
        e->picture.Resize(QSize(qRound(p.width / 15) - 4, qRound(p.height / 15) - 4));
        return e;
    }

    // The menu bar's height, from where the black picture area begins.
    // The window may still be settling while it is first painted (on a
    // busy machine mutter's desktop once showed every picture a pixel
    // higher than this found it): the same height found twice running,
    // the window where it was before and after each screenshot.
    void FindPicture() {
        QElapsedTimer t;
        t.start();
        int found = -1;
        while (t.elapsed() < 10000) {
            const Rect c = game.Client();
            const QImage screen = Game::Screen();
            const Rect after = game.Client();
            // Not painted yet while its menu bar does not show: the desktop
            // behind may be as black as the picture area.
            if (c.x != after.x || c.y != after.y || c.y < 0 || c.y + 2 >= screen.height() ||
                (screen.pixel(c.x + 300, c.y + 2) & 0xFFFFFF) == 0) {
                found = -1;
                Pause(100);
                continue;
            }
            int height = -1;
            for (int y = c.y; y < c.y + 80 && y + 30 < screen.height() && height < 0; ++y) {
                bool black = true;
                for (int k = 0; k < 30 && black; ++k) black = (screen.pixel(c.x + 300, y + k) & 0xFFFFFF) == 0;
                if (black) height = y - c.y - 10;
            }
            if (height >= 0 && height == found) {
                menuBar = height;
                return;
            }
            found = height;
            Pause(100);
        }
        const Rect c = game.Client();
        Game::Screen().save("/tmp/real-window-no-picture.png");
        FAIL() << "no picture area found in the client area " << c.w << "x" << c.h << " at (" << c.x << ", " << c.y
               << ") (see /tmp/real-window-no-picture.png)";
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
        });
    }

    // Waits (bounded) until the window shows what the step should show.
    void Check(const Step& step) {
        CheckPicture(step);
        if (HasFatalFailure()) return;
        const layout::Controls c = Controls();
        EXPECT_EQ(Normalised(Text(c.message)).toStdString(), expected->message)
            << "message after \"" << step.action << "\"";
        EXPECT_EQ(Normalised(Text(c.items)).toStdString(),
                  Normalised(QString::fromStdString(expected->items)).toStdString())
            << "items after \"" << step.action << "\"";
        if (english) {
            EXPECT_FALSE(HasJapanese(Text(c.message))) << "message after \"" << step.action << "\"";
        }
    }
    void CheckPicture(const Step& step) {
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
    }

    // The steps, each checked (`checked`), or with only its picture waited
    // for.
    void Play(const std::vector<Step>& steps, bool checked = true) {
        for (const Step& step : steps) {
            if (std::string(step.action) == "cmd take money") {
                PlayEnding();
                continue;
            }
            Do(step);
            if (checked) {
                Check(step);
            } else {
                CheckPicture(step);
            }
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
                if (Sh("xdotool", {"getwindowname", id}).trimmed() == language::QText("妻の声")) box = id;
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
    // Played in English (--language en): the window's texts are the
    // English edition's, and no Japanese shows.
    bool english = false;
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

// A whole game through the window: the menus, the typed commands and codes,
// the arrows, both layouts and the wife's box, from the start to its end and
// a new game after it.
constexpr Step kWholeGame[] = {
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
};

// A stretch of the whole game, each checked on a desktop of its own: the
// steps before it are played as quickly as the window follows them.
struct Stretch {
    const char* name;
    size_t from, to;  // its first step, and the step after its last
};

constexpr Stretch kStretches[] = {
    {"TheKnife", 0, 15}, {"ThePc", 15, 26}, {"TheKeys", 26, 38}, {"TheStrongbox", 38, 50}, {"TheEnding", 50, 60}};

// The stretches follow one another from the first step to the last.
constexpr bool Tiled() {
    size_t next = 0;
    for (const Stretch& s : kStretches) {
        if (s.from != next || s.to <= s.from) return false;
        next = s.to;
    }
    return next == std::size(kWholeGame);
}
static_assert(Tiled(), "every step of the whole game in exactly one stretch");

class RealWindowWholeGame : public RealWindow, public ::testing::WithParamInterface<Stretch> {
protected:
    void PlayStretch() {
        const Step* from = std::begin(kWholeGame) + GetParam().from;
        Play({std::begin(kWholeGame), from}, false);
        if (HasFatalFailure()) return;
        Play({from, std::begin(kWholeGame) + GetParam().to});
    }
};

TEST_P(RealWindowWholeGame, EveryStepShowsWhatItShould) { PlayStretch(); }

std::string StretchName(const ::testing::TestParamInfo<Stretch>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(WholeGame, RealWindowWholeGame, ::testing::ValuesIn(kStretches), StretchName);

// The same game in English, its menus by their English access keys: every
// message and printed line the English edition's, and no Japanese in the
// message line.
class RealWindowWholeGameInEnglish : public RealWindowWholeGame {
protected:
    void Configure(Game& g) override {
        english = true;
        g.args = {"--language", "en"};
    }
};

TEST_P(RealWindowWholeGameInEnglish, EveryStepShowsTheEnglishEdition) {
    EXPECT_EQ(Normalised(Text(Controls().message)).toStdString(), "~ Dezuruva ~");
    PlayStretch();
}

INSTANTIATE_TEST_SUITE_P(WholeGameInEnglish, RealWindowWholeGameInEnglish, ::testing::ValuesIn(kStretches),
                         StretchName);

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

// The title bar's maximise button on the fixed normal window (openbox
// draws one all the same) does nothing: the window stays normal, fixed and
// answering.  A restore by the window manager is taken as View, Normal.
TEST_F(RealWindow, TitleBarMaximiseButtonLeavesTheFixedWindowNormal) {
    Play({{"new"}, {"normal"}});
    Pause(1500);  // the window manager has had time to settle
    const Rect normal = game.Client();
    // openbox's buttons at the right end of the title bar: minimise,
    // maximise, close.
    game.Click(normal.x + normal.w - 30, normal.y - 10);
    Pause(1500);
    ExpectFixedNormalWindow("after the title bar's maximise button", true);
    Play({{"key right"}, {"maximum"}, {"key left"}, {"restore"}, {"key left"}});
    ExpectFixedNormalWindow("restored by the window manager", true);
    EXPECT_EQ(game.Client().x, normal.x);
    EXPECT_EQ(game.Client().y, normal.y);
}

// Under the desktop's window manager (openbox, mutter, metacity, xfwm4):
// every layout switch is taken, each layout as its rules place it, keys
// answered after each; the normal window is fixed, centred, offers no
// maximising, and a maximise asked of the window manager for it is not
// carried out; the window manager's restore is taken as View, Normal.
TEST_F(RealWindow, LayoutSwitchesUnderTheWindowManager) {
    ExpectMaximisedWindow("at start-up");
    Play({{"new"}, {"normal"}});
    ExpectFixedNormalWindow("View, Normal", true);
    Play({{"key right"}, {"maximum"}});
    ExpectMaximisedWindow("View, Maximum");
    Play({{"key left"}, {"normal"}});
    ExpectFixedNormalWindow("View, Normal again", true);
    // A maximise asked of the window manager directly: a window manager
    // that follows the hints does not carry it out.
    Sh("wmctrl", {"-i", "-r", game.Window(), "-b", "add,maximized_vert,maximized_horz"});
    Pause(1500);
    ExpectFixedNormalWindow("a maximise asked of the window manager", true);
    Play({{"key down"}, {"maximum"}});
    ExpectMaximisedWindow("View, Maximum once more");
    Play({{"key down"}, {"restore"}});
    ExpectFixedNormalWindow("restored by the window manager", true);
    Play({{"key right"}, {"maximum"}, {"key left"}});
    ExpectMaximisedWindow("View, Maximum after the restore");
}

// The window manager ends and starts again while the game runs: the
// window keeps its place and its state in either layout, and answers.
TEST_F(RealWindow, WindowManagerRestartKeepsThePlaceAndTheState) {
    auto restart = [this] {
        const QString script = QString::fromLocal8Bit(qgetenv("DESKTOP_SH"));
        ASSERT_FALSE(script.isEmpty()) << "needs the desktop of tools/desktop.sh";
        Sh("bash", {script, "restart-wm"}, 20000);
        Pause(1500);
        game.Activate();
    };
    Play({{"new"}, {"normal"}});
    ExpectFixedNormalWindow("View, Normal", true);
    Pause(1000);
    const Rect before = game.Client();
    restart();
    EXPECT_EQ(game.Client().x, before.x) << "after a restart";
    EXPECT_EQ(game.Client().y, before.y) << "after a restart";
    ExpectFixedNormalWindow("after a restart", true);
    Play({{"key right"}, {"maximum"}});
    ExpectMaximisedWindow("View, Maximum after a restart");
    restart();
    ExpectMaximisedWindow("maximised, after a restart");
    Play({{"key left"}, {"normal"}});
    ExpectFixedNormalWindow("View, Normal after the restarts", true);
    EXPECT_EQ(game.Client().x, before.x) << "back from the maximised layout";
    EXPECT_EQ(game.Client().y, before.y) << "back from the maximised layout";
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

// The title screen in the language that the desktop or the option chose:
// the game's own Japanese on Japanese and C desktops and when asked for it.
struct LanguageCase {
    const char* name;
    std::vector<std::pair<QString, QString>> variables;
    QStringList args;
    const char* message;
    const char* input;
};

class RealWindowLanguage : public RealWindow, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void Configure(Game& game) override {
        game.variables = GetParam().variables;
        game.args = GetParam().args;
    }
};

TEST_P(RealWindowLanguage, TitleScreenSpeaksTheChosenLanguage) {
    EXPECT_EQ(Normalised(Text(Controls().message)).toStdString(), GetParam().message);
    EXPECT_EQ(Normalised(Text(Controls().input)).toStdString(), GetParam().input);
}

constexpr char kJapaneseTitle[] = "～　Dezuruva　～";
constexpr char kJapaneseHint[] = "［ファイル］－［ゲーム開始］にてスタートです。";

INSTANTIATE_TEST_SUITE_P(
    Desktops, RealWindowLanguage,
    ::testing::Values(
        LanguageCase{"C", {{"LANG", "C"}, {"LANGUAGE", ""}, {"LC_ALL", ""}}, {}, kJapaneseTitle, kJapaneseHint},
        LanguageCase{
            "Japanese", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}}, {}, kJapaneseTitle, kJapaneseHint},
        LanguageCase{"EnglishAskedForJapanese",
                     {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}},
                     {"--language", "ja"},
                     kJapaneseTitle,
                     kJapaneseHint},
        LanguageCase{"English",
                     {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}},
                     {},
                     "~ Dezuruva ~",
                     "Choose [File] - [Start game] to begin."}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// On a kana keyboard layout, Alt with a title's kana key (ﾌ of
// "ﾌｧｲﾙ(&F&ﾌ)", ﾋ, ﾍ) opens its menu, as Alt with its Latin letter does;
// File by ﾌ, then ｹﾞｰﾑ開始 by ｽ, starts the game with kana keys alone.
TEST_F(RealWindow, KanaKeyboardOpensTheMenusByTheirTitles) {
    const auto layout = QRegularExpression(R"(layout:\s+(\S+))").match(Sh("setxkbmap", {"-query"}));
    ASSERT_TRUE(layout.hasMatch()) << "setxkbmap (x11-xkb-utils) is needed";
    Sh("setxkbmap", {"-layout", "jp", "-variant", "kana"});
    Pause(800);  // the game hears of the new map in its own time
    for (const char* key : {"alt+kana_FU", "alt+kana_HI", "alt+kana_HE"}) EXPECT_TRUE(game.Opens(key)) << key;
    game.Menu("alt+kana_FU", "kana_SU");
    Sh("setxkbmap", {"-layout", layout.captured(1)});
    Pause(800);
    for (const char* key : {"alt+f", "alt+v", "alt+h"}) EXPECT_TRUE(game.Opens(key)) << key;
    script::PlayStep("new");
    Check({"new by kana title and item"});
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
