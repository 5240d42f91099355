// The picture tests' geometry on small hand-made primitives.
#include "support/line_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace geometry;

// The leading 1 makes the single primitive a whole picture that Read can parse. The at(0) throws
// if nothing was parsed, so a mistyped literal fails its test instead of reading out of range.
Primitive P(const std::string& text) { return Read("1" + text).primitives.at(0); }

TEST(LineGeometry, TextWritesWhatReadPictureReads) {
    for (const char* s : {"L000000100050", "B210275215300", "C505165005", "L750495650400"}) {
        EXPECT_EQ(Text(P(s)), s);
    }
    // In a whole picture the digit comes first and a space follows each primitive, the last one
    // included, though Read also takes text without that final space. An empty picture is the
    // digit alone.
    EXPECT_EQ(Text(true, Read("1L000000100050 C505165005").primitives), "1L000000100050 C505165005 ");
    EXPECT_EQ(Text(false, {}), "0");
}

// An empty rest with on true means the line was used up entirely; with on false, rest is not
// compared.
struct SubtractCase {
    const char* whole;
    const char* part;
    bool on;
    std::string rest;  // the pieces left, written out
};

// The digits are x and y of the start, then of the end, three each. Taking x 200 to 300 out of 100
// to 650 at y 400 leaves 100 to 200 and 300 to 650. Pieces keep the direction and order of the
// whole line, even when the part runs the other way.
const SubtractCase kSubtractCases[] = {
    {"L100400650400", "L200400300400", true, "L100400200400 L300400650400 "},  // the middle of a floor line
    {"L100400650400", "L100400300400", true, "L300400650400 "},                // its start
    {"L650400100400", "L200400300400", true, "L650400300400 L200400100400 "},  // run the other way
    {"L100050100400", "L100100100200", true, "L100050100100 L100200100400 "},  // upright
    {"L100400650400", "L100400650400", true, ""},                              // the whole line
    {"L100400650400", "L200401300401", false, ""},                             // beside it
    {"L100400650400", "L600400700400", false, ""},                             // past its end
    {"L100400650400", "L100100100200", false, ""},                             // across it
    {"L000000100050", "L000000050025", false, ""},                             // slanted lines are not cut
};

TEST(LineGeometry, SubtractCutsAStretchOutOfAnAxisParallelLine) {
    for (const SubtractCase& c : kSubtractCases) {
        // Declared inside the loop so that pieces of one case cannot show up in the next.
        std::vector<Primitive> rest;
        EXPECT_EQ(Subtract(P(c.whole), P(c.part), rest), c.on) << c.whole << " - " << c.part;
        if (c.on) {
            EXPECT_EQ(Describe(rest), c.rest) << c.whole << " - " << c.part;
        }
    }
}

TEST(LineGeometry, LiesOnTheSamePrimitiveOrAStretchOfALineOrBoxEdge) {
    struct Case {
        const char* erased;
        const char* drawn;
        bool stretches;
        bool on;
    };
    // The box's left edge is x 240 from y 185 to 425, so an upright line there from 270 to 425
    // lies on it. The last line only touches that edge with its end, which is not enough.
    const Case cases[] = {
        {"B210275215300", "B210275215300", false, true},
        {"C505165005", "C505165005", false, true},
        {"C505165005", "C505165006", true, false},
        {"L240270240425", "B240185345425", true, true},    // a stretch of the box's left edge
        {"L240270240425", "B240185345425", false, false},  // stretches not allowed
        {"L200400240400", "L100400240400", true, true},
        {"L200400240400", "B240185345425", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiesOn(P(c.erased), P(c.drawn), c.stretches), c.on) << c.erased << " on " << c.drawn;
    }
}

TEST(LineGeometry, WithoutTakesPrimitivesOutOfTheLatestForegroundLayer) {
    std::string missing;
    // The box is in all three layers, but the floor line only in the first, so the search has to
    // go back past later layers. A layer left empty still counts in the size.
    const auto below = ReadAll({"1L100400650400 B210275215300 ", "0B210275215300 ", "1B210275215300 "});
    const auto rest = Without(below, Read("0B210275215300 L200400300400 C100100005 "), missing);
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(Describe(rest[0].primitives), "L100400200400 L300400650400 B210275215300 ")
        << "the floor line cut, the first handle kept";
    EXPECT_EQ(Describe(rest[2].primitives), "") << "the handle drawn last is the one taken";
    // A primitive found in no layer is reported here, in the same written form.
    EXPECT_EQ(missing, "C100100005 ");
}

TEST(LineGeometry, EdgesRunRoundTheBoxAndContainsFindsByText) {
    // Each edge starts where the one before ended, and the fourth returns to 100,50. The
    // comparison is by text, so order and direction both matter.
    EXPECT_EQ(Describe(Edges(P("B100050650400"))), "L100050650050 L650050650400 L650400100400 L100400100050 ");
    const auto prims = Read("1L100400650400 C505165005").primitives;
    EXPECT_TRUE(Contains(prims, "C505165005"));
    EXPECT_FALSE(Contains(prims, "C505165006"));
    EXPECT_TRUE(AxisParallelLine(P("L100400650400")));
    EXPECT_FALSE(AxisParallelLine(P("L000000100050")));
    // A box does not count as such a line, although its sides are parallel to the axes.
    EXPECT_FALSE(AxisParallelLine(P("B100050650400")));
}

}  // namespace
