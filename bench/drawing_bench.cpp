// What the game's drawing costs, each figure beside its floor: the least
// the toolkit needs for the same pixels (clear an image of the same size
// and draw the same lines with one painter).  Runs on Qt's offscreen
// platform with a 1920 x 1080 screen, in one process:
//   divudovud_bench [benchmark options] [--pairs=N]
//       Google Benchmark figures, then N interleaved pairs of each ratio
//       (min / median / max).
//   divudovud_bench --profile=NAME [--iterations=N]
//       runs one figure N times inside ProfiledRun() and nothing else
//       timed, for valgrind --tool=callgrind --toggle-collect=*ProfiledRun*
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "script/tour.h"
#include "support/boxes.h"
#include "support/fake_window.h"
#include "ui/form1.h"
#include "ui/image_platform.h"

namespace {

// ---------------------------------------------------------------------------
// What a step draws, in picture units.

// The game without a screen records the drawing since the last clear (or
// everything, clears too) and keeps the text lines as strings.
using Primitive = Drawn;
using Recorder = RecordingWindow;

// ---------------------------------------------------------------------------
// The floor: the same primitives in pixels, drawn by one painter.

struct PixelOp {
    char kind;  // 'L', 'C' (ellipse), 'X' (clear)
    QPoint p, q;
    int radius;
    QRgb colour;
};

std::vector<PixelOp> ToPixels(const std::vector<Primitive>& drawn, QSize size, double scaleW, double scaleH) {
    auto px = [&](double x) { return static_cast<int>(std::floor(x * size.width() / scaleW + 0.5)); };
    auto py = [&](double y) { return static_cast<int>(std::floor(y * size.height() / scaleH + 0.5)); };
    std::vector<PixelOp> ops;
    for (const Primitive& d : drawn) {
        const QRgb c = 0xFF000000u | d.colour;
        switch (d.kind) {
            case 'X': ops.push_back({'X', {}, {}, 0, 0}); break;
            case 'L': ops.push_back({'L', {px(d.a), py(d.b)}, {px(d.c), py(d.d)}, 0, c}); break;
            case 'B': {
                const QPoint a(px(d.a), py(d.b)), b(px(d.c), py(d.b)), e(px(d.c), py(d.d)), f(px(d.a), py(d.d));
                ops.push_back({'L', a, b, 0, c});
                ops.push_back({'L', b, e, 0, c});
                ops.push_back({'L', e, f, 0, c});
                ops.push_back({'L', f, a, 0, c});
                break;
            }
            default: ops.push_back({'C', {px(d.a), py(d.b)}, {}, px(d.c), c}); break;
        }
    }
    return ops;
}

// Clears the image (when told to) and draws the ops with one painter.
void FloorDraw(QImage& image, const std::vector<PixelOp>& ops, bool clearFirst) {
    if (clearFirst) image.fill(Qt::black);
    QPainter p(&image);
    QPen pen(Qt::white);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QRgb current = 0xFFFFFFFFu;
    for (const PixelOp& op : ops) {
        if (op.kind == 'X') {
            p.fillRect(image.rect(), Qt::black);
            continue;
        }
        if (op.colour != current) {
            current = op.colour;
            pen.setColor(QColor::fromRgb(current));
            p.setPen(pen);
        }
        if (op.kind == 'L')
            p.drawLine(op.p, op.q);
        else
            p.drawEllipse(op.p, op.radius, op.radius);
    }
}

// ---------------------------------------------------------------------------
// The window, and what it paints.

// Counts the paint events of the window's widgets and the pixels they cover.
class PaintCounter : public QObject {
public:
    std::map<QObject*, long> paints;
    long pixels = 0;
    void Watch(QWidget* w) { w->installEventFilter(this); }
    void Reset() {
        paints.clear();
        pixels = 0;
    }
    long Of(QObject* w) const {
        auto it = paints.find(w);
        return it == paints.end() ? 0 : it->second;
    }
    long All() const {
        long n = 0;
        for (const auto& [w, c] : paints) n += c;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long>(r.width()) * r.height();
        }
        return false;
    }
};

