// The picture area's kept drawing: drawn again at any size, scale and
// device pixel ratio exactly as if drawn there from the start, crisp and
// evenly wide lines on HiDPI screens, and erasures that leave no stray
// device pixel.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "quoted_pictures.h"
#include "script/dining_kitchen_pictures.h"
#include "script/home_page.h"
#include "script/strongbox_pictures.h"
#include "script/title_pictures.h"
#include "script/tour.h"
#include "script/western_room_pictures.h"
#include "support/lit_pixels.h"

namespace {

struct Surface {
    QSize size;
    double ratio;
    double scaleHeight;
};
void PrintTo(const Surface& s, std::ostream* os) {
    *os << s.size.width() << "x" << s.size.height() << "@" << s.ratio << " /" << s.scaleHeight;
}

const std::vector<Surface> kSurfaces = {
    {kNormalPicturePixels, 1, 4956},   {kMaximisedPicturePixels, 1, 5000},   {kNormalPicturePixels, 1.25, 4956},
    {kNormalPicturePixels, 1.5, 4956}, {kMaximisedPicturePixels, 1.5, 5000}, {kNormalPicturePixels, 2, 4956},
    {QSize(1016, 673), 2, 5000},       {QSize(1524, 1009), 1, 5000},
};

// A picture drawn on a fresh image of the given surface.
QImage DrawFresh(const std::vector<std::string>& pictures, const Surface& s) {
    ImagePlatform window(true, s.ratio);
    window.picture.Resize(s.size);
    window.picture.SetScale(7500, s.scaleHeight);
    advlib::SetPlatform(&window);
    for (const auto& p : pictures) picture::DrawPicture(p);
    advlib::SetPlatform(nullptr);
    return window.picture.Image();
}

const std::vector<std::string> kScene = {pictures::DoorWall, quoted::kDoorHandleErase, pictures::DoorOpening};

class KeptDrawing : public ::testing::TestWithParam<Surface> {};

// Drawn on one surface, then moved to another: the same pixels as drawn
// there from the start, and nothing of the old size left.
TEST_P(KeptDrawing, MovedToAnotherSurfaceIsDrawnAsIfThereFromTheStart) {
    const Surface to = GetParam();
    for (const Surface& from : kSurfaces) {
        SCOPED_TRACE(::testing::PrintToString(from));
        ImagePlatform window(true, from.ratio);
        window.picture.Resize(from.size);
        window.picture.SetScale(7500, from.scaleHeight);
        advlib::SetPlatform(&window);
        for (const auto& p : kScene) picture::DrawPicture(p);
        advlib::SetPlatform(nullptr);
        window.picture.SetDevicePixelRatio(to.ratio);
        window.picture.Resize(to.size);
        window.picture.SetScale(7500, to.scaleHeight);
        EXPECT_TRUE(window.picture.Image() == DrawFresh(kScene, to));
    }
}

// The title lettering and the ending's printed lines are kept as well.
TEST_P(KeptDrawing, TitleAndPrintedTextAreKept) {
    const Surface to = GetParam();
    ImagePlatform moved(false, 1);
    ImagePlatform fresh(true, to.ratio);
    fresh.picture.Resize(to.size);
    fresh.picture.SetScale(7500, to.scaleHeight);
    for (ImagePlatform* w : {&moved, &fresh}) {
        advlib::SetPlatform(w);
        pictures::DrawTitle();
        w->SetPictureFontSize(12);
        w->SetPrintPosition(200, 3800);
        w->PrintText("※下記のホームページから、次作品等もダウンロードできます。");
        advlib::SetPlatform(nullptr);
    }
    moved.picture.SetDevicePixelRatio(to.ratio);
    moved.picture.Resize(to.size);
    moved.picture.SetScale(7500, to.scaleHeight);
    EXPECT_GT(images::LitCount(fresh.picture.Image()), 0);
    EXPECT_TRUE(moved.picture.Image() == fresh.picture.Image());
}

INSTANTIATE_TEST_SUITE_P(Surfaces, KeptDrawing, ::testing::ValuesIn(kSurfaces));

// What a scene draws again over itself (a relayout runs it once more) is
// kept once; clearing forgets everything; something new is kept.
TEST(KeptDrawing, RepeatsAreNotKeptTwice) {
    ImagePlatform window(true);
    advlib::SetPlatform(&window);
    for (const auto& p : kScene) picture::DrawPicture(p);
    const std::size_t kept = window.picture.Kept();
    ASSERT_GT(kept, 0u);
    for (int i = 0; i < 1000; ++i) {
        window.picture.BeginRepeat();
        picture::DrawPicture(pictures::DoorOpening);
        window.picture.EndRepeat();
    }
    EXPECT_EQ(window.picture.Kept(), kept) << "an overlay drawn again";
    for (int i = 0; i < 1000; ++i) {
        window.picture.BeginRepeat();
        window.ClearPicture();
        for (const auto& p : kScene) picture::DrawPicture(p);
        window.picture.EndRepeat();
    }
    EXPECT_EQ(window.picture.Kept(), kept) << "a whole view drawn again";
    window.picture.BeginRepeat();
    picture::DrawPicture(quoted::kStrongbox);
    window.picture.EndRepeat();
    EXPECT_GT(window.picture.Kept(), kept) << "new drawing is kept";
    window.ClearPicture();
    EXPECT_EQ(window.picture.Kept(), 0u);
    EXPECT_EQ(images::LitCount(window.picture.Image()), 0);
    advlib::SetPlatform(nullptr);
}

// The image looked at while a scene is drawn again (a tool or test asks for
// it in the middle of a relayout) still shows what is drawn after it.
TEST(KeptDrawing, ImageMadeDuringARepeatShowsWhatIsDrawnAfterIt) {
    const Surface s{kNormalPicturePixels, 1, 4956};
    ImagePlatform window(true, s.ratio);
    window.picture.Resize(s.size);
    window.picture.SetScale(7500, s.scaleHeight);
    advlib::SetPlatform(&window);
    for (const auto& p : kScene) picture::DrawPicture(p);
    window.picture.BeginRepeat();
    picture::DrawPicture(pictures::DoorOpening);
    (void)window.picture.Image();
    window.picture.EndRepeat();
    picture::DrawPicture(quoted::kStrongbox);
    advlib::SetPlatform(nullptr);
    std::vector<std::string> all = kScene;
    all.push_back(quoted::kStrongbox);
    EXPECT_TRUE(window.picture.Image() == DrawFresh(all, s));
}

// What a scene step draws again over what it drew before (a command whose
// row stays, entered again and again) is kept once, whether the step
// repeats alone or takes turns with another, and the picture stays the same.
// A printed line drawn again by a relayout, with the image looked at in
// between: once the repeat is over the image shows the line once (drawn
// twice, its smoothed edges come out brighter).
TEST(KeptDrawing, TextPrintedAgainInARepeatIsShownOnce) {
    auto printed = [](KeptPicture& picture) {
        picture.Resize(kNormalPicturePixels);
        picture.SetPrintPosition(500, 2000);
        picture.Print(QStringLiteral("※下記のホームページから"));
    };
    KeptPicture once;
    printed(once);
    KeptPicture again;
    printed(again);
    again.BeginRepeat();
    again.SetPrintPosition(500, 2000);
    again.Print(QStringLiteral("※下記のホームページから"));
    (void)again.Image();
    again.EndRepeat();
    EXPECT_EQ(again.Kept(), once.Kept());
    EXPECT_TRUE(again.Image() == once.Image());
    // Printed twice and kept twice, the line does come out otherwise.
    KeptPicture twice;
    printed(twice);
    twice.SetPrintPosition(500, 2000);
    twice.Print(QStringLiteral("※下記のホームページから"));
    EXPECT_FALSE(twice.Image() == once.Image());
}

// Printed text changes no device pixel outside the rectangle the picture
// hands the window to repaint, printed once or again over itself (its
// smoothed edges grow brighter), at every pixel ratio and wherever the line
// starts against the logical pixels.  Some glyphs (the slash and the "h" of
// an address, at 21 device pixels a line) rise above the font's ascent.
TEST(KeptDrawing, PrintedTextChangesOnlyWhatItMarks) {
    const QString lines[] = {QString::fromUtf8(script::kHomePage), QStringLiteral("※下記のホームページから")};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        for (const double points : {9.0, 12.0}) {
            SCOPED_TRACE(::testing::Message() << "at " << ratio << ", " << points << " points");
            int outside = 0, brighter = 0;
            for (const QString& line : lines) {
                for (int y = 100; y < 1600; y += 37) {
                    KeptPicture picture;
                    picture.SetDevicePixelRatio(ratio);
                    picture.Resize(QSize(96, 64));
                    picture.SetFontSize(points);
                    (void)picture.TakeChanged();
                    for (int time = 0; time < 2; ++time) {
                        const QImage before = picture.Image();
                        picture.SetPrintPosition(300 + y % 200, y);
                        picture.Print(line);
                        const QImage after = picture.Image();
                        const QRect changed = picture.TakeChanged();
                        for (int py = 0; py < after.height(); ++py)
                            for (int px = 0; px < after.width(); ++px) {
                                if (before.pixel(px, py) == after.pixel(px, py)) continue;
                                brighter += time;
                                const QPoint logical(static_cast<int>(std::floor(px / ratio)),
                                                     static_cast<int>(std::floor(py / ratio)));
                                outside += !changed.contains(logical);
                            }
                    }
                }
            }
            EXPECT_GT(brighter, 0) << "printed again, the edges show brighter";
            EXPECT_EQ(outside, 0) << "device pixels changed outside the repaint";
        }
    }
}

