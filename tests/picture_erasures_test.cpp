// Erase strings rendered at both layout sizes: each takes away its detail
// and nothing else.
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
// 3. Erasures leave nothing behind, in both layouts.

struct EraseCase {
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> setup;    // steps from the start of a game up to the erasing step
    // The strings are listed in drawing order and include earlier erasures: TakeKnife126 has
    // kSinkHandleErase between the sink handle and the knife. Leaving one out would make the
    // picture differ from what the scene shows.
    std::vector<std::string> below;    // what the picture area shows then
    std::string step;                  // the erasing step
    std::string erase;                 // what it erases with
    std::vector<std::string> after;    // what it draws after the erasure
    std::vector<std::string> settled;  // the picture once drawn, if not `below` less `removed` + `after`
    // Its primitives must all occur in `below`, because the tests take them out of those layers
    // and fail on one that is not found.
    std::string removed;               // the detail meant to go, as drawn below (or the stretches cut)
};

// The last n primitives of a picture, as a foreground picture.
std::string Last(const std::string& picture, std::size_t n) {
    const auto prims = ReadPicture(picture).primitives;
    // The sizes are unsigned, so a picture with fewer than n primitives must not reach the
    // subtraction, which would wrap; it is returned whole instead.
    const std::size_t from = prims.size() >= n ? prims.size() - n : 0;
    return Text(true, {prims.begin() + static_cast<std::ptrdiff_t>(from), prims.end()});
}

// Serves as `removed` for EatCake122. The tenth primitive (index 9) is not counted as part of the
// detail, so the picture expected right after the erasure still has it, while that case's
// `settled` list holds no cake at all. A cake of fewer than ten primitives would come back
// unchanged.
std::string CakeLessTenthLine() {
    auto prims = ReadPicture(pictures::Cake).primitives;
    if (prims.size() >= 10) prims.erase(prims.begin() + 9);
    return Text(true, prims);
}

std::vector<EraseCase> EraseCases() {
    const std::vector<std::string> kitchen = {"new", "key right"};
    const std::vector<std::string> west230 = {"new", "cmd open door", "key up", "key down"};
    const std::vector<std::string> west220 = {"new", "cmd open door", "key up", "key right"};
    // The first character of a picture string is a flag and each line after it takes 14
    // characters, as in "B210275215300 ": a letter, twelve digits and a space. 8 * 14 = 112
    // characters from index 1 are therefore the first eight lines of the shelf picture, put behind
    // a fresh "1".
    const std::string keyLines = "1" + std::string(pictures::BlueKeyOnShelf).substr(1, 8 * 14);
    // OpenIcebox121 erases with the same lines it removes: its `removed` is the erase string with
    // only the leading flag changed to "1". Where a case leaves `settled` empty, the settled test
    // works the final picture out from the other fields.
    return {
        {"OpenDoor111",
         {"new"},
         {pictures::DoorWall},
         "cmd open door",
         kDoorHandleErase,
         {pictures::DoorOpening},
         {},
         "1B210275215300 "},
        {"OpenIcebox121",
         kitchen,
         {pictures::KitchenWall, kSinkHandle},
         "cmd open icebox",
         kIceboxOpening,
         {pictures::OpenIcebox, pictures::Cake},
         {},
         "1" + kIceboxOpening.substr(1)},
        {"EatCake122",
         {"new", "key right", "cmd open icebox"},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, pictures::Cake},
         "cmd eat cake",
         pictures::CakeErase,
         {pictures::BlueKeyOnShelf},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, keyLines},
         CakeLessTenthLine()},
        {"TakeBlueKey123",
         {"new", "key right", "cmd open icebox", "cmd eat cake"},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, pictures::Cake, pictures::CakeErase,
          pictures::BlueKeyOnShelf},
         "cmd take blue_key",
         kBlueKeyErase,
         {},
         {},
         keyLines},
        {"KickSink125",
         kitchen,
         {pictures::KitchenWall, kSinkHandle},
         "cmd kick sink",
         kSinkHandleErase,
         {kSinkDoorOnFloor, kKnife},
         {},
         kSinkHandle},
        {"TakeKnife126",
         {"new", "key right", "cmd kick sink"},
         {pictures::KitchenWall, kSinkHandle, kSinkHandleErase, kSinkDoorOnFloor, kKnife},
         "cmd take knife",
         kKnifeErase,
         {},
         {},
         kKnife},
        {"TakeRedKey145",
         {"new", "key left", "cmd push button", "cmd use pc", "code ELK", "cmd open drawer"},
         {kDeskCloseUp, kRedKey},
         "cmd take red_key",
         kRedKeyErase,
         {},
         {},
         kRedKey},
        {"OpenCloset221",
         west220,
         {pictures::ClosetWall},
         "cmd open closet",
         kClosetHandleErase,
         {pictures::OpenCloset},
         {},
         Last(pictures::ClosetWall, 2)},
        {"TakeYellowKey223",
         {"new", "key right", "cmd kick sink", "cmd take knife", "key left", "cmd open door", "key up", "key right",
          "cmd open closet", "cmd use knife"},
         {pictures::ClosetWall, kClosetHandleErase, pictures::OpenCloset, kPillowTear, kYellowKey},
         "cmd take yellow_key",
         kYellowKeyErase,
         {},
         {},
         kYellowKey},
        {"OpenDoor231",
         west230,
         {pictures::DoorWallWest},
         "cmd open door",
         kWestDoorHandleErase,
         {kWestDoorOpening},
         {},
         "1B550275555300 "},
        {"MovePicture232",
         west230,
         {pictures::DoorWallWest},
         "cmd move picture",
         pictures::FrameErase,
         {pictures::FrameMoved, kStrongbox},
         {},
         Last(pictures::DoorWallWest, 16)},
    };
}