enum class Layout { Normal, Maximised };

struct Window {
    std::unique_ptr<Form1> form;
    PaintCounter counter;
    BoxCloser closer;
    Layout layout = Layout::Maximised;
};

// Lets the window do all that the last step asked of it, as the event
// loop does before the player's next key: the paint, and whatever the
// paint left for the loop to do next (so a step costs what it costs, not
// half of it now and half in the next step's figure).  A few passes at
// most: a timer that keeps firing would otherwise never let it return.
void PaintNow() {
    for (int pass = 0; pass < 4; ++pass)
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::ExcludeUserInputEvents)) break;
}

Window& TheWindow() {
    static Window* w = [] {
        auto* win = new Window;
        advlib::ResetState();
        win->form = std::make_unique<Form1>();
        win->form->Form_load();
        PaintNow();
        Form1& f = *win->form;
        for (QWidget* c : std::initializer_list<QWidget*>{f.Picture1, f.Text1, f.Text2, f.Text3, f.Label1, f.menuBar(),
                                                          f.centralWidget(), &f})
            win->counter.Watch(c);
        return win;
    }();
    return *w;
}

// The window in the given layout, the game on its own platform.
Form1& WindowIn(Layout layout) {
    Window& w = TheWindow();
    advlib::SetPlatform(w.form.get());
    if (w.layout != layout) {
        layout == Layout::Normal ? w.form->normal_Click() : w.form->maxium_Click();
        w.layout = layout;
    }
    PaintNow();
    return *w.form;
}

// A new game in the given layout, standing at the door wall (110).
Form1& AtDoorWall(Layout layout) {
    Form1& f = WindowIn(layout);
    advlib::ResetState();
    f.start_Click();
    PaintNow();
    return f;
}

// ---------------------------------------------------------------------------
// The figures.  Each is a setup and one repetition, so that Google Benchmark
// and the pairs below run the very same code.