TEST(KeptDrawing, ScenesDrawnAgainAndAgainStayBounded) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> turns;  // the pictures each step draws, in turn
    };
    const std::vector<Case> cases = {
        {"the door opened again", {{quoted::kDoorHandleErase, pictures::DoorOpening}}},
        {"two overlays in turn", {{pictures::DoorOpening}, {quoted::kStrongbox}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImagePlatform window(true);
        advlib::SetPlatform(&window);
        picture::DrawPicture(pictures::DoorWall);
        auto step = [&](int i) {
            for (const auto& p : c.turns[static_cast<std::size_t>(i) % c.turns.size()]) picture::DrawPicture(p);
        };
        const int once = static_cast<int>(c.turns.size());
        for (int i = 0; i < once; ++i) step(i);
        const std::size_t kept = window.picture.Kept();
        const QImage shown = window.picture.Image();
        for (int i = once; i < 1000 * once; ++i) step(i);
        EXPECT_EQ(window.picture.Kept(), kept);
        EXPECT_TRUE(window.picture.Image() == shown);
        // Drawn anew from what is kept, too.
        window.picture.SetDevicePixelRatio(2);
        window.picture.SetDevicePixelRatio(1);
        EXPECT_TRUE(window.picture.Image() == shown);
        advlib::SetPlatform(nullptr);
    }
}

// A repaint of part of the picture draws there the very pixels of the
// whole picture, though it leaves out the steps that do not reach it.
TEST_P(KeptDrawing, APartOfThePictureRepaintsAsTheWhole) {
    const Surface s = GetParam();
    ImagePlatform window(true, s.ratio);
    window.picture.Resize(s.size);
    window.picture.SetScale(7500, s.scaleHeight);
    advlib::SetPlatform(&window);
    for (const auto& p : kScene) picture::DrawPicture(p);
    picture::DrawPicture(quoted::kStrongbox);
    advlib::SetPlatform(nullptr);
    const QImage whole = window.picture.Image();
    const int w = s.size.width(), h = s.size.height();
    const QRect parts[] = {
        {0, 0, w, h},                  // all of it
        {w / 3, h / 3, w / 5, h / 7},  // inside
        {0, h / 2, w, 3},              // a thin band across every upright line
        {w - 9, 0, 9, h},              // the right edge
        {w / 4, 0, 2, 2},              // a corner of a pixel or two
        {w / 2 - 7, h / 2 - 7, 15, 15},
    };
    for (const QRect& part : parts) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{part.x(), part.y(), part.width(), part.height()}));
        QImage canvas(whole.size(), QImage::Format_RGB32);
        canvas.setDevicePixelRatio(s.ratio);
        canvas.fill(Qt::red);
        {
            QPainter p(&canvas);
            p.setClipRect(part);
            window.picture.PaintOn(p, QPoint(0, 0), part);
        }
        // The device pixels wholly inside the part.
        const int x0 = static_cast<int>(std::ceil(part.left() * s.ratio));
        const int y0 = static_cast<int>(std::ceil(part.top() * s.ratio));
        const int x1 = static_cast<int>(std::floor((part.right() + 1) * s.ratio));
        const int y1 = static_cast<int>(std::floor((part.bottom() + 1) * s.ratio));
        int wrong = 0;
        for (int y = y0; y < y1 && y < whole.height(); ++y)
            for (int x = x0; x < x1 && x < whole.width(); ++x) wrong += canvas.pixel(x, y) != whole.pixel(x, y);
        EXPECT_LT(x0, x1);
        EXPECT_EQ(wrong, 0);
    }
}

