/*
 * Keeps two byte grids of one shape, one for marks still to be painted and one for squares that a
 * repaint has taken. Mark sets bytes in the first, Take merges them into the second and clears the
 * first, and Painted clears the second. FillTaken reads the second grid, so it belongs between
 * Take and Painted. Resize gives both grids their length and has to run before the first Mark,
 * because the vectors start empty.
 */
#include "drawing/changed_squares.h"

#include <algorithm>

void ChangedSquares::Resize(QSize device) {
    device_ = device;
    squares_ = static_cast<long>(device_.width()) * device_.height() >= from_;
    side_ = squares_ ? kSide : std::max(device_.width(), device_.height());
    // Rounded up, so that a part square at the edge counts: 100 pixels at side 32 give (100 + 31)
    // / 32 = 4 columns, the last with 4 pixels in the picture.
    columns_ = (device_.width() + side_ - 1) / side_;
    rows_ = (device_.height() + side_ - 1) / side_;
    const std::size_t squares = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    marked_.assign(squares, 0);
    taken_.assign(squares, 0);
    takenValid_ = false;
    takenCount_ = 0;
}

bool ChangedSquares::SetFrom(long devicePixels) {
    if (devicePixels == from_) return false;
    from_ = devicePixels;
    Resize(device_);
    return true;
}

void ChangedSquares::Mark(QRect device) {
    // Within the picture, and into the bounds (by hand: every step of
    // every scene comes here).
    const int left = std::max(device.left(), 0), top = std::max(device.top(), 0);
    const int right = std::min(device.right(), device_.width() - 1);
    const int bottom = std::min(device.bottom(), device_.height() - 1);
    // An empty rectangle ends here too, as its right edge lies left of its left one.
    if (left > right || top > bottom) return;
    device = QRect(QPoint(left, top), QPoint(right, bottom));
    if (bounds_.isEmpty()) {
        bounds_ = device;
    } else {
        bounds_.setCoords(std::min(bounds_.left(), left), std::min(bounds_.top(), top),
                          std::max(bounds_.right(), right), std::max(bounds_.bottom(), bottom));
    }
    if (!squares_) {
        // One square, the whole picture.
        grown_ |= marked_[0] == 0;
        marked_[0] = 1;
        return;
    }
    for (int row = device.top() / side_; row <= device.bottom() / side_; ++row) {
        std::uint8_t* square = &marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
        for (int column = device.left() / side_; column <= device.right() / side_; ++column) {
            grown_ |= square[column] == 0;
            square[column] = 1;
        }
    }
}

void ChangedSquares::Take() {
    takenCount_ = 0;
    // The `|=` runs first and yields 0 or 1, so the count also takes in squares from earlier takes
    // not yet painted.
    for (std::size_t i = 0; i < marked_.size(); ++i) takenCount_ += taken_[i] |= marked_[i];
    // With one square FewTaken stays false, however little was marked.
    takenValid_ = squares_;
    Forget();
}

void ChangedSquares::Forget() {
    std::fill(marked_.begin(), marked_.end(), 0);
    bounds_ = QRect();
    grown_ = false;
}

void ChangedSquares::Painted() {
    std::fill(taken_.begin(), taken_.end(), 0);
    takenValid_ = false;
    takenCount_ = 0;
}

// In whole numbers: of 100 squares, 69 are few (690 < 700) and 70 are not.
bool ChangedSquares::FewTaken() const { return takenValid_ && takenCount_ * 10 < taken_.size() * 7; }

// `band` holds the runs of the rows joined so far, `next` those of the current row. Columns 2 and
// 3 taken in rows 0 and 1, at side 32, become one rectangle from (64, 0) to (127, 63).
std::vector<QRect> ChangedSquares::Taken() const {
    const QRect picture(QPoint(0, 0), device_);
    std::vector<QRect> taken, band, next;
    auto flush = [&] {
        for (const QRect& r : band) taken.push_back(r & picture);
        band.clear();
    };
    for (int row = 0; row < rows_; ++row) {
        const std::uint8_t* square = &taken_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
        next.clear();
        for (int column = 0; column < columns_;) {
            if (!square[column]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < columns_ && square[column]) ++column;
            next.emplace_back(QPoint(from * side_, row * side_), QPoint(column * side_ - 1, (row + 1) * side_ - 1));
        }
        const bool same = next.size() == band.size() &&
                          std::equal(next.begin(), next.end(), band.begin(), [](const QRect& a, const QRect& b) {
                              return a.left() == b.left() && a.right() == b.right();
                          });
        if (same) {
            // Two rows without runs also count as the same; the loop then has no turns, so front()
            // is not called on an empty vector.
            for (QRect& r : band) r.setBottom(next.front().bottom());
            continue;
        }
        flush();
        band = next;
    }
    // The last band is still held here, since only a change of runs flushes it.
    flush();
    return taken;
}

void ChangedSquares::FillTaken(QPainter& p, QPoint at, QRect reach, QColor back) const {
    for (const QRect& r : Taken()) p.fillRect((r & reach).translated(at), back);
}