struct Figure {
    std::string name;
    std::function<void()> setup;
    std::function<void()> once;
    std::function<void(benchmark::State&)> counters;  // optional, after a benchmark run
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

const Figure& FigureNamed(const std::string& name) {
    for (const Figure& f : Figures())
        if (f.name == name) return f;
    std::fprintf(stderr, "no figure %s\n", name.c_str());
    std::exit(2);
}

// The views a right turn and a left turn from the door wall draw, as the
// game draws them, recorded headless.
struct TurnViews {
    std::vector<Primitive> right, left;
};
TurnViews RecordTurn() {
    Recorder r;
    advlib::ResetState();
    advlib::SetPlatform(&r);
    advlib::NewGame();
    advlib::Form_KeyDown(advlib::kKeyRight, 0);
    TurnViews v;
    v.right = r.drawn;
    advlib::Form_KeyDown(advlib::kKeyLeft, 0);
    v.left = r.drawn;
    advlib::SetPlatform(nullptr);
    return v;
}

// The longest picture string of the game, by its number of primitives.
const char* LongestPicture() {
    static const char* longest = [] {
        const char* best = "";
        for (const picture::NamedPicture& p : picture::NamedPictures())
            if (picture::ReadPicture(p.text).primitives.size() > picture::ReadPicture(best).primitives.size())
                best = p.text;
        return best;
    }();
    return longest;
}

void AddKeyStep(Layout layout, const char* suffix) {
    auto right = std::make_shared<bool>(true);
    Figures().push_back({
        std::string("key_step/") + suffix,
        [layout, right] {
            AtDoorWall(layout);
            *right = true;
        },
        [right] {
            advlib::Form_KeyDown(*right ? advlib::kKeyRight : advlib::kKeyLeft, 0);
            PaintNow();
            *right = !*right;
        },
        nullptr,
    });
    auto image = std::make_shared<QImage>();
    auto views = std::make_shared<std::pair<std::vector<PixelOp>, std::vector<PixelOp>>>();
    Figures().push_back({
        std::string("floor_key_step/") + suffix,
        [layout, image, views, right] {
            Form1& f = WindowIn(layout);
            const QSize size = f.Picture1->image.Size();
            const double sw = f.Picture1->image.ScaleWidth(), sh = f.Picture1->image.ScaleHeight();
            const TurnViews t = RecordTurn();
            views->first = ToPixels(t.right, size, sw, sh);
            views->second = ToPixels(t.left, size, sw, sh);
            *image = QImage(size, QImage::Format_RGB32);
            *right = true;
        },
        [image, views, right] {
            FloorDraw(*image, *right ? views->first : views->second, true);
            *right = !*right;
        },
        nullptr,
    });
}

// A window without a screen whose picture is as big as the window's in
// the given layout.
void SameSizeAsWindow(ImagePlatform& headless, Layout layout) {
    Form1& f = WindowIn(layout);
    headless.picture.Resize(f.Picture1->image.Size());
    headless.picture.SetScale(f.Picture1->image.ScaleWidth(), f.Picture1->image.ScaleHeight());
}

void AddLongestPicture() {
    auto headless = std::make_shared<ImagePlatform>(false);
    Figures().push_back({
        "longest_picture/image",
        [headless] {
            SameSizeAsWindow(*headless, Layout::Maximised);
            headless->picture.Clear();
            advlib::SetPlatform(headless.get());
        },
        [headless] {
            // Cleared and drawn as a view is, and read back as an image.
            headless->ClearPicture();
            picture::DrawPicture(LongestPicture());
            benchmark::DoNotOptimize(headless->picture.Image().constBits());
        },
        nullptr,
    });
    Figures().push_back({
        "longest_picture/window_maximised",
        [] { AtDoorWall(Layout::Maximised); },
        [] {
            advlib::Window().ClearPicture();
            picture::DrawPicture(LongestPicture());
            PaintNow();
        },
        nullptr,
    });
    auto image = std::make_shared<QImage>();
    auto ops = std::make_shared<std::vector<PixelOp>>();
    Figures().push_back({
        "floor_longest_picture/maximised",
        [image, ops] {
            Form1& f = WindowIn(Layout::Maximised);
            Recorder r;
            advlib::SetPlatform(&r);
            picture::DrawPicture(LongestPicture());
            advlib::SetPlatform(&f);
            *ops = ToPixels(r.drawn, f.Picture1->image.Size(), f.Picture1->image.ScaleWidth(),
                            f.Picture1->image.ScaleHeight());
            *image = QImage(f.Picture1->image.Size(), QImage::Format_RGB32);
            image->fill(Qt::black);
        },
        [image, ops] { FloorDraw(*image, *ops, true); },
        nullptr,
    });
}

// The title screen, then the whole game.
void PlayWholeGame(const std::function<void()>& afterEachStep = {}) {
    for (const script::TourStep& step : script::WholeGame()) {
        script::PlayStep(step.step);
        if (afterEachStep) afterEachStep();
    }
}

void AddWholeGame() {
    auto recorder = std::make_shared<Recorder>();
    Figures().push_back({
        "whole_game/headless",
        [recorder] { advlib::SetPlatform(recorder.get()); },
        [] {
            advlib::ResetState();
            PlayWholeGame();
        },
        nullptr,
    });
    auto image = std::make_shared<ImagePlatform>(false);
    Figures().push_back({
        "whole_game/image_maximised",
        [image] {
            SameSizeAsWindow(*image, Layout::Maximised);
            advlib::SetPlatform(image.get());
        },
        [image] {
            advlib::ResetState();
            // The picture read back after every step, as a screen shows it.
            PlayWholeGame([&] { benchmark::DoNotOptimize(image->picture.Image().constBits()); });
        },
        nullptr,
    });
    for (Layout layout : {Layout::Maximised, Layout::Normal}) {
        Figures().push_back({
            std::string("whole_game/window_") + (layout == Layout::Normal ? "normal" : "maximised"),
            [layout] { WindowIn(layout); },
            [] {
                Form1& f = *TheWindow().form;
                advlib::ResetState();
                f.ClearPicture();
                for (const script::TourStep& step : script::WholeGame()) {
                    if (std::string_view(step.step) == "new")
                        f.start_Click();
                    else
                        script::PlayStep(step.step);
                    PaintNow();
                }
            },
            nullptr,
        });
    }
    auto floorImage = std::make_shared<QImage>();
    auto ops = std::make_shared<std::vector<PixelOp>>();
    Figures().push_back({
        "floor_whole_game/maximised",
        [floorImage, ops] {
            Form1& f = WindowIn(Layout::Maximised);
            Recorder r;
            r.keepClears = true;
            advlib::ResetState();
            advlib::SetPlatform(&r);
            PlayWholeGame();
            advlib::SetPlatform(&f);
            *ops = ToPixels(r.drawn, f.Picture1->image.Size(), f.Picture1->image.ScaleWidth(),
                            f.Picture1->image.ScaleHeight());
            *floorImage = QImage(f.Picture1->image.Size(), QImage::Format_RGB32);
        },
        [floorImage, ops] { FloorDraw(*floorImage, *ops, true); },
        nullptr,
    });
}

// Paint events of one key step, in a layout, as counters.
void KeyStepCounters(benchmark::State& state, Layout layout) {
    Form1& f = AtDoorWall(layout);
    PaintCounter& c = TheWindow().counter;
    c.Reset();
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
        advlib::Form_KeyDown(i % 2 == 0 ? advlib::kKeyRight : advlib::kKeyLeft, 0);
        PaintNow();
    }
    auto per = [&](double n) { return benchmark::Counter(n / steps); };
    state.counters["paints"] = per(static_cast<double>(c.All()));
    state.counters["picture"] = per(static_cast<double>(c.Of(f.Picture1)));
    state.counters["message"] = per(static_cast<double>(c.Of(f.Text1)));
    state.counters["input"] = per(static_cast<double>(c.Of(f.Text2)));
    state.counters["items"] = per(static_cast<double>(c.Of(f.Text3)));
    state.counters["window"] = per(static_cast<double>(c.Of(&f) + c.Of(f.centralWidget())));
    state.counters["px"] = per(static_cast<double>(c.pixels));
}

