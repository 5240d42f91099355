// What the game's drawing costs, each figure beside its floors, the least
// the toolkit needs for the same device pixels: the floor clears an image
// of the picture's device size and draws the same lines with one painter,
// one call a line; the tight floor draws them the game's own way (level
// and upright lines as filled rectangles, the rest in one drawLines call).
// Runs on Qt's offscreen platform, on the screen its configuration file
// names (1920 x 1080 unless told), in one process:
//   divudovud_bench [benchmark options] [--pairs=N] [--keys]
//       Google Benchmark figures, then N interleaved pairs of each ratio
//       (min / median / max), then the kept drawing after repeats of an
//       overlay command.  --keys: the key steps alone.
//   divudovud_bench --profile=NAME [--iterations=N]
//       runs one figure N times inside ProfiledRun() and nothing else
//       timed, for valgrind --tool=callgrind --toggle-collect=*ProfiledRun*
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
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

#include "drawing/game_font.h"
#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "script/tour.h"
#include "support/boxes.h"
#include "support/fake_window.h"
#include "ui/form1.h"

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

// The device pixels of a picture area, and the width of its lines.
struct Device {
    QSize size;
    int pen = 1;
    double scaleW = 7500, scaleH = 5000;
};

std::vector<PixelOp> ToPixels(const std::vector<Primitive>& drawn, const Device& device) {
    const QSize size = device.size;
    const double scaleW = device.scaleW, scaleH = device.scaleH;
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

// Clears the image (when told to) and draws the ops with one painter, a
// line of `penWidth` device pixels as that many one-pixel lines side by
// side, one call each.
void FloorDraw(QImage& image, const std::vector<PixelOp>& ops, bool clearFirst, int penWidth) {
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
        const bool flat = std::abs(op.q.x() - op.p.x()) >= std::abs(op.q.y() - op.p.y());
        const QPoint across = flat ? QPoint(0, 1) : QPoint(1, 0);
        for (int k = 0; k < penWidth; ++k) {
            if (op.kind == 'L')
                p.drawLine(op.p + k * across, op.q + k * across);
            else
                for (int j = 0; j < penWidth; ++j) p.drawEllipse(op.p + QPoint(k, j), op.radius, op.radius);
        }
    }
}

