// Where the two layouts put the controls, for any screen width.
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTpp = 15;  // twips a pixel at 96 dpi

// Every control at the same place, of the same size and font size.
void ExpectSameControls(const layout::Controls& a, const layout::Controls& b) {
    for (auto [x, y] : {std::pair{a.picture, b.picture},
                        {a.message, b.message},
                        {a.input, b.input},
                        {a.items, b.items},
                        {a.label, b.label}}) {
        EXPECT_EQ(x.left, y.left);
        EXPECT_EQ(x.top, y.top);
        EXPECT_EQ(x.width, y.width);
        EXPECT_EQ(x.height, y.height);
        EXPECT_EQ(x.fontSize, y.fontSize);
    }
}

struct MaxCase {
    double outerWidth;
    double clientWidth;
    int font;  // 0: nothing is relaid
};
void PrintTo(const MaxCase& c, std::ostream* os) { *os << "W=" << c.outerWidth; }

class MaximisedLayout : public ::testing::TestWithParam<MaxCase> {};

TEST_P(MaximisedLayout, FollowsTheWidthRules) {
    const auto [W, C, F] = GetParam();
    EXPECT_EQ(layout::MaximisedFontSize(W), F);
    const layout::Controls before = layout::Designed();
    const layout::Controls c = layout::Maximised(before, W, C, kTpp);
    if (F == 0) {
        EXPECT_EQ(c.picture.width, before.picture.width);
        EXPECT_EQ(c.picture.height, before.picture.height);
        EXPECT_EQ(c.scaleHeight, 4956);
        EXPECT_EQ(c.message.fontSize, 9);
        EXPECT_EQ(c.items.left, before.items.left);
        EXPECT_EQ(c.label.fontSize, 12);
        return;
    }
    auto px = [](double twips) { return std::round(twips / kTpp) * kTpp; };
    EXPECT_EQ(c.picture.width, px(C - 2000));
    EXPECT_EQ(c.picture.height, px(c.picture.width * 5172 / 7812.0));
    EXPECT_EQ(c.scaleWidth, 7500);
    EXPECT_EQ(c.scaleHeight, 5000);
    EXPECT_EQ(c.message.top, px(c.picture.height + 200));
    EXPECT_EQ(c.message.height, px(F * 350 / 9.0));
    EXPECT_EQ(c.message.width, c.picture.width);
    EXPECT_EQ(c.message.fontSize, F);
    EXPECT_EQ(c.input.top, px(c.message.top + c.message.height + 100));
    EXPECT_EQ(c.input.height, c.message.height);
    EXPECT_EQ(c.input.width, c.picture.width);
    EXPECT_EQ(c.input.fontSize, F);
    EXPECT_EQ(c.items.left, px(c.picture.width + 200));
    EXPECT_EQ(c.items.width, px(F * 1000 / 9.0));
    EXPECT_EQ(c.items.height, px(c.picture.height - 360));
    EXPECT_EQ(c.items.fontSize, F - 1);
    EXPECT_EQ(c.label.left, px(c.picture.width + 600));
    EXPECT_EQ(c.label.height, px(252));
    EXPECT_EQ(c.label.width, px(612));
    EXPECT_EQ(c.label.fontSize, 15);
    // Never moved: the lefts and tops the layouts leave alone.
    EXPECT_EQ(c.picture.left, 120);
    EXPECT_EQ(c.picture.top, 120);
    EXPECT_EQ(c.message.left, 120);
    EXPECT_EQ(c.input.left, 120);
    EXPECT_EQ(c.items.top, 480);
    EXPECT_EQ(c.label.top, 120);
}

INSTANTIATE_TEST_SUITE_P(Widths, MaximisedLayout,
                         ::testing::Values(MaxCase{19200, 19200, 15},  // 1280 px
                                           MaxCase{15015, 15015, 15},  // just above 15000
                                           MaxCase{15000, 15000, 11},  // exactly 15000
                                           MaxCase{13500, 13470, 11},  // 900 px with a border
                                           MaxCase{12015, 12000, 11},  // just above 12000
                                           MaxCase{12000, 12000, 0},   // exactly 12000
                                           MaxCase{9000, 9000, 0}));   // 600 px

TEST(MaximisedLayout, MeasuredValuesAtTheUsualScreen) {
    // 1280 pixels: the text lines are 583.33 twips high before rounding.
    const layout::Controls c = layout::Maximised(layout::Designed(), 19200, 19200, kTpp);
    EXPECT_EQ(c.picture.width, 17205);   // 17200 rounded to 1147 px
    EXPECT_EQ(c.picture.height, 11385);  // 17205 x 5172 / 7812 = 11390.6 -> 759 px
    EXPECT_EQ(c.message.height, 585);    // 583.33 -> 39 px
    EXPECT_EQ(c.items.width, 1665);      // 1666.67 -> 111 px
}

