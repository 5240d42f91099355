// The picture language, drawn against a recording window.
#include <gtest/gtest.h>

#include <random>

#include "fake_window.h"
#include "picture/picture.h"

using picture::DrawPicture;

namespace {

constexpr advlib::Colour F = FakeWindow::kFore;
constexpr advlib::Colour K = FakeWindow::kBack;

struct PictureCase {
    const char* name;
    std::string picture;
    std::vector<Drawn> expected;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, DrawExactlyWhatTheStringSays) {
    FakeWindow window;
    DrawPicture(GetParam().picture);
    EXPECT_EQ(window.drawn, GetParam().expected);
    EXPECT_EQ(window.clears, 0) << "the renderer never clears";
}

const PictureCase kCases[] = {
    {"empty", "", {}},
    {"colour_only", "1", {}},
    {"no_colour_character", "L100100200200 ", {}},
    {"erase_handle", "0B210275215300 ", {{'B', 2100, 2750, 2150, 3000, K}}},
    {"sink_handle", "1B465370470385 ", {{'B', 4650, 3700, 4700, 3850, F}}},
    {"strongbox",
     "1B190165245220 B195170245215 C205195005 ",
     {{'B', 1900, 1650, 2450, 2200, F}, {'B', 1950, 1700, 2450, 2150, F}, {'C', 2050, 1950, 50, 0, F}}},
    {"last_without_separator", "1L000000010010 C505165005", {{'L', 0, 0, 100, 100, F}, {'C', 5050, 1650, 50, 0, F}}},
    {"point_box", "1B305315305315 ", {{'B', 3050, 3150, 3050, 3150, F}}},
    {"double_blank_stops", "1L000000010010  L020020030030 ", {{'L', 0, 0, 100, 100, F}}},
    {"lower_case_stops", "1L000000010010 l020020030030 ", {{'L', 0, 0, 100, 100, F}}},
    {"full_width_letter_stops", "1Ｌ000000010010 ", {}},
    {"full_width_colour_erases", "１L000000010010 ", {{'L', 0, 0, 100, 100, K}}},
    {"other_colour_erases", "xC100100010 ", {{'C', 1000, 1000, 100, 0, K}}},
    {"separator_not_examined", "1L000000010010XC100100010", {{'L', 0, 0, 100, 100, F}, {'C', 1000, 1000, 100, 0, F}}},
    {"cut_short_line", "1L12345", {{'L', 1230, 450, 0, 0, F}}},
    {"cut_short_circle", "1C1", {{'C', 10, 0, 0, 0, F}}},
    {"letter_alone", "1B", {{'B', 0, 0, 0, 0, F}}},
    {"lenient_fields", "1L05 7 0-05+1.5abc ", {{'L', 50, 700, -50, 10, F}}},
    {"decimal_point_and_stray_letter", "1C1.52x9 1", {{'C', 15, 20, 10, 0, F}}},
    {"non_ascii_fields_count_as_characters", "1Lあ00010020030 ", {{'L', 0, 100, 200, 300, F}}},
    {"stops_after_circle_at_next_non_letter", "1C100100010 9", {{'C', 1000, 1000, 100, 0, F}}},
};

INSTANTIATE_TEST_SUITE_P(Table, Pictures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, RandomStringsAreReadWithinTheirBounds) {
    // Built with bounds-checked containers, so a read past the end aborts.
    std::mt19937 rng(1234);
    const std::string alphabet = "01LBC 23456789-+. \xE3\x81\x82";
    FakeWindow window;
    for (int round = 0; round < 5000; ++round) {
        std::string s;
        const int length = static_cast<int>(rng() % 60);
        for (int i = 0; i < length; ++i) {
            if (rng() % 7 == 0) {
                s += static_cast<char>(rng() % 256);  // any byte, broken UTF-8 included
            } else {
                s += alphabet[rng() % alphabet.size()];
            }
        }
        window.drawn.clear();
        DrawPicture(s);
        // Every primitive drawn consumed a letter at its place: at most one per 11 characters.
        EXPECT_LE(window.drawn.size(), s.size() / 11 + 1) << s;
    }
}

TEST(Picture, LongStringsBeyondSixteenBitsStillDraw) {
    std::string s = "1";
    for (int i = 0; i < 3000; ++i) s += "L000000010010 ";
    s += "C100100010";
    FakeWindow window;
    DrawPicture(s);
    ASSERT_EQ(window.drawn.size(), 3001u);
    EXPECT_EQ(window.drawn.back().kind, 'C');
}

}  // namespace
