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

namespace {

// Every scene code of the game and whether a relayout may run it again.
const std::map<std::int16_t, bool> kGameScenes = {
    {110, true}, {111, true}, {120, true},  {121, true}, {122, true},  {123, true},  {125, true},  {126, true},
    {130, true}, {131, true}, {132, true},  {139, true}, {140, true},  {141, true},  {142, true},  {143, true},
    {144, true}, {145, true}, {210, true},  {211, true}, {220, true},  {221, true},  {222, true},  {223, true},
    {230, true}, {231, true}, {232, true},  {233, true}, {234, false}, {235, false}, {236, false}, {237, true},
    {240, true}, {241, true}, {990, false}, {991, true},
};

TEST(Tables, FindAndAllSpanEveryTableInTheOrderAdded) {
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
    for (const advlib::SceneEntry& scene : advlib::RegisteredScenes()) ++seen[scene.code];
    for (const auto& [code, count] : seen) {
        EXPECT_EQ(count, 1) << "scene " << code << " is registered by more than one room";
        EXPECT_TRUE(kGameScenes.count(code)) << "scene " << code << " is not one of the game's";
    }
    for (const auto& [code, again] : kGameScenes) EXPECT_TRUE(seen.count(code)) << "no room registers scene " << code;
}

TEST(SceneTable, FindsEveryCodeWithItsBranchAndFlags) {
    for (const auto& [code, again] : kGameScenes) {
        const advlib::SceneEntry* scene = advlib::FindScene(code);
        ASSERT_NE(scene, nullptr) << code;
        EXPECT_EQ(scene->code, code);
        EXPECT_NE(scene->branch, nullptr) << code;
        EXPECT_EQ((scene->flags & advlib::kOnce) == 0, again) << "scene " << code;
    }
}

TEST(SceneTable, CodesWithoutABranchFindNothing) {
    for (const std::int16_t code : {0, 1, 100, 112, 124, 138, 146, 200, 212, 242, 989, 992, -110, 32767}) {
        EXPECT_EQ(advlib::FindScene(code), nullptr) << code;
    }
}

TEST(PictureList, NamesAreUniqueAndFoundByName) {
    std::set<std::string> names;
    const auto all = picture::NamedPictures();
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return std::string(a.name) < b.name; }));
    for (const picture::NamedPicture& picture : all) {
        EXPECT_TRUE(names.insert(picture.name).second) << picture.name << " is named twice";
        const picture::NamedPicture* found = picture::FindPicture(picture.name);
        ASSERT_NE(found, nullptr) << picture.name;
        EXPECT_EQ(found->text, picture.text);
        ASSERT_NE(picture.text, nullptr);
        EXPECT_TRUE(picture.text[0] == '0' || picture.text[0] == '1') << picture.name << " has no colour";
    }
    for (const char* name : {"Title1", "Title2", "Title3", "DoorWall", "Fin"}) {
        EXPECT_NE(picture::FindPicture(name), nullptr) << name;
    }
    EXPECT_EQ(picture::FindPicture("NoSuchPicture"), nullptr);
    EXPECT_EQ(picture::FindPicture(""), nullptr);
}

}  // namespace