// The same pixels the game's own way: level and upright lines as the
// rectangles they cover, the other lines of one colour in one call.
void TightFloorDraw(QImage& image, const std::vector<PixelOp>& ops, int penWidth) {
    image.fill(Qt::black);
    QPainter p(&image);
    QPen pen(Qt::white);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    std::vector<QLine> lines;
    QRgb current = 0xFFFFFFFFu;
    auto flush = [&] {
        if (!lines.empty()) p.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    };
    for (const PixelOp& op : ops) {
        if (op.kind == 'X') {
            flush();
            p.fillRect(image.rect(), Qt::black);
            continue;
        }
        if (op.colour != current) {
            flush();
            current = op.colour;
            pen.setColor(QColor::fromRgb(current));
            p.setPen(pen);
        }
        if (op.kind == 'L' && (op.p.x() == op.q.x() || op.p.y() == op.q.y())) {
            const QRect covered = QRect(QPoint(std::min(op.p.x(), op.q.x()), std::min(op.p.y(), op.q.y())),
                                        QPoint(std::max(op.p.x(), op.q.x()), std::max(op.p.y(), op.q.y())))
                                      .adjusted(0, 0, penWidth - 1, penWidth - 1);
            p.fillRect(covered, QColor::fromRgb(current));
            continue;
        }
        const bool flat = std::abs(op.q.x() - op.p.x()) >= std::abs(op.q.y() - op.p.y());
        const QPoint across = flat ? QPoint(0, 1) : QPoint(1, 0);
        if (op.kind == 'L') {
            for (int k = 0; k < penWidth; ++k) lines.emplace_back(op.p + k * across, op.q + k * across);
            continue;
        }
        flush();
        for (int k = 0; k < penWidth; ++k)
            for (int j = 0; j < penWidth; ++j) p.drawEllipse(op.p + QPoint(k, j), op.radius, op.radius);
    }
    flush();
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

// The four walls of the dining-kitchen, one right turn after another from
// the door wall (the entrance wall among them, the game's longest picture
// string), as the game draws them, recorded headless.
std::vector<std::vector<Primitive>> RecordWalls() {
    Recorder r;
    advlib::ResetState();
    advlib::SetPlatform(&r);
    advlib::NewGame();
    std::vector<std::vector<Primitive>> walls;
    for (int i = 0; i < 4; ++i) {
        advlib::Form_KeyDown(advlib::kKeyRight, 0);
        walls.push_back(r.drawn);
    }
    advlib::SetPlatform(nullptr);
    return walls;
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

// The device pixels of the window's picture area.
Device DeviceOf(const Form1& f) {
    const KeptPicture& image = f.Picture1->image;
    const double ratio = image.DevicePixelRatio();
    return {QSize(std::max(1, static_cast<int>(std::lround(image.Size().width() * ratio))),
                  std::max(1, static_cast<int>(std::lround(image.Size().height() * ratio)))),
            image.PenWidth(), image.ScaleWidth(), image.ScaleHeight()};
}

// A key pressed and let go as the player does, through the application's
// event delivery to the widget with the focus.
void PressKey(Form1& f, int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void AddKeyStep(Layout layout, const char* suffix) {
    Figures().push_back({
        std::string("key_step/") + suffix,
        [layout] { AtDoorWall(layout); },
        [] {
            // Round the room, a wall a step.
            PressKey(*TheWindow().form, Qt::Key_Right);
            PaintNow();
        },
        nullptr,
    });
    auto image = std::make_shared<QImage>();
    auto walls = std::make_shared<std::vector<std::vector<PixelOp>>>();
    auto next = std::make_shared<std::size_t>(0);
    auto pen = std::make_shared<int>(1);
    auto setup = [layout, image, walls, next, pen] {
        const Device device = DeviceOf(WindowIn(layout));
        walls->clear();
        for (const auto& wall : RecordWalls()) walls->push_back(ToPixels(wall, device));
        *image = QImage(device.size, QImage::Format_RGB32);
        *pen = device.pen;
        *next = 0;
    };
    Figures().push_back({
        std::string("floor_key_step/") + suffix,
        setup,
        [image, walls, next, pen] {
            FloorDraw(*image, (*walls)[*next], true, *pen);
            *next = (*next + 1) % walls->size();
        },
        nullptr,
    });
    Figures().push_back({
        std::string("tight_floor_key_step/") + suffix,
        setup,
        [image, walls, next, pen] {
            TightFloorDraw(*image, (*walls)[*next], *pen);
            *next = (*next + 1) % walls->size();
        },
        nullptr,
    });
}

// A window without a screen whose picture is as big as the window's in
// the given layout.
void SameSizeAsWindow(ImagePlatform& headless, Layout layout) {
    Form1& f = WindowIn(layout);
    headless.picture.SetDevicePixelRatio(f.Picture1->image.DevicePixelRatio());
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
            *ops = ToPixels(r.drawn, DeviceOf(f));
            *image = QImage(DeviceOf(f).size, QImage::Format_RGB32);
            image->fill(Qt::black);
        },
        [image, ops] { FloorDraw(*image, *ops, true, TheWindow().form->Picture1->image.PenWidth()); },
        nullptr,
    });
    Figures().push_back({
        "tight_floor_longest_picture/maximised",
        FigureNamed("floor_longest_picture/maximised").setup,
        [image, ops] { TightFloorDraw(*image, *ops, TheWindow().form->Picture1->image.PenWidth()); },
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
    for (Layout layout : {Layout::Maximised, Layout::Normal}) {
        auto image = std::make_shared<ImagePlatform>(layout == Layout::Normal);
        Figures().push_back({
            std::string("whole_game/image_") + (layout == Layout::Normal ? "normal" : "maximised"),
            [image, layout] {
                SameSizeAsWindow(*image, layout);
                advlib::SetPlatform(image.get());
            },
            [image] {
                advlib::ResetState();
                // The picture read back after every step, as a screen shows it.
                PlayWholeGame([&] { benchmark::DoNotOptimize(image->picture.Image().constBits()); });
            },
            nullptr,
        });
    }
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
            *ops = ToPixels(r.drawn, DeviceOf(f));
            *floorImage = QImage(DeviceOf(f).size, QImage::Format_RGB32);
        },
        [floorImage, ops] { FloorDraw(*floorImage, *ops, true, TheWindow().form->Picture1->image.PenWidth()); },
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
        PressKey(f, Qt::Key_Right);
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
    const char* tight;  // the tight floor, or none
    const char* goal;
};

void RunPairs(int pairs, bool keysOnly) {
    const Ratio keys[] = {
        {"key step, normal layout", "key_step/normal", "floor_key_step/normal", "tight_floor_key_step/normal",
         "goal <= 1.3 (1.1), tight <= 1.5 (1.25)"},
        {"key step, maximised", "key_step/maximised", "floor_key_step/maximised", "tight_floor_key_step/maximised",
         "goal <= 1.3 (1.1), tight <= 1.5 (1.25)"},
    };
    const Ratio rest[] = {
        {"longest picture, window", "longest_picture/window_maximised", "floor_longest_picture/maximised",
         "tight_floor_longest_picture/maximised", ""},
        {"longest picture, image", "longest_picture/image", "floor_longest_picture/maximised",
         "tight_floor_longest_picture/maximised", ""},
        {"whole game, window max / image", "whole_game/window_maximised", "whole_game/image_maximised", nullptr, ""},
        {"whole game, window normal / image", "whole_game/window_normal", "whole_game/image_normal", nullptr, ""},
        {"whole game, window max", "whole_game/window_maximised", "floor_whole_game/maximised", nullptr, ""},
    };
    std::vector<Ratio> ratios(std::begin(keys), std::end(keys));
    if (!keysOnly) ratios.insert(ratios.end(), std::begin(rest), std::end(rest));
    std::printf(
        "\nRatios over %d interleaved pairs (min / median / max), against the floor or what is named, and "
        "against the tight floor; then the figures' medians:\n",
        pairs);
    std::map<std::string, std::vector<double>> seconds;
    auto show = [](const std::vector<double>& v) {
        const Spread s = SpreadOf(v);
        std::printf("%5.2f / %5.2f / %5.2f", s.min, s.median, s.max);
    };
    for (const Ratio& r : ratios) {
        std::vector<const Figure*> figures = {&FigureNamed(r.figure), &FigureNamed(r.against)};
        if (r.tight) figures.push_back(&FigureNamed(r.tight));
        std::vector<int> runs;
        for (const Figure* f : figures) runs.push_back(RunsFor(*f));
        std::vector<double> toFloor, toTight;
        for (int i = 0; i < pairs; ++i) {
            // Each figure takes its turn to go first.
            std::vector<double> t(figures.size());
            for (std::size_t k = 0; k < figures.size(); ++k) {
                const std::size_t j = (k + static_cast<std::size_t>(i)) % figures.size();
                t[j] = SecondsPerRun(*figures[j], runs[j]);
            }
            toFloor.push_back(t[0] / t[1]);
            if (r.tight) toTight.push_back(t[0] / t[2]);
            for (std::size_t j = 0; j < figures.size(); ++j) seconds[figures[j]->name].push_back(t[j]);
        }
        std::printf("  %-34s ", r.label);
        show(toFloor);
        if (r.tight) {
            std::printf("   tight ");
            show(toTight);
        } else {
            std::printf("%27s", "");
        }
        std::printf("   %s\n", r.goal);
    }
    for (const auto& [name, v] : seconds) {
        const Spread s = SpreadOf(v);
        std::printf("  %-40s %10.1f us%s\n", name.c_str(), s.median * 1e6,
                    name == "whole_game/headless" ? (s.median < 0.005 ? "   (under 5 ms)" : "   (OVER 5 ms)") : "");
    }
}

// The median of a few timed runs of what, in microseconds.
double MedianMicroseconds(const std::function<void()>& what, int runs) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        what();
        v.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1e6);
    }
    return SpreadOf(v).median;
}

