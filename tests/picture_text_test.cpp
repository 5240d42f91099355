// The game's pictures read as primitive lists: what each is made of, that
// each is well formed, and the pictures that have to fit one another.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "quoted_pictures.h"
#include "script/dining_kitchen_pictures.h"
#include "script/ending_pictures.h"
#include "script/phone_and_pc_pictures.h"
#include "script/strongbox_pictures.h"
#include "script/title_pictures.h"
#include "script/tour.h"
#include "script/western_room_pictures.h"
#include "support/line_geometry.h"
#include "support/picture_images.h"

using namespace geometry;
using namespace images;
using namespace quoted;

namespace {

// ---------------------------------------------------------------------------
// 1. What each drawn picture is made of.

struct CountCase {
    const char* name;
    const char* picture;
    // Expected numbers of 'L', 'B' and 'C' primitives, as ReadPicture returns them.
    int lines, boxes, circles;
    // The first character of the picture's text: '1' for a picture that draws, '0' for one that
    // erases.
    char colour;
};

// Some rows depend on one another. FrameErase and FrameMoved hold 12 + 4 = 16 primitives, the
// number the frame tests take from the end of DoorWallWest; CakeErase has one line fewer than
// Cake; BlueKeyOnShelf's 10 lines are the key's 8 and two shelf edges. Changing such a picture
// means changing its partners and those tests too.
const CountCase kCounts[] = {
    {"DoorWall", pictures::DoorWall, 13, 8, 1, '1'},
    {"DoorOpening", pictures::DoorOpening, 7, 3, 1, '1'},
    {"KitchenWall", pictures::KitchenWall, 44, 9, 5, '1'},
    {"OpenIcebox", pictures::OpenIcebox, 13, 4, 0, '1'},
    {"Cake", pictures::Cake, 13, 0, 0, '1'},
    {"CakeErase", pictures::CakeErase, 12, 0, 0, '0'},
    {"BlueKeyOnShelf", pictures::BlueKeyOnShelf, 10, 0, 0, '1'},
    {"EntranceWall", pictures::EntranceWall, 33, 25, 3, '1'},
    {"DeskWall", pictures::DeskWall, 32, 11, 0, '1'},
    {"ScreenText", pictures::ScreenText, 31, 0, 0, '1'},
    {"WindowWall", pictures::WindowWall, 29, 9, 2, '1'},
    {"TvFace", pictures::TvFace, 34, 0, 0, '1'},
    {"ClosetWall", pictures::ClosetWall, 5, 6, 0, '1'},
    {"OpenCloset", pictures::OpenCloset, 20, 2, 0, '1'},
    {"DoorWallWest", pictures::DoorWallWest, 17, 8, 0, '1'},
    {"FrameErase", pictures::FrameErase, 12, 4, 0, '0'},
    {"FrameMoved", pictures::FrameMoved, 12, 4, 0, '1'},
    {"StrongboxFront", pictures::StrongboxFront, 40, 4, 2, '1'},
    {"StrongboxOpen", pictures::StrongboxOpen, 34, 3, 0, '1'},
    {"MirrorWall", pictures::MirrorWall, 40, 4, 0, '1'},
    {"MirrorLettering", pictures::MirrorLettering, 36, 1, 0, '1'},
    {"PictureBook", pictures::PictureBook, 47, 0, 7, '1'},
    {"Fin", pictures::Fin, 31, 0, 1, '1'},
    {"Title1", pictures::Title1, 36, 0, 0, '1'},
    {"Title2", pictures::Title2, 39, 0, 0, '1'},
    {"Title3", pictures::Title3, 42, 1, 0, '1'},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name for a failing
// parameter instead of its raw bytes, so it has to stay in the type's namespace.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class PictureCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(PictureCounts, HaveTheirLinesBoxesAndCircles) {
    const CountCase& c = GetParam();
    const auto text = ReadPicture(c.picture);
    int lines = 0, boxes = 0, circles = 0;
    for (const auto& p : text.primitives) {
        // Each comparison adds 0 or 1, so a primitive of another kind would go uncounted here.
        lines += p.kind == 'L';
        boxes += p.kind == 'B';
        circles += p.kind == 'C';
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(circles, c.circles);
    // Stops before the colour check, so that an empty text is reported as empty and not as a wrong
    // colour.
    ASSERT_FALSE(std::string(c.picture).empty());
    EXPECT_EQ(c.picture[0], c.colour);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, and each name
// once, so the table's names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Table, PictureCounts, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// Every picture in the list of named pictures.
class NamedPictures : public ::testing::TestWithParam<picture::NamedPicture> {};

// Strictly well formed: three decimal digits to a field, within the area's
// ranges; exactly one blank after each primitive, the last one's optional;
// nothing after the last primitive; and the renderer reads every primitive.
TEST_P(NamedPictures, AreWellFormed) {
    const std::string s = GetParam().text;
    // Index 0 holds the colour digit, which this test steps over without checking it.
    std::size_t i = 1;  // index of the next letter
    int primitives = 0;
    std::string problem;
    while (i < s.size() && problem.empty()) {
        const char letter = s[i];
        // Zero marks an unknown letter. A second blank between two primitives ends up here as
        // well, since only one blank is stepped over.
        const int fields = letter == 'C' ? 3 : (letter == 'L' || letter == 'B') ? 4 : 0;
        if (fields == 0) {
            problem = "no primitive letter at index " + std::to_string(i);
            break;
        }
        // A primitive takes its letter and three characters per field. A line at index 1 needs 1 +
        // 1 + 12 = 14 characters in the text; without this check the digit loop could read past
        // the end.
        if (i + 1 + 3 * fields > s.size()) {
            problem = "primitive cut short at index " + std::to_string(i);
            break;
        }
        int value[4] = {0, 0, 0, 0};
        for (int f = 0; f < fields; ++f) {
            for (int k = 0; k < 3; ++k) {
                const char d = s[i + 1 + 3 * f + k];
                if (d < '0' || d > '9') problem = "non-digit in a field at index " + std::to_string(i);
                // Builds the number digit by digit: "045" gives 0, then 4, then 45.
                value[f] = value[f] * 10 + (d - '0');
            }
        }
        if (letter == 'C') {
            // The third field of a circle is its radius, not a coordinate, so it has a range of
            // its own. DoorWall's C505165005 reads as 505, 165 and 5, just at the lower limit.
            if (value[0] > 750 || value[1] > 505 || value[2] < 5 || value[2] > 70)
                problem = "circle out of range at index " + std::to_string(i);
        } else if (value[0] > 750 || value[2] > 750 || value[1] > 505 || value[3] > 505) {
            // Only upper limits are tested for coordinates: three digits cannot spell a negative
            // number.
            problem = "coordinate out of range at index " + std::to_string(i);
        }
        ++primitives;
        // The index just after the last digit: from index 1 this is 14 for a line or box and 11
        // for a circle.
        std::size_t next = i + 1 + 3 * fields;
        if (next == s.size()) break;  // the last primitive, without a separator
        if (s[next] != ' ') {
            problem = "separator is not a blank at index " + std::to_string(next);
            break;
        }
        // If the blank was the last character, this equals the text's size and the loop ends
        // normally.
        ++next;
        i = next;
    }
    EXPECT_EQ(problem, "");
    // The reader has to find as many primitives as this strict walk did, so one that it skipped or
    // split would show here.
    EXPECT_EQ(static_cast<std::size_t>(primitives), ReadPicture(s).primitives.size());
}

INSTANTIATE_TEST_SUITE_P(List, NamedPictures, ::testing::ValuesIn(picture::NamedPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureText, DoorWallEndsInItsCircleWithoutASeparator) {
    const std::string s = pictures::DoorWall;
    const std::string end = "C505165005";
    // The subtraction below is unsigned: with a shorter text it would wrap round and substr would
    // throw.
    ASSERT_GE(s.size(), end.size());
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
    const auto prims = ReadPicture(s).primitives;
    ASSERT_FALSE(prims.empty());
    EXPECT_TRUE(Same(prims.back(), Read("1C505165005").primitives.at(0))) << "the circle is still drawn";
}

TEST(PictureText, EntranceWallIsTheLongestPicture) {
    const std::size_t longest = std::string(pictures::EntranceWall).size();
    // The length agrees with the counts above: 33 lines and 25 boxes at 14 characters are 812, 3
    // circles at 11 are 33, and the colour digit makes 846. The actual 845 means that the last
    // primitive has no blank after it.
    EXPECT_EQ(longest, 845u);
    for (const auto& c : kCounts) {
        // Another picture may be as long, but not longer.
        EXPECT_LE(std::string(c.picture).size(), longest) << c.name;
    }
    for (const auto& named : picture::NamedPictures()) {
        EXPECT_LE(std::string(named.text).size(), longest) << named.name;
    }
}

// ---------------------------------------------------------------------------
// 2. Pictures that have to fit one another.

void ExpectSameList(const std::vector<Primitive>& actual, const std::vector<Primitive>& expected) {
    // A fatal failure leaves only this helper, not the test that called it. It keeps the loop
    // below from indexing past the shorter list.
    ASSERT_EQ(actual.size(), expected.size())
        << "actual:   " << Describe(actual) << "\nexpected: " << Describe(expected);
    // Compares by position, so the same primitives in another order fail.
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(Same(actual[i], expected[i]))
            << "primitive " << i << ": " << Text(actual[i]) << " instead of " << Text(expected[i]);
    }
}

TEST(PictureStructure, DoorWallHasTheLeftHandleThatTheOpenDoorErases) {
    const auto prims = ReadPicture(pictures::DoorWall).primitives;
    EXPECT_TRUE(Contains(prims, "B210275215300"));
    // Searches the raw text as well, blank included, so the handle has to be written exactly so
    // and with another primitive after it.
    EXPECT_NE(std::string(pictures::DoorWall).find("B210275215300 "), std::string::npos);
}

TEST(PictureStructure, KitchenWallHasWhatTheOpenIceboxErasesOrCuts) {
    const auto prims = ReadPicture(pictures::KitchenWall).primitives;
    // The last two are the body and the floor line that IceboxEraseCutsExactlyTheNamedStretches
    // measures against. The floor line runs from x 100 to 240 and so ends at the body's left edge.
    for (const char* p : {"B325300335340", "L330300330340", "B240185345425", "L100400240400"}) {
        EXPECT_TRUE(Contains(prims, p)) << p;
    }
}

TEST(PictureStructure, ClosetWallEndsWithTheRightPanelsHandle) {
    const auto prims = ReadPicture(pictures::ClosetWall).primitives;
    ASSERT_GE(prims.size(), 2u);
    // The second box lies 5 inside the first on every side: x 430 to 435 within 425 to 440, y 265
    // to 290 within 260 to 295.
    ExpectSameList({prims.end() - 2, prims.end()}, Read("1B440260425295 B435265430290 ").primitives);
}

TEST(PictureStructure, WesternDoorWallHasTheRightHandle) {
    EXPECT_TRUE(Contains(ReadPicture(pictures::DoorWallWest).primitives, "B550275555300"));
}

TEST(PictureStructure, FrameEraseIsTheFrameAtTheEndOfTheDoorWall) {
    const std::string wall = pictures::DoorWallWest;
    const auto prims = ReadPicture(wall).primitives;
    ASSERT_GE(prims.size(), 16u);
    // Index of the 16th primitive from the end.
    std::size_t i = 1;
    // Adds up the text lengths of the primitives before the frame, blanks included. DoorWallWest
    // has 17 + 8 = 25 primitives and no circle, so 9 are passed and i becomes 1 + 9 * 14 = 127.
    // Writing k + 16 on the left avoids an unsigned subtraction.
    for (std::size_t k = 0; k + 16 < prims.size(); ++k) i += prims[k].kind == 'C' ? 11 : 14;
    // The erasing text is the wall's own tail, character for character, behind the colour digit
    // '0'.
    EXPECT_EQ(std::string(pictures::FrameErase), std::string("0").append(wall, i));
    const auto erase = ReadPicture(pictures::FrameErase);
    EXPECT_FALSE(erase.foreground);
    ExpectSameList(erase.primitives, {prims.end() - 16, prims.end()});
}

TEST(PictureStructure, FrameMovedIsTheSameFrameFurtherRight) {
    const auto prims = ReadPicture(pictures::DoorWallWest).primitives;
    ASSERT_GE(prims.size(), 16u);
    std::vector<Primitive> moved(prims.end() - 16, prims.end());
    for (auto& p : moved) {
        p.field[0] += 600;
        // Field 2 is the second x of a line or box but a circle's radius, which a shift must not
        // change. The y fields stay as they are.
        if (p.kind != 'C') p.field[2] += 600;
    }
    const auto text = ReadPicture(pictures::FrameMoved);
    EXPECT_TRUE(text.foreground);
    ExpectSameList(text.primitives, moved);
}

TEST(PictureStructure, CakeEraseLeavesThePlatesFrontOnTheShelfEdge) {
    const auto cake = ReadPicture(pictures::Cake);
    ASSERT_EQ(cake.primitives.size(), 13u);
    std::vector<Primitive> expected = cake.primitives;
    // Drops the tenth line, the one that CakeErase leaves standing; the size check above makes the
    // position valid.
    expected.erase(expected.begin() + 9);
    const auto erase = ReadPicture(pictures::CakeErase);
    EXPECT_TRUE(cake.foreground);
    EXPECT_FALSE(erase.foreground);
    ExpectSameList(erase.primitives, expected);
}

TEST(PictureStructure, BlueKeyOnShelfStartsWithTheKeyThatIsTaken) {
    const auto key = ReadPicture(pictures::BlueKeyOnShelf).primitives;
    const auto taken = Read(kBlueKeyErase).primitives;
    ASSERT_EQ(taken.size(), 8u);
    ASSERT_GE(key.size(), 8u);
    // Only the first 8 of the 10 primitives are the key. The other two are checked in
    // BlueKeyOnShelfRedrawsTheShelfEdges.
    ExpectSameList({key.begin(), key.begin() + 8}, taken);
}

// ---------------------------------------------------------------------------
// 5. Every erased primitive is one the picture beneath draws.

struct SharedCase {
    const char* name;
    std::string erase;
    // An erased primitive may lie on any of these pictures, and each of them has to be a drawing
    // one, starting with '1'.
    std::vector<std::string> beneath;
    bool stretches;  // may erase stretches of lines and box edges
};

// Only the icebox row allows stretches, because opening it cuts parts out of longer edges; in the
// other rows LiesOn is asked without that allowance.
const SharedCase kShared[] = {
    {"Door111", kDoorHandleErase, {pictures::DoorWall}, false},
    {"Icebox121", kIceboxOpening, {pictures::KitchenWall}, true},
    {"Cake122", pictures::CakeErase, {pictures::Cake}, false},
    {"BlueKey123", kBlueKeyErase, {pictures::BlueKeyOnShelf}, false},
    {"SinkHandle125", kSinkHandleErase, {kSinkHandle}, false},
    {"Knife126", kKnifeErase, {kKnife}, false},
    {"RedKey145", kRedKeyErase, {kRedKey}, false},
    {"Closet221", kClosetHandleErase, {pictures::ClosetWall}, false},
    {"YellowKey223", kYellowKeyErase, {kYellowKey}, false},
    {"Door231", kWestDoorHandleErase, {pictures::DoorWallWest}, false},
    {"Frame232", pictures::FrameErase, {pictures::DoorWallWest}, false},
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedPrimitives : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedPrimitives, ErasedLieOnWhatIsDrawnBeneath) {
    const SharedCase& c = GetParam();
    const Layer erase = Read(c.erase);
    EXPECT_FALSE(erase.foreground);
    ASSERT_FALSE(erase.primitives.empty());
    for (const auto& p : c.beneath) ASSERT_EQ(p.at(0), '1');
    for (const auto& e : erase.primitives) {
        bool on = false;
        for (const auto& b : c.beneath) {
            // The erased primitive has to lie on one single drawn primitive; two that cover it
            // only together do not count.
            for (const auto& d : ReadPicture(b).primitives) on = on || LiesOn(e, d, c.stretches);
        }
        EXPECT_TRUE(on) << Text(e) << " lies on nothing drawn beneath";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SharedPrimitives, ::testing::ValuesIn(kShared),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test, listed under SharedPrimitives, while the parameterised ones are listed under
// Table/SharedPrimitives; a test filter has to name both.
TEST(SharedPrimitives, IceboxEraseCutsExactlyTheNamedStretches) {
    // The handle goes whole; the body's left and bottom edges and the floor
    // line lose one stretch each.
    const auto kitchen = ReadPicture(pictures::KitchenWall).primitives;
    const auto erase = Read(kIceboxOpening).primitives;
    // The checks below go by position: 0 and 1 are the handle, 2 and 3 the body's edges, 4 the
    // floor line.
    ASSERT_EQ(erase.size(), 5u);
    EXPECT_TRUE(Contains(kitchen, Text(erase[0])));
    EXPECT_TRUE(Contains(kitchen, Text(erase[1])));
    const Primitive body = Read("1B240185345425").primitives.at(0);
    const Primitive floor = Read("1L100400240400").primitives.at(0);
    EXPECT_TRUE(LiesOn(erase[2], body, true));
    EXPECT_TRUE(LiesOn(erase[3], body, true));
    EXPECT_TRUE(LiesOn(erase[4], floor, true));
    // Makes sure that the last stretch is cut from the floor line and is not a third piece of the
    // body.
    EXPECT_FALSE(LiesOn(erase[4], body, true));
}

// The two shelf lines that the key picture redraws are lines of the open
// refrigerator, and the cake's line that is not erased lies on one of them.
TEST(PictureStructure, BlueKeyOnShelfRedrawsTheShelfEdges) {
    const auto key = ReadPicture(pictures::BlueKeyOnShelf).primitives;
    const auto icebox = ReadPicture(pictures::OpenIcebox).primitives;
    ASSERT_EQ(key.size(), 10u);
    for (std::size_t i = 8; i < 10; ++i) {
        bool on = false;
        // Asked both ways round, because the redrawn line may be shorter or longer than the
        // refrigerator's own.
        for (const auto& d : icebox) on = on || LiesOn(key[i], d, true) || LiesOn(d, key[i], true);
        EXPECT_TRUE(on) << Text(key[i]) << " redraws no edge of the open refrigerator";
    }
}

}  // namespace