// The whole game as the window shows it: after each step only the changes
// taken are repainted, onto what the surface showed before (on a large
// picture only their squares are filled afresh).  The surface is the
// fresh picture after every step.
TEST_P(KeptDrawing, AWholeGameRepaintedChangeByChangeShowsTheFreshPicture) {
    const Surface s = GetParam();
    ImagePlatform window(true, s.ratio);
    window.picture.Resize(s.size);
    window.picture.SetScale(7500, s.scaleHeight);
    QImage shown(window.picture.Image().size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(s.ratio);
    shown.fill(Qt::red);
    // Shown anew at first, as a window is.
    {
        QPainter p(&shown);
        window.picture.PaintOn(p, QPoint(0, 0));
    }
    advlib::SetPlatform(&window);
    advlib::ResetState();
    int steps = 0;
    for (const script::TourStep& step : script::WholeGame()) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE(script::PlayStep(step.step));
        const QRect changed = window.picture.TakeChanged();
        if (!changed.isEmpty()) {
            QPainter p(&shown);
            p.setClipRect(changed);
            window.picture.PaintOn(p, QPoint(0, 0), changed, true);
        }
        window.picture.ChangesPainted();
        ASSERT_TRUE(shown == window.picture.Image()) << "after step " << steps;
        ++steps;
    }
    advlib::SetPlatform(nullptr);
}