// "open door" entered again and again at the open door, each through the
// Enter key: what the picture keeps, what a repaint of the whole picture
// and one more Enter then cost.
void RunRepeats() {
    std::printf("\n\"open door\" entered again at the open door (maximised):\n");
    std::printf("  %8s %12s %18s %14s\n", "repeats", "kept steps", "whole repaint us", "an Enter us");
    Form1& f = AtDoorWall(Layout::Maximised);
    auto enter = [&f] {
        f.SetInputText("open door");
        PressKey(f, Qt::Key_Return);
        PaintNow();
    };
    int entered = 0;
    for (int upTo : {1, 10, 100, 1000}) {
        for (; entered < upTo; ++entered) enter();
        const double repaint = MedianMicroseconds(
            [&f] {
                f.Picture1->update();
                PaintNow();
            },
            15);
        const std::size_t kept = f.Picture1->image.Kept();
        const double step = MedianMicroseconds(enter, 5);
        entered += 5;
        std::printf("  %8d %12zu %18.1f %14.1f\n", upTo, kept, repaint, step);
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
    bool keysOnly = false;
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
        else if (std::strcmp(argv[i], "--keys") == 0)
            keysOnly = true;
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
        // Twice round the room first: what happens once (a message line
        // keeping the picture of a message seen again) stays out of the
        // profile.
        for (int i = 0; i < 8; ++i) f.once();
        ProfiledRun(f, iterations);
        return 0;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpr = screen->devicePixelRatio();
    std::printf("Screen %d x %d device pixels at scale %g\n", qRound(screen->size().width() * dpr),
                qRound(screen->size().height() * dpr), dpr);
    std::fflush(stdout);
    if (keysOnly) rest.push_back(const_cast<char*>("--benchmark_filter=key_step"));
    int benchArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (pairs > 0) RunPairs(pairs, keysOnly);
    if (!keysOnly) RunRepeats();
    return 0;
}