struct EraseParam {
    EraseCase c;
    // True for the normal window layout, false for the maximised one.
    bool normal;
};

// Puts both layouts of a case side by side: the 11 cases give 22 parameters, and each TEST_P below
// runs once for each of them.
std::vector<EraseParam> EraseParams() {
    std::vector<EraseParam> out;
    for (const auto& c : EraseCases()) {
        out.push_back({c, true});
        out.push_back({c, false});
    }
    return out;
}

class Erasures : public ::testing::TestWithParam<EraseParam> {};

// The scene draws what the case says it draws.
TEST_P(Erasures, SceneDrawsTheseStrings) {
    // The other two tests draw from the table alone and never play the game, so this one is what
    // ties their strings to the real scenes. A changed scene string shows up here first.
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    // The game state is global, so a case must not start from what the previous one left behind.
    advlib::ResetState();
    ImagePlatform window(normal);
    advlib::SetPlatform(&window);
    PlayAll(c.setup);
    const QImage shown = window.picture.Image();
    PlayAll({c.step});
    const QImage stepped = window.picture.Image();
    // The engine holds a pointer to the local window, so it has to be cleared before the window
    // goes out of scope.
    advlib::SetPlatform(nullptr);

    EXPECT_TRUE(shown == Draw(c.below, normal)) << "before " << c.step;
    std::vector<std::string> all = c.below;
    // The erasure goes between the two lists, as in the step itself; drawn last, it could also cut
    // into what `after` adds.
    all.push_back(c.erase);
    all.insert(all.end(), c.after.begin(), c.after.end());
    EXPECT_TRUE(stepped == Draw(all, normal)) << "after " << c.step;
}

// Right after the erase string: exactly the picture without the detail,
// except where the erasure cuts another primitive that crosses the detail
// or shares its pixels; it cuts nowhere else.
TEST_P(Erasures, LeaveNoStrayPixel) {
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    const Layer erase = Read(c.erase);
    ASSERT_FALSE(erase.foreground);
    ASSERT_FALSE(erase.primitives.empty()) << "nothing to erase";

    std::string missingErased, missingDetail;
    // Called only for missingErased: it shows whether every primitive the erasure names was really
    // drawn below. The layers it returns are not needed.
    Without(ReadAll(c.below), erase, missingErased);
    EXPECT_EQ(missingErased, "") << "erased primitives not drawn below";
    const std::vector<Layer> expectedLayers = Without(ReadAll(c.below), Read(c.removed), missingDetail);
    EXPECT_EQ(missingDetail, "") << "the detail is not drawn below";

    std::vector<std::string> erased = c.below;
    erased.push_back(c.erase);
    const QImage actual = Draw(erased, normal);
    // The expected picture is rendered without the detail from the start, while the actual one
    // draws it and then erases it. Any difference between them comes from the erasure.
    const QImage expected = Render(expectedLayers, normal);
    const QImage before = Draw(c.below, normal);
    // The detail drawn alone tells Compare where a cut into other lines is acceptable.
    const QImage detail = Render({{true, Read(c.removed).primitives}}, normal);

    // Without this check a detail already hidden in `below` would let the comparison pass while
    // testing nothing.
    EXPECT_GT(Removed(before, expected), 0) << "the detail was not visible";
    const Comparison cmp = Compare(actual, expected, detail);
    EXPECT_EQ(cmp.stray, 0) << "stray pixels of the erased detail at " << cmp.where;
    EXPECT_EQ(cmp.cutElsewhere, 0) << "cut away from the detail at " << cmp.cutWhere;
}