// The whole game's "open door" entered at the open door, through the
// command line: the kept drawing stays where one Enter left it.
TEST(KeptDrawing, ACommandEnteredAThousandTimesKeepsItsDrawingOnce) {
    ImagePlatform window(true);
    advlib::SetPlatform(&window);
    advlib::ResetState();
    advlib::NewGame();
    auto enter = [&](const char* command) {
        window.input = command;
        advlib::Form_KeyDown(advlib::kKeyEnter, 0);
    };
    enter("open door");
    ASSERT_EQ(advlib::SceneNo, 111);
    const std::size_t kept = window.picture.Kept();
    const QImage shown = window.picture.Image();
    for (int i = 0; i < 999; ++i) enter("open door");
    EXPECT_EQ(window.picture.Kept(), kept);
    EXPECT_TRUE(window.picture.Image() == shown);
    advlib::SetPlatform(nullptr);
}

struct Ratio {
    double ratio;
    int width;  // device pixels a line
};
void PrintTo(const Ratio& r, std::ostream* os) { *os << r.ratio; }

class DeviceResolution : public ::testing::TestWithParam<Ratio> {};

// Every line has the same width in device pixels, a whole number that
// keeps the look of one logical pixel.
TEST_P(DeviceResolution, EveryLineIsEquallyWide) {
    const Ratio r = GetParam();
    const Surface s{kNormalPicturePixels, r.ratio, 4956};
    ImagePlatform probe(true, r.ratio);
    EXPECT_EQ(probe.picture.PenWidth(), r.width);
    // Horizontal, vertical, and the four edges of a box.
    const QImage h = DrawFresh({"1L100100600100 "}, s);
    const QImage v = DrawFresh({"1L100100100400 "}, s);
    const QImage b = DrawFresh({"1B100100600400 "}, s);
    EXPECT_EQ(h.size(), kNormalPicturePixels * r.ratio);
    auto columnRun = [](const QImage& im, int x) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y) n += (im.pixel(x, y) & 0xFFFFFF) != 0;
        return n;
    };
    auto rowRun = [](const QImage& im, int y) {
        int n = 0;
        for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFF) != 0;
        return n;
    };
    const int midX = h.width() / 3, midY = v.height() / 2;
    EXPECT_EQ(columnRun(h, midX), r.width) << "horizontal line";
    EXPECT_EQ(rowRun(v, midY), r.width) << "vertical line";
    EXPECT_EQ(columnRun(b, midX), 2 * r.width) << "top and bottom edges";
    EXPECT_EQ(rowRun(b, midY), 2 * r.width) << "left and right edges";
    // A slanting line: the same run in every column it crosses.
    const QImage d = DrawFresh({"1L100100600300 "}, s);
    const int from = probe.picture.PixelX(1000) + 2 * r.width, to = probe.picture.PixelX(6000) - 2 * r.width;
    const int first = columnRun(d, from);
    EXPECT_GE(first, r.width);
    for (int x = from; x <= to; ++x) ASSERT_EQ(columnRun(d, x), first) << "column " << x;
}

