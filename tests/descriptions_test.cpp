// The words of the picture area: every view of a whole game described, the
// clues spelled out as drawn, and nothing said of a drawing it does not know.
#include "script/descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/advlib.h"
#include "fake_window.h"
#include "script/tour.h"

namespace {

// A recording window that also keeps the picture strings drawn since the
// picture area was last cleared, as a window that describes its picture does.
class DescribingWindow : public FakeWindow {
public:
    std::vector<std::string> drawings;

    void ClearPicture() override {
        FakeWindow::ClearPicture();
        drawings.clear();
    }
    void NoteDrawing(const std::string& picture) override { drawings.push_back(picture); }
};

class Descriptions : public ::testing::Test {
protected:
    void SetUp() override { advlib::ResetState(); }
    void TearDown() override { advlib::ResetState(); }
    DescribingWindow window;
};

TEST_F(Descriptions, EveryViewOfAWholeGameIsDescribedAndEveryDrawingHasWords) {
    for (const script::TourStep& step : script::WholeGame()) {
        ASSERT_TRUE(script::PlayStep(step.step)) << step.step;
        EXPECT_FALSE(script::DescribeView(window.drawings).empty()) << "after " << step.step;
        for (const std::string& drawing : window.drawings) {
            EXPECT_TRUE(script::HasWords(drawing)) << "after " << step.step << ": " << drawing;
        }
    }
}

}  // namespace