void RegisterFigures() {
    AddKeyStep(Layout::Normal, "normal");
    AddKeyStep(Layout::Maximised, "maximised");
    AddLongestPicture();
    AddWholeGame();
    for (Figure& f : Figures()) {
        if (f.name == "key_step/normal") f.counters = [](benchmark::State& s) { KeyStepCounters(s, Layout::Normal); };
        if (f.name == "key_step/maximised")
            f.counters = [](benchmark::State& s) { KeyStepCounters(s, Layout::Maximised); };
        if (f.name.rfind("longest_picture/", 0) == 0)
            f.counters = [](benchmark::State& s) {
                s.counters["primitives"] =
                    benchmark::Counter(static_cast<double>(picture::ReadPicture(LongestPicture()).primitives.size()));
            };
    }
    for (const Figure& f : Figures()) {
        benchmark::RegisterBenchmark(f.name.c_str(), [&f](benchmark::State& state) {
            f.setup();
            for (auto _ : state) f.once();
            if (f.counters) f.counters(state);
        })->Unit(benchmark::kMicrosecond);
    }
}

// ---------------------------------------------------------------------------
// Interleaved pairs: each ratio measured N times, the two figures taking
// turns to go first.

using Clock = std::chrono::steady_clock;

double SecondsPerRun(const Figure& f, int runs) {
    f.setup();
    f.once();
    const auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i) f.once();
    return std::chrono::duration<double>(Clock::now() - t0).count() / runs;
}