struct Erasure {
    const char* name;
    std::vector<std::string> below;
    std::string detail;  // drawn over what is below; empty where it is part of it
    std::string erase;
};

// A picture string without the primitives of an erase string.
std::string Without(std::string picture, const std::string& erase) {
    for (std::size_t p = 1; p < erase.size();) {
        const std::size_t n = erase[p] == 'C' ? 11 : 14;
        const std::string primitive = erase.substr(p, n);
        for (std::size_t at; (at = picture.find(primitive)) != std::string::npos;) picture.erase(at, primitive.size());
        p += n;
    }
    return picture;
}

const std::vector<Erasure> kErasures = {
    {"DoorHandle", {pictures::DoorWall}, "", quoted::kDoorHandleErase},
    {"SinkHandle", {pictures::KitchenWall}, quoted::kSinkHandle, quoted::kSinkHandleErase},
    {"Knife", {pictures::KitchenWall, quoted::kSinkDoorOnFloor}, quoted::kKnife, quoted::kKnifeErase},
    {"RedKey", {quoted::kDeskCloseUp}, quoted::kRedKey, quoted::kRedKeyErase},
    {"YellowKey", {pictures::ClosetWall, pictures::OpenCloset}, quoted::kYellowKey, quoted::kYellowKeyErase},
    {"BlueKey", {pictures::KitchenWall, pictures::OpenIcebox}, quoted::kBlueKey, quoted::kBlueKeyErase},
    {"ClosetHandle", {pictures::ClosetWall}, "", quoted::kClosetHandleErase},
    {"WestDoorHandle", {pictures::DoorWallWest}, "", quoted::kWestDoorHandleErase},
};

// Drawn and erased at device resolution: no device pixel of the detail is
// left lit that the picture without it does not light too.
TEST_P(DeviceResolution, ErasuresLeaveNoStrayDevicePixel) {
    const Ratio r = GetParam();
    for (const bool normal : {true, false}) {
        const Surface s{normal ? kNormalPicturePixels : kMaximisedPicturePixels, r.ratio, normal ? 4956.0 : 5000.0};
        for (const Erasure& e : kErasures) {
            SCOPED_TRACE(std::string(e.name) + (normal ? " normal" : " maximised"));
            std::vector<std::string> drawn = e.below, bare;
            if (!e.detail.empty()) drawn.push_back(e.detail);
            for (const auto& p : e.below) bare.push_back(Without(p, e.erase));
            const QImage without = DrawFresh(bare, s);
            ASSERT_GT(images::Removed(DrawFresh(drawn, s), without), 0) << "the detail shows";
            drawn.push_back(e.erase);
            EXPECT_EQ(images::Removed(DrawFresh(drawn, s), without), 0);
            // On its own, a detail erased leaves nothing at all.
            std::string alone = e.erase;
            alone[0] = '1';
            EXPECT_EQ(images::LitCount(DrawFresh({alone, e.erase}, s)), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceResolution,
                         ::testing::Values(Ratio{1, 1}, Ratio{1.25, 1}, Ratio{1.5, 2}, Ratio{2, 2}));

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
