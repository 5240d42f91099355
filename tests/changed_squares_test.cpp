// The changed squares of a picture: which rectangles a repaint fills after
// what was marked, when filling them alone is worth it, and from what size
// a picture is marked in squares at all.
#include "drawing/changed_squares.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

// Rectangles as a failure shows them.
void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.left() << ", " << r.top() << ") - (" << r.right() << ", " << r.bottom() << ")";
}

namespace {

// The literal coordinates in the tables below suppose a side of 32: pixel 40 lies in column 1, 64
// starts column 2 and 96 starts column 3. Another side would need those numbers worked out again.
constexpr int kSide = ChangedSquares::kSide;

// A square picture's squares, by column and row.
QRect Square(int column, int row, int columns = 1, int rows = 1) {
    // The last two arguments count squares, not pixels. With a side of 32, Square(1, 2, 2) is
    // QRect(32, 64, 64, 32), which is columns 1 and 2 of row 2.
    return QRect(column * kSide, row * kSide, columns * kSide, rows * kSide);
}

// A picture marked in squares whatever its size.
ChangedSquares Squares(QSize device) {
    ChangedSquares squares;
    // At the default count a picture as small as 100 x 70 would be treated as one square, and the
    // tests of single squares would see the whole picture instead.
    squares.SetFrom(0);
    squares.Resize(device);
    return squares;
}

// One row of the table: the marks go in one after another, and a single take follows them all.
struct MarksCase {
    const char* what;
    QSize device;
    std::vector<QRect> marks;
    // Compared as a whole vector, so the order counts too: upper rows come first, and within a row
    // the left run comes before the right one.
    std::vector<QRect> filled;
};

// Found by googletest through the argument's type, so a failure names the case instead of dumping
// the bytes of the struct.
void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.what; }

class MarksToRectangles : public testing::TestWithParam<MarksCase> {};

TEST_P(MarksToRectangles, FillsTheSquaresTheMarksReachAndNoOther) {
    const MarksCase& c = GetParam();
    ChangedSquares squares = Squares(c.device);
    for (const QRect& mark : c.marks) squares.Mark(mark);
    // Taken() reports what Take() has moved out of the marks, so the marks alone are not enough
    // for the comparison.
    squares.Take();
    EXPECT_EQ(squares.Taken(), c.filled) << c.what;
}

