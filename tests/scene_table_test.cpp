// The rooms' tables as the engine sees them once the program has started.
#include "engine/scene_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "picture/picture_list.h"
#include "quoted_pictures.h"

namespace {

using advlib::kOnce;
using advlib::kPrompt;

// Every scene code of the game and its flags: the code prompts, and the
// steps a relayout must not run again.
const std::map<std::int16_t, unsigned> kGameScenes = {
    {110, 0}, {111, 0},       {120, 0},       {121, 0}, {122, 0},     {123, 0},     {125, 0},       {126, 0},
    {130, 0}, {131, kPrompt}, {132, kPrompt}, {139, 0}, {140, 0},     {141, 0},     {142, kPrompt}, {143, 0},
    {144, 0}, {145, 0},       {210, 0},       {211, 0}, {220, 0},     {221, 0},     {222, 0},       {223, 0},
    {230, 0}, {231, 0},       {232, 0},       {233, 0}, {234, kOnce}, {235, kOnce}, {236, kOnce},   {237, 0},
    {240, 0}, {241, 0},       {990, kOnce},   {991, 0},
};

TEST(Tables, FindAndAllSpanEveryTableInTheOrderAdded) {
    // Find is expected to return the address of an element in these arrays, not of a copy, so the
    // arrays have to outlive the tables; static storage sees to that.
    static const int kFirst[] = {3, 1};
    static const int kSecond[] = {4, 1, 5};
    advlib::Tables<int> tables;
    EXPECT_EQ(tables.Find([](int) { return true; }), nullptr);
    tables.Add(kFirst);
    tables.Add(kSecond);
    EXPECT_EQ(tables.All(), (std::vector<int>{3, 1, 4, 1, 5}));
    EXPECT_EQ(tables.Find([](int n) { return n == 1; }), &kFirst[1]) << "the first table's entry wins";
    EXPECT_EQ(tables.Find([](int n) { return n == 5; }), &kSecond[2]);
    EXPECT_EQ(tables.Find([](int n) { return n == 9; }), nullptr);
}

TEST(SceneTable, RoomsRegisterEachOfTheGamesCodesOnce) {
    std::map<std::int16_t, int> seen;
    // Counting first and comparing afterwards shows three things from one pass: a count of 2 is a
    // code claimed twice, a code unknown to kGameScenes is a surplus one, and the last loop finds
    // codes that were not registered.
    for (const advlib::SceneEntry& scene : advlib::RegisteredScenes()) ++seen[scene.code];
    for (const auto& [code, count] : seen) {
        EXPECT_EQ(count, 1) << "scene " << code << " is registered by more than one room";
        EXPECT_TRUE(kGameScenes.count(code)) << "scene " << code << " is not one of the game's";
    }
    for (const auto& [code, flags] : kGameScenes) EXPECT_TRUE(seen.count(code)) << "no room registers scene " << code;
}

TEST(SceneTable, FindsEveryCodeWithItsBranchAndFlags) {
    for (const auto& [code, flags] : kGameScenes) {
        const advlib::SceneEntry* scene = advlib::FindScene(code);
        // A missing code ends the test here, since the lines below read through the pointer.
        ASSERT_NE(scene, nullptr) << code;
        EXPECT_EQ(scene->code, code);
        EXPECT_NE(scene->branch, nullptr) << code;
        EXPECT_EQ(scene->flags, flags) << "scene " << code;
    }
}

TEST(SceneTable, CodesWithoutABranchFindNothing) {
    // Mostly near misses: 112, 124, 138, 146, 212, 242, 989 and 992 lie next to real codes, so a
    // lookup that took the nearest entry would be caught. -110 differs from a real code in its
    // sign alone, and 32767 is the largest value the type holds.
    for (const std::int16_t code : {0, 1, 100, 112, 124, 138, 146, 200, 212, 242, 989, 992, -110, 32767}) {
        EXPECT_EQ(advlib::FindScene(code), nullptr) << code;
    }
}

// The scenes' short pictures, named, against the strings the game's design
// quotes: erasers made from their drawings keep the quoted bytes.
TEST(PictureList, ShortPicturesAreTheQuotedStrings) {
    // The key is the name looked up, the value the text it must give. The two names of a pair can
    // differ, as IceboxDoorErase does from kIceboxOpening. Because the map holds std::string, the
    // comparison below is by characters and not by address.
    const std::map<std::string, std::string> kQuoted = {
        {"DoorHandleErase", quoted::kDoorHandleErase},
        {"SinkHandle", quoted::kSinkHandle},
        {"SinkHandleErase", quoted::kSinkHandleErase},
        {"SinkDoorOnFloor", quoted::kSinkDoorOnFloor},
        {"Knife", quoted::kKnife},
        {"KnifeErase", quoted::kKnifeErase},
        {"IceboxDoorErase", quoted::kIceboxOpening},
        {"BlueKeyErase", quoted::kBlueKeyErase},
        {"DeskCloseUp", quoted::kDeskCloseUp},
        {"RedKey", quoted::kRedKey},
        {"RedKeyErase", quoted::kRedKeyErase},
        {"ClosetHandleErase", quoted::kClosetHandleErase},
        {"PillowTear", quoted::kPillowTear},
        {"YellowKey", quoted::kYellowKey},
        {"YellowKeyErase", quoted::kYellowKeyErase},
        {"WestDoorHandleErase", quoted::kWestDoorHandleErase},
        {"WestDoorOpening", quoted::kWestDoorOpening},
        {"Strongbox", quoted::kStrongbox},
        {"RedKeyTurned", quoted::kRedKeyTurned},
        {"BlueKeyTurned", quoted::kBlueKeyTurned},
        {"YellowKeyTurned", quoted::kYellowKeyTurned},
    };
    for (const auto& [name, text] : kQuoted) {
        const picture::NamedPicture* found = picture::FindPicture(name);
        ASSERT_NE(found, nullptr) << name << " is not a named picture";
        EXPECT_EQ(found->text, text) << name;
    }
}

TEST(PictureList, NamesAreUniqueAndFoundByName) {
    std::set<std::string> names;
    const auto all = picture::NamedPictures();
    ASSERT_FALSE(all.empty());
    // std::is_sorted accepts equal neighbours, so this check alone would let a name appear twice;
    // the insert into the set in the loop catches that. One side is made a std::string so that the
    // names are compared by their characters.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return std::string(a.name) < b.name; }));
    for (const picture::NamedPicture& picture : all) {
        EXPECT_TRUE(names.insert(picture.name).second) << picture.name << " is named twice";
        const picture::NamedPicture* found = picture::FindPicture(picture.name);
        ASSERT_NE(found, nullptr) << picture.name;
        EXPECT_EQ(found->text, picture.text);
        ASSERT_NE(picture.text, nullptr);
        // The first character picks the colour. Primitives in script_chains_test.cpp takes '1' as
        // the foreground and anything else as the background, so a picture without this digit
        // would have its first letter swallowed as a colour.
        EXPECT_TRUE(picture.text[0] == '0' || picture.text[0] == '1') << picture.name << " has no colour";
    }
    for (const char* name : {"Title1", "Title2", "Title3", "DoorWall", "Fin"}) {
        EXPECT_NE(picture::FindPicture(name), nullptr) << name;
    }
    EXPECT_EQ(picture::FindPicture("NoSuchPicture"), nullptr);
    EXPECT_EQ(picture::FindPicture(""), nullptr);
}

}  // namespace
