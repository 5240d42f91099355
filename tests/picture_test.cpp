// The picture language, drawn against a recording window.
#include "picture/picture.h"

#include <gtest/gtest.h>

#include <random>

#include "support/fake_window.h"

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
    // Malformed UTF-8 spells nothing: an overlong "1" is no colour, an overlong "L" no letter.
    {"overlong_one_is_no_colour",
     "\xC0\xB1"
     "C100100010 ",
     {}},
    {"overlong_letter_is_no_letter",
     "1\xC1\x8C"
     "000000010010 ",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, Pictures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A byte sequence placed before the circle's fields: each character it
// decodes to shifts the fields by one position, and a malformed byte is one
// character that is no digit, so it ends the number of the field it is in.
struct Utf8Case {
    const char* name;
    std::string bytes;
    Drawn circle;  // what "1C" + bytes + "123456789" draws
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, EachMalformedByteIsOneCharacterThatMatchesNothing) {
    FakeWindow window;
    DrawPicture("1C" + GetParam().bytes + "123456789");
    EXPECT_EQ(window.drawn, std::vector<Drawn>{GetParam().circle});
}

// Fields after one, two, three, four and five characters.
constexpr Drawn kAfter1{'C', 0, 3450, 6780, 0, F};
constexpr Drawn kAfter2{'C', 0, 2340, 5670, 0, F};
constexpr Drawn kAfter3{'C', 0, 1230, 4560, 0, F};
constexpr Drawn kAfter4{'C', 0, 0, 3450, 0, F};
constexpr Drawn kAfter5{'C', 0, 0, 2340, 0, F};

const Utf8Case kUtf8Cases[] = {
    // Well formed, at the edges of each length: one character each.
    {"u0080", "\xC2\x80", kAfter1},
    {"u07ff", "\xDF\xBF", kAfter1},
    {"u0800", "\xE0\xA0\x80", kAfter1},
    {"ud7ff", "\xED\x9F\xBF", kAfter1},
    {"ue000", "\xEE\x80\x80", kAfter1},
    {"hiragana", "\xE3\x81\x82", kAfter1},
    {"u10000", "\xF0\x90\x80\x80", kAfter1},
    {"u10ffff", "\xF4\x8F\xBF\xBF", kAfter1},
    // Overlong forms.
    {"overlong_one_c0", "\xC0\xB1", kAfter2},
    {"overlong_letter_c1", "\xC1\x8C", kAfter2},
    {"overlong_three_e0_80", "\xE0\x80\xB1", kAfter3},
    {"overlong_three_e0_9f", "\xE0\x9F\xBF", kAfter3},
    {"overlong_four_f0_80", "\xF0\x80\x80\xB1", kAfter4},
    {"overlong_four_f0_8f", "\xF0\x8F\xBF\xBF", kAfter4},
    // Surrogates.
    {"surrogate_high", "\xED\xA0\x80", kAfter3},
    {"surrogate_low", "\xED\xBF\xBF", kAfter3},
    // Above U+10FFFF.
    {"above_max_f4_90", "\xF4\x90\x80\x80", kAfter4},
    {"above_max_f5", "\xF5\x80\x80\x80", kAfter4},
    {"five_byte_f8", "\xF8\x88\x80\x80\x80", kAfter5},
    {"byte_fe", "\xFE", kAfter1},
    {"byte_ff", "\xFF", kAfter1},
    // Stray continuation bytes.
    {"stray_80", "\x80", kAfter1},
    {"stray_bf_bf", "\xBF\xBF", kAfter2},
    // Sequences cut short by a digit.
    {"truncated_two", "\xC3", kAfter1},
    {"truncated_three", "\xE3\x81", kAfter2},
    {"truncated_four", "\xF0\x9F\x98", kAfter3},
    // A malformed byte in front of a well formed character.
    {"stray_then_hiragana", "\x80\xE3\x81\x82", kAfter2},
};

INSTANTIATE_TEST_SUITE_P(Table, Utf8, ::testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, MalformedSequencesAtTheEndAreCharactersToo) {
    // Cut short by the end of the string: three characters, the field reads 0.
    const picture::PictureText text = picture::ReadPicture("1C123\xF0\x9F\x98");
    ASSERT_EQ(text.primitives.size(), 1u);
    EXPECT_EQ(text.primitives[0].field[0], 1230);
    EXPECT_EQ(text.primitives[0].field[1], 0);
    EXPECT_FALSE(picture::ReadPicture("\xC0\xB1").foreground);
    EXPECT_FALSE(picture::ReadPicture("\xE0\x80\xB1").foreground);
    EXPECT_TRUE(picture::ReadPicture("1").foreground);
}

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