// A mark of QRect(40, 40, 40, 70) covers x 40 to 79 and y 40 to 109, so columns 1 and 2 in rows 1
// to 3. The run is the same in each row, so one rectangle holds all six squares; runs that differ
// in width, or have an empty row between them, stay apart. In the 100 x 70 picture the square at
// (96, 64) ends at (99, 69). The case names hold spaces, which test names may not, so the index
// names the test.
INSTANTIATE_TEST_SUITE_P(
    ChangedSquares, MarksToRectangles,
    testing::Values(
        MarksCase{"one pixel", {320, 320}, {QRect(40, 40, 1, 1)}, {Square(1, 1)}},
        MarksCase{"a mark across a square's edge", {320, 320}, {QRect(60, 40, 10, 10)}, {Square(1, 1, 2)}},
        MarksCase{"two marks a square apart",
                  {320, 320},
                  {QRect(0, 0, 1, 1), QRect(64, 0, 1, 1)},
                  {Square(0, 0), Square(2, 0)}},
        MarksCase{"the same run in rows below each other", {320, 320}, {QRect(40, 40, 40, 70)}, {Square(1, 1, 2, 3)}},
        MarksCase{"runs of other widths in the rows",
                  {320, 320},
                  {QRect(40, 40, 1, 1), QRect(40, 70, 40, 1)},
                  {Square(1, 1), Square(1, 2, 2)}},
        MarksCase{"a band broken by an empty row",
                  {320, 320},
                  {QRect(40, 0, 1, 1), QRect(40, 64, 1, 1)},
                  {Square(1, 0), Square(1, 2)}},
        MarksCase{"squares at the picture's edge cut to it",
                  {100, 70},
                  {QRect(97, 65, 50, 50)},
                  {QRect(QPoint(96, 64), QPoint(99, 69))}},
        MarksCase{"a mark outside the picture", {100, 70}, {QRect(-20, -20, 10, 10), QRect(200, 10, 5, 5)}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ChangedSquares, KeepsWhatWasTakenUntilItIsPainted) {
    ChangedSquares squares = Squares({320, 320});
    squares.Mark(Square(0, 0));
    EXPECT_EQ(squares.Bounds(), Square(0, 0));
    squares.Take();
    // Bounds() covers just the marks that wait for a take, while the taken squares stay in
    // Taken().
    EXPECT_TRUE(squares.Bounds().isEmpty()) << "taken marks are marked afresh";
    squares.Mark(Square(3, 0));
    // The second take adds to the first, as no paint came between them. Replacing the earlier
    // squares would leave Square(0, 0) unfilled.
    squares.Take();
    EXPECT_EQ(squares.Taken(), (std::vector<QRect>{Square(0, 0), Square(3, 0)}));
    squares.Painted();
    EXPECT_TRUE(squares.Taken().empty());
}

// Grew() answers for the latest mark and not for all marks so far. Pixels 1 and 5 both lie in
// column 0, so the second mark brings no new square, while pixel 100 lies in column 3 and does.
TEST(ChangedSquares, SaysWhenASquareIsMarkedForTheFirstTime) {
    ChangedSquares squares = Squares({320, 320});
    squares.Mark(QRect(1, 1, 2, 2));
    EXPECT_TRUE(squares.Grew());
    squares.Mark(QRect(5, 5, 2, 2));
    EXPECT_FALSE(squares.Grew()) << "the same square again";
    squares.Mark(QRect(100, 5, 2, 2));
    EXPECT_TRUE(squares.Grew());
}

TEST(ChangedSquares, FillsTheTakenSquaresAloneUnderSeventyPerCentOfThePicture) {
    // Ten squares in a row.
    for (int taken = 1; taken <= 10; ++taken) {
        // Each count gets a fresh object, so no squares carry over from the round before.
        ChangedSquares squares = Squares({10 * kSide, kSide});
        squares.Mark(Square(0, 0, taken));
        EXPECT_FALSE(squares.FewTaken()) << "nothing is taken yet";
        squares.Take();
        // The limit itself is already too many: 6 of 10 squares are filled alone, 7 of 10 are not.
        EXPECT_EQ(squares.FewTaken(), taken < 7) << taken << " of 10 squares taken";
        squares.Painted();
        EXPECT_FALSE(squares.FewTaken()) << "painted";
    }
}

TEST(ChangedSquares, ForgetsTheTakenSquaresAtANewSize) {
    ChangedSquares squares = Squares({320, 320});
    squares.Mark(Square(0, 0));
    squares.Take();
    // The picture only gets wider here, so Square(0, 0) would still fit, yet it is dropped all the
    // same.
    squares.Resize({640, 320});
    EXPECT_FALSE(squares.FewTaken());
    EXPECT_TRUE(squares.Taken().empty());
}

TEST(ChangedSquares, ASmallerPictureIsOneSquare) {
    struct Case {
        QSize device;
        bool inSquares;
    };
    // The count is in pixels. A picture 1000 wide and kFrom / 1000 high has exactly kFrom pixels
    // and is still in squares; one row less is 1000 pixels short and is not. This needs kFrom to
    // be a multiple of 1000, as the division would otherwise round the first case below the limit.
    const long from = ChangedSquares::kFrom;
    for (const Case& c :
         {Case{{1000, static_cast<int>(from / 1000)}, true}, Case{{1000, static_cast<int>(from / 1000) - 1}, false},
          Case{{4000, 4000}, true}, Case{{500, 300}, false}}) {
        ChangedSquares squares;
        squares.Resize(c.device);
        EXPECT_EQ(squares.InSquares(), c.inSquares) << c.device.width() << " x " << c.device.height();
        squares.Mark(QRect(10, 10, 1, 1));
        // Bounds() is not widened to whole squares, in either way of marking.
        EXPECT_EQ(squares.Bounds(), QRect(10, 10, 1, 1)) << "the marks themselves are the bounds";
        squares.Take();
        const QRect whole(QPoint(0, 0), c.device);
        if (c.inSquares) {
            EXPECT_EQ(squares.Taken(), std::vector<QRect>{Square(0, 0)});
            EXPECT_TRUE(squares.FewTaken());
        } else {
            EXPECT_EQ(squares.Taken(), std::vector<QRect>{whole}) << "one mark takes the whole picture";
            EXPECT_FALSE(squares.FewTaken()) << "the whole picture is filled in one";
        }
    }
}

TEST(ChangedSquares, AnotherCountStartsTheSquaresAfresh) {
    ChangedSquares squares;
    squares.Resize({500, 300});
    ASSERT_FALSE(squares.InSquares());
    EXPECT_FALSE(squares.SetFrom(ChangedSquares::kFrom)) << "the same count";
    // Something has to be taken before the count changes, or the empty list at the end would prove
    // nothing.
    squares.Mark(QRect(0, 0, 1, 1));
    squares.Take();
    // SetFrom() tells whether the count changed. The new count applies at once to the size already
    // set, with no Resize() after it.
    EXPECT_TRUE(squares.SetFrom(0));
    EXPECT_TRUE(squares.InSquares());
    EXPECT_TRUE(squares.Taken().empty());
}

}  // namespace
