// The window tests' fixture: a box nobody closes ends the wait and fails
// the test with the box's title and text.
#include "support/window_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>

namespace {

using Fixture = WindowFixture;

TEST_F(Fixture, ABoxLeftOpenIsClosedAndFailsTheTestNamingIt) {
    EXPECT_NONFATAL_FAILURE(QMessageBox::information(nullptr, "Left open", "Nobody closes this box."),
                            "a box was left open: \"Left open\": Nobody closes this box.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Fixture, TheGamesBoxLeftOpenIsNamedToo) {
    form->start->trigger();
    advlib::SceneNo = 990;
    EXPECT_NONFATAL_FAILURE(advlib::RunScene(), "a box was left open: \"妻の声\": 「あなた、何してるの！」");
}

TEST_F(Fixture, ABoxClosedByTheTestPassesUnnoticed) {
    BoxCloser closer;
    QMessageBox::information(nullptr, "Closed", "The closer answers this box.");
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, "Closed");
}

}  // namespace