TEST(NormalLayout, RestoresTheDesignedControlsFromAnyState) {
    const layout::Controls maximised = layout::Maximised(layout::Designed(), 19200, 19200, kTpp);
    const layout::Controls c = layout::Normal(maximised, kTpp);
    const layout::Controls d = layout::Designed();
    auto same = [](const layout::Control& a, const layout::Control& b) {
        // The designed values, as the controls report them in whole pixels.
        EXPECT_NEAR(a.left, b.left, kTpp / 2);
        EXPECT_NEAR(a.top, b.top, kTpp / 2);
        EXPECT_NEAR(a.width, b.width, kTpp / 2);
        EXPECT_NEAR(a.height, b.height, kTpp / 2);
        EXPECT_EQ(a.fontSize, b.fontSize);
    };
    same(c.picture, d.picture);
    same(c.message, d.message);
    same(c.input, d.input);
    same(c.items, d.items);
    same(c.label, d.label);
    EXPECT_EQ(c.scaleHeight, 4956);
    EXPECT_EQ(c.scaleWidth, 7500);
}

}  // namespace

namespace {

// Maximised client areas below the menu bar, in pixels, as a window
// manager with a title bar leaves them.
struct Screen {
    const char* name;
    int width;
    int height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class WideScreen : public ::testing::TestWithParam<Screen> {};

// On a screen too wide for the width rules, everything still lies inside
// the client area: the picture area is smaller, keeps its shape, and the
// controls it places follow it with the same gaps.
TEST_P(WideScreen, EveryControlFitsAndThePictureKeepsItsShape) {
    const Screen s = GetParam();
    const double C = s.width * kTpp;
    const double H = s.height * kTpp;
    const layout::Controls rules = layout::Maximised(layout::Designed(), C, C, kTpp);
    const layout::Controls c = layout::Maximised(layout::Designed(), C, C, kTpp, H);
    ASSERT_GT(layout::Bottom(rules), H) << "a screen the width rules do not fit";

    EXPECT_LE(layout::Bottom(c) + c.picture.top, H) << "a bottom margin as wide as the top one";
    EXPECT_GT(layout::Bottom(c) + c.picture.top, H - 2 * kTpp) << "no smaller than it must be";
    EXPECT_LE(layout::Right(c), C);
    EXPECT_LT(c.picture.width, rules.picture.width);
    EXPECT_NEAR(c.picture.height, c.picture.width * 5172 / 7812.0, kTpp / 2) << "the shape of the picture area";

    // The same rules from the smaller picture area on.
    auto px = [](double twips) { return std::round(twips / kTpp) * kTpp; };
    const int F = rules.message.fontSize;
    EXPECT_EQ(c.message.fontSize, F);
    EXPECT_EQ(c.items.fontSize, F - 1);
    EXPECT_EQ(c.label.fontSize, 15);
    EXPECT_EQ(c.message.top, px(c.picture.height + 200));
    EXPECT_EQ(c.message.height, rules.message.height);
    EXPECT_EQ(c.input.top, px(c.message.top + c.message.height + 100));
    EXPECT_EQ(c.input.height, rules.input.height);
    EXPECT_EQ(c.message.width, c.picture.width);
    EXPECT_EQ(c.input.width, c.picture.width);
    EXPECT_EQ(c.items.width, rules.items.width);
    EXPECT_EQ(c.items.height, px(c.picture.height - 360));
    EXPECT_EQ(c.scaleHeight, 5000);
    EXPECT_EQ(c.picture.top, 120);
    // Moved sideways as a whole: the places relative to the picture area
    // are those of the rules.
    const double dx = c.picture.left - 120;
    EXPECT_EQ(c.message.left, c.picture.left);
    EXPECT_EQ(c.input.left, c.picture.left);
    EXPECT_EQ(c.items.left, px(c.picture.width + 200) + dx);
    EXPECT_EQ(c.label.left, px(c.picture.width + 600) + dx);
    EXPECT_EQ(c.items.top, 480);
    EXPECT_EQ(c.label.top, 120);
}

// The width the smaller picture area leaves is shared out on both sides:
// the whole of the controls stands in the middle of the client area.
TEST_P(WideScreen, TheControlsStandInTheMiddle) {
    const Screen s = GetParam();
    const double C = s.width * kTpp;
    const layout::Controls c = layout::Maximised(layout::Designed(), C, C, kTpp, s.height * kTpp);
    const double leftMargin = c.picture.left;
    const double rightMargin = C - layout::Right(c);
    EXPECT_GT(leftMargin, 120) << "moved away from the left edge";
    EXPECT_NEAR(leftMargin, rightMargin, kTpp) << "as much space on either side, to a pixel";
    EXPECT_EQ(std::fmod(c.picture.left, kTpp), 0) << "on a whole pixel";
}

// Laid out again from whatever the controls are now (Maximum chosen again,
// a screen changed while maximised, Normal after Maximum), the layouts give
// what they give from the designed controls: a centred layout does not move
// further along, nor leave the next layout off to one side.
TEST_P(WideScreen, LayoutsAgainFromACentredOneStartAfresh) {
    const Screen s = GetParam();
    const double C = s.width * kTpp, H = s.height * kTpp;
    const layout::Controls centred = layout::Maximised(layout::Designed(), C, C, kTpp, H);
    ASSERT_GT(centred.picture.left, 120);
    auto same = [](const layout::Controls& a, const layout::Controls& b, const char* what) {
        SCOPED_TRACE(what);
        ExpectSameControls(a, b);
    };
    const Screen square{"1280x1024", 1280, 966};
    const double sc = square.width * kTpp, sh = square.height * kTpp;
    same(layout::Maximised(centred, C, C, kTpp, H), centred, "Maximum again");
    same(layout::Maximised(centred, sc, sc, kTpp, sh), layout::Maximised(layout::Designed(), sc, sc, kTpp, sh),
         "maximised on a 5:4 screen");
    same(layout::Normal(centred, kTpp), layout::Normal(layout::Designed(), kTpp), "Normal");
    // Too small a screen for the width rules: nothing is relaid, and nothing
    // is left off to one side either.
    const layout::Controls small = layout::Maximised(centred, 12000, 12000, kTpp, 9000);
    for (const layout::Control& k : {small.picture, small.message, small.input}) EXPECT_EQ(k.left, 120);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideScreen,
                         ::testing::Values(Screen{"1920x1080", 1920, 1041}, Screen{"1366x768", 1366, 729},
                                           Screen{"2560x1080", 2560, 1041}, Screen{"2560x1440", 2560, 1401},
                                           Screen{"3440x1440", 3440, 1401}, Screen{"1920x1080_at_1_5", 1280, 701},
                                           Screen{"1920x1080_at_2", 960, 521}, Screen{"2560x1440_at_2", 1280, 701},
                                           Screen{"1366x768_at_1_5", 910, 493}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the width rules fit (4:3 and 5:4 screens), they hold to the pixel.
TEST(SquareScreen, KeepsTheWidthRulesExactly) {
    for (const Screen s : {Screen{"1280x1024", 1280, 966}, Screen{"1000x800", 1000, 742},
                           Screen{"1600x1200", 1600, 1142}, Screen{"1024x768", 1024, 710}}) {
        SCOPED_TRACE(s.name);
        const double C = s.width * kTpp;
        const layout::Controls rules = layout::Maximised(layout::Designed(), C, C, kTpp);
        const layout::Controls c = layout::Maximised(layout::Designed(), C, C, kTpp, s.height * kTpp);
        ExpectSameControls(c, rules);
    }
}

}  // namespace

namespace {

// A screen too small for even the designed window (a small screen at a
// high scale factor): no relayout by the width rules, yet every control
// lies inside the client area, around a smaller picture area of the
// designed shape, with the designed fonts and gaps.
TEST(SmallScreen, DesignedControlsShrinkToFit) {
    const layout::Controls d = layout::Designed();
    for (const Screen s :
         {Screen{"1366x768_at_2", 683, 346}, Screen{"1024x600_at_1_5", 683, 362}, Screen{"800x400", 800, 362}}) {
        SCOPED_TRACE(s.name);
        const double C = s.width * kTpp, H = s.height * kTpp;
        ASSERT_EQ(layout::MaximisedFontSize(C), 0);
        const layout::Controls c = layout::Maximised(d, C, C, kTpp, H);
        EXPECT_LE(layout::Bottom(c) + c.picture.top, H);
        EXPECT_GT(layout::Bottom(c) + c.picture.top, H - 2 * kTpp) << "no smaller than it must be";
        EXPECT_LE(layout::Right(c), C);
        EXPECT_NEAR(c.picture.height, c.picture.width * d.picture.height / d.picture.width, kTpp / 2);
        EXPECT_EQ(c.scaleHeight, 4956);
        EXPECT_NEAR(c.message.top - c.picture.top - c.picture.height, d.message.top - d.picture.top - d.picture.height,
                    kTpp);
        EXPECT_NEAR(c.input.top - c.message.top, d.input.top - d.message.top, kTpp);
        EXPECT_EQ(c.message.height, d.message.height);
        EXPECT_NEAR(c.items.left - c.picture.width, d.items.left - d.picture.width, kTpp);
        for (auto [a, b] :
             {std::pair{c.message, d.message}, {c.input, d.input}, {c.items, d.items}, {c.label, d.label}})
            EXPECT_EQ(a.fontSize, b.fontSize);
    }
    // Where the designed window fits, nothing moves.
    const layout::Controls fits = layout::Maximised(d, 800 * kTpp, 800 * kTpp, kTpp, 560 * kTpp);
    EXPECT_EQ(fits.picture.width, d.picture.width);
    EXPECT_EQ(fits.input.top, d.input.top);
}

}  // namespace