// Once the step has drawn what comes after the erasure.
TEST_P(Erasures, SettledPictureHasNoStrayPixel) {
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    std::vector<Layer> expectedLayers;
    // For OpenDoor111 this gives DoorWall less the one handle line, with DoorOpening on top.
    if (c.settled.empty()) {
        std::string missing;
        expectedLayers = Without(ReadAll(c.below), Read(c.removed), missing);
        EXPECT_EQ(missing, "");
        for (const auto& a : c.after) expectedLayers.push_back(Read(a));
    } else {
        expectedLayers = ReadAll(c.settled);
    }
    std::vector<std::string> all = c.below;
    all.push_back(c.erase);
    all.insert(all.end(), c.after.begin(), c.after.end());
    const QImage actual = Draw(all, normal);
    const QImage expected = Render(expectedLayers, normal);
    // Two blank pictures would also compare as equal, so something must be lit.
    EXPECT_GT(LitCount(expected), 0);
    const Comparison cmp = Compare(actual, expected, Render({{true, Read(c.removed).primitives}}, normal));
    EXPECT_EQ(cmp.stray, 0) << "stray pixels at " << cmp.where;
    EXPECT_EQ(cmp.cutElsewhere, 0) << "cut away from the detail at " << cmp.cutWhere;
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EraseParam.
// Failures then read "OpenDoor111 normal" instead of a dump of bytes.
void PrintTo(const EraseParam& p, std::ostream* os) { *os << p.c.name << (p.normal ? " normal" : " maximised"); }

INSTANTIATE_TEST_SUITE_P(Table, Erasures, ::testing::ValuesIn(EraseParams()), [](const auto& info) {
    // Test names allow no spaces, hence the underscore:
    // Table/Erasures.LeaveNoStrayPixel/OpenDoor111_Normal.
    return std::string(info.param.c.name) + (info.param.normal ? "_Normal" : "_Maximised");
});

// The frame leaves nothing at its old place but the strongbox.
TEST(FrameMove, OldPlaceShowsOnlyTheStrongbox) {
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "normal" : "maximised");
        const QImage actual =
            Draw({pictures::DoorWallWest, pictures::FrameErase, pictures::FrameMoved, kStrongbox}, normal);
        std::string missing;
        // Takes out just the primitives that FrameErase names, whereas MovePicture232 takes out
        // the wall's last 16. Here those 16 only mark the area where cuts are accepted.
        std::vector<Layer> rest = Without(ReadAll({pictures::DoorWallWest}), Read(pictures::FrameErase), missing);
        EXPECT_EQ(missing, "");
        // Added in the same order as in the actual drawing, since a later layer can cover an
        // earlier one.
        rest.push_back(Read(pictures::FrameMoved));
        rest.push_back(Read(kStrongbox));
        const QImage frame = Render({{true, Read(Last(pictures::DoorWallWest, 16)).primitives}}, normal);
        const Comparison cmp = Compare(actual, Render(rest, normal), frame);
        EXPECT_EQ(cmp.stray, 0) << cmp.where;
        EXPECT_EQ(cmp.cutElsewhere, 0) << cmp.cutWhere;
        // And the frame really was there before.
        EXPECT_GT(Removed(Draw({pictures::DoorWallWest}, normal), Render(rest, normal)), 0);
    }
}

}  // namespace