// Enough runs for about 30 ms of work.
int RunsFor(const Figure& f) {
    const double once = SecondsPerRun(f, 3);
    return std::clamp(static_cast<int>(0.03 / std::max(once, 1e-9)), 3, 100000);
}

struct Spread {
    double min, median, max;
};
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

struct Ratio {
    const char* label;
    const char* figure;
    const char* against;
    const char* goal;
};

void RunPairs(int pairs) {
    const Ratio ratios[] = {
        {"key step, normal layout / floor", "key_step/normal", "floor_key_step/normal", "goal <= 1.5 (1.3)"},
        {"key step, maximised / floor", "key_step/maximised", "floor_key_step/maximised", "goal <= 1.5 (1.3)"},
        {"longest picture, window / floor", "longest_picture/window_maximised", "floor_longest_picture/maximised", ""},
        {"longest picture, image / floor", "longest_picture/image", "floor_longest_picture/maximised", ""},
        {"whole game, window max / headless", "whole_game/window_maximised", "whole_game/headless", "goal < 3"},
        {"whole game, window max / image", "whole_game/window_maximised", "whole_game/image_maximised", ""},
        {"whole game, window normal / headless", "whole_game/window_normal", "whole_game/headless", "goal < 3"},
        {"whole game, window max / floor", "whole_game/window_maximised", "floor_whole_game/maximised", ""},
    };
    std::printf("\nRatios over %d interleaved pairs (min / median / max), and the figures' medians:\n", pairs);
    std::map<std::string, std::vector<double>> seconds;
    for (const Ratio& r : ratios) {
        const Figure& a = FigureNamed(r.figure);
        const Figure& b = FigureNamed(r.against);
        const int runsA = RunsFor(a), runsB = RunsFor(b);
        std::vector<double> values;
        for (int i = 0; i < pairs; ++i) {
            double ta, tb;
            if (i % 2 == 0) {
                ta = SecondsPerRun(a, runsA);
                tb = SecondsPerRun(b, runsB);
            } else {
                tb = SecondsPerRun(b, runsB);
                ta = SecondsPerRun(a, runsA);
            }
            values.push_back(ta / tb);
            seconds[r.figure].push_back(ta);
            seconds[r.against].push_back(tb);
        }
        const Spread s = SpreadOf(values);
        std::printf("  %-40s %6.2f / %6.2f / %6.2f   %s\n", r.label, s.min, s.median, s.max, r.goal);
    }
    for (const auto& [name, v] : seconds) {
        const Spread s = SpreadOf(v);
        std::printf("  %-40s %10.1f us%s\n", name.c_str(), s.median * 1e6,
                    name == "whole_game/headless" ? (s.median < 0.005 ? "   (under 5 ms)" : "   (OVER 5 ms)") : "");
    }
}

// Kept out of line so that a profiler can collect exactly these runs.
[[gnu::noinline]] void ProfiledRun(const Figure& f, int iterations) {
    for (int i = 0; i < iterations; ++i) f.once();
    asm volatile("" ::: "memory");
}

// The offscreen platform's one harmless warning, said at every relayout.
QtMessageHandler standardHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (standardHandler) standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(QuietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DIVUDOVUD_BENCH_SCREEN);
    int pairs = 15;
    std::string profile;
    int iterations = 50;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pairs=", 8) == 0)
            pairs = std::atoi(argv[i] + 8);
        else if (std::strncmp(argv[i], "--profile=", 10) == 0)
            profile = argv[i] + 10;
        else if (std::strncmp(argv[i], "--iterations=", 13) == 0)
            iterations = std::atoi(argv[i] + 13);
        else
            rest.push_back(argv[i]);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setFont(GameFont(9));
    RegisterFigures();
    if (!profile.empty()) {
        const Figure& f = FigureNamed(profile);
        f.setup();
        f.once();
        ProfiledRun(f, iterations);
        return 0;
    }
    int benchArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (pairs > 0) RunPairs(pairs);
    return 0;
}
