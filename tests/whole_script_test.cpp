// The whole-game tour recorded string by string: every named picture drawn,
// every erasure over something drawn.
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
// 4. The whole script.

// Records each DrawPicture call's primitives.  The renderer reads the
// picture area's colour once per string, before its first primitive, so
// every colour read begins a new string.
class RecordingPlatform : public ImagePlatform {
public:
    struct Call {
        bool foreground;
        std::vector<Primitive> primitives;
        int clears;  // picture clears before this call
        advlib::Colour colour;
    };
    std::vector<Call> calls;
    int clears = 0;
    int mismatchedColours = 0;
    int orphanPrimitives = 0;

    RecordingPlatform() : ImagePlatform(true) {}

    void ClearPicture() override {
        ++clears;
        ImagePlatform::ClearPicture();
    }
    advlib::Colour ForeColour() override {
        const advlib::Colour c = ImagePlatform::ForeColour();
        calls.push_back({true, {}, clears, c});
        return c;
    }
    advlib::Colour BackColour() override {
        const advlib::Colour c = ImagePlatform::BackColour();
        calls.push_back({false, {}, clears, c});
        return c;
    }
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        Record({'L', {x1, y1, x2, y2}}, c);
        ImagePlatform::DrawLine(x1, y1, x2, y2, c);
    }
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        Record({'B', {x1, y1, x2, y2}}, c);
        ImagePlatform::DrawBox(x1, y1, x2, y2, c);
    }
    void DrawCircle(float x, float y, float r, advlib::Colour c) override {
        Record({'C', {x, y, r, 0}}, c);
        ImagePlatform::DrawCircle(x, y, r, c);
    }

private:
    void Record(const Primitive& p, advlib::Colour c) {
        if (calls.empty() || calls.back().clears != clears) {
            ++orphanPrimitives;
            return;
        }
        if (c != calls.back().colour) ++mismatchedColours;
        calls.back().primitives.push_back(p);
    }
};

struct TourRecord {
    std::vector<RecordingPlatform::Call> calls;
    int orphanPrimitives;
    int mismatchedColours;
    std::int16_t lastScene;
    int boxes;
};

TourRecord PlayTour() {
    advlib::ResetState();
    RecordingPlatform window;
    advlib::SetPlatform(&window);
    for (const script::TourStep& step : script::WholeGame()) {
        EXPECT_TRUE(script::PlayStep(step.step)) << step.step;
    }
    advlib::SetPlatform(nullptr);
    return {window.calls, window.orphanPrimitives, window.mismatchedColours, advlib::SceneNo, window.boxesShown};
}

TEST(WholeScript, TourReachesTheFinalScreen) {
    const TourRecord tour = PlayTour();
    EXPECT_EQ(tour.lastScene, 991);
    EXPECT_EQ(tour.boxes, 1) << "the wife's voice";
    EXPECT_EQ(tour.orphanPrimitives, 0) << "primitives drawn outside a picture string";
    EXPECT_EQ(tour.mismatchedColours, 0) << "a string drawn in more than one colour";
}

// Each call of a whole game: the named picture it reads as, or its
// primitives written out.
std::set<std::string> DrawnPictures(const TourRecord& tour) {
    std::map<std::string, std::string> namedFor;  // written-out text -> the named picture's own text
    for (const auto& named : picture::NamedPictures()) {
        const auto t = ReadPicture(named.text);
        namedFor[Text(t.foreground, t.primitives)] = named.text;
    }
    std::set<std::string> drawn;
    for (const auto& call : tour.calls) {
        const std::string written = Text(call.foreground, call.primitives);
        const auto it = namedFor.find(written);
        drawn.insert(it != namedFor.end() ? it->second : written);
    }
    return drawn;
}

TEST(WholeScript, EveryNamedPictureIsDrawnSomewhereInAWholeGame) {
    const std::set<std::string> drawn = DrawnPictures(PlayTour());
    const auto named = picture::NamedPictures();
    ASSERT_FALSE(named.empty());
    for (const auto& picture : named) {
        EXPECT_EQ(drawn.count(picture.text), 1u) << picture.name << " is never drawn";
    }
}

// The list of named pictures is the whole list: a drawing written out in a
// scene instead of named shows here.
TEST(WholeScript, EveryPictureOfAWholeGameIsANamedPicture) {
    std::set<std::string> named;
    for (const auto& picture : picture::NamedPictures()) named.insert(picture.text);
    for (const std::string& drawn : DrawnPictures(PlayTour())) {
        EXPECT_EQ(named.count(drawn), 1u) << drawn << " is drawn but has no name";
    }
}

// The tour's pictures as designed: how many differ, how many erase, and
// that the longest is the entrance wall.
TEST(WholeScript, TourDrawsTheDesignedPicturesAndErasers) {
    const std::set<std::string> drawn = DrawnPictures(PlayTour());
    const int erasers =
        static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const std::string& s) { return s[0] == '0'; }));
    std::size_t longest = 0;
    for (const auto& s : drawn) longest = std::max(longest, s.size());
    EXPECT_EQ(drawn.size(), 47u);
    EXPECT_EQ(erasers, 11);
    EXPECT_EQ(longest, std::string(pictures::EntranceWall).size());
    EXPECT_EQ(longest, 845u);
}

// Whatever an erase string removes, the picture drawn since the last clear
// draws in the foreground, whole or as the line or box edge it is part of.
TEST(WholeScript, EveryErasureRemovesSomethingDrawn) {
    const TourRecord tour = PlayTour();
    int erasures = 0;
    for (std::size_t i = 0; i < tour.calls.size(); ++i) {
        const auto& call = tour.calls[i];
        if (call.foreground) continue;
        ++erasures;
        EXPECT_FALSE(call.primitives.empty()) << "an empty erase string";
        for (const auto& e : call.primitives) {
            bool on = false;
            for (std::size_t k = 0; k < i; ++k) {
                const auto& before = tour.calls[k];
                if (!before.foreground || before.clears != call.clears) continue;
                for (const auto& d : before.primitives) on = on || LiesOn(e, d, true);
            }
            EXPECT_TRUE(on) << Text(e) << " of " << Text(false, call.primitives) << " lies on nothing drawn";
        }
    }
    EXPECT_GE(erasures, 11);
}

}  // namespace
