// What changed in a picture since it was last painted, in squares of
// device pixels: marked as drawing reaches them, taken when a repaint is
// asked for, and shown once the paint is done.  A repaint then fills only
// the squares taken with the background before the picture is drawn over
// them again; every other pixel stays as it was.
//
// A smaller picture (under `kFrom` device pixels) is one square, the whole
// picture: filling all of it costs less than the marking.
//
// What they earn: a key step in the maximised layout (a right turn with
// its repaint; divudovud_bench --pairs=15 --keys, offscreen, the median of
// two or three runs), with the squares and with every picture one square,
// beside the device pixels the step repaints:
//   3840 x 2160 at scale 1   6.2 M pixels   200 us    815 us
//   2560 x 1440 at scale 1   2.6 M          115 us    140 us
//   2560 x 1440 at scale 2   2.1 M          120 us    140 us
//   1920 x 1080 at scale 1   1.4 M           84 us     86 us
//   1920 x 1080 at scale 2   1.1 M           88 us     88 us
// The gain grows with the picture: clear from about 2 M device pixels, four
// times at 4K; below that the marking costs about what it saves.  Should
// the gain go, dropping this class leaves one fill of the repaint.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <utility>
#include <vector>

class ChangedSquares {
public:
    // Device pixels a side of the squares: fewer squares cost more in
    // filling, more cost more in rectangles to fill.
    static constexpr int kSide = 32;
    // Device pixels from which a picture is marked in squares: a smaller
    // one is in the cache, where filling all of it costs less than the
    // marking.
    static constexpr long kFrom = 800'000;

    // The picture's size in device pixels: no square is marked or taken.
    // (The rectangle round the marks stays: it is still to be repainted.)
    void Resize(QSize device);
    // Another count from which the picture is in squares (the fuzzer marks
    // small ones too); whether it changed.  When it did, the squares start
    // afresh at the same size.
    bool SetFrom(long devicePixels);
    // Whether the picture is marked in squares, and their side (the whole
    // picture when it is one square).
    bool InSquares() const { return squares_; }
    int Side() const { return side_; }

    // Marks the squares that these device pixels reach, within the picture.
    void Mark(QRect device);
    void MarkAll() { Mark(QRect(QPoint(0, 0), device_)); }
    // The device pixels round the marks, and whether more squares were
    // marked since this was last asked.
    QRect Bounds() const { return bounds_; }
    bool Grew() { return std::exchange(grown_, false); }
    // The marks go to be painted: they join the squares taken, and the
    // marking starts afresh.
    void Take();
    void Forget();
    // A paint is done: the squares taken are shown.
    void Painted();

    // Whether the squares taken are known (not since the size changed) and
    // few enough that filling them alone is worth it: from 70 % of the
    // picture, one fill is cheaper than many.
    bool FewTaken() const;
    // The squares taken, as rectangles of device pixels within the picture:
    // runs of squares in a row, and rows of the same runs together.
    std::vector<QRect> Taken() const;
    // Fills the taken squares within `reach` (device pixels of the
    // picture), the picture's corner at `at`.
    void FillTaken(QPainter& p, QPoint at, QRect reach, QColor back) const;

private:
    QSize device_{1, 1};
    long from_ = kFrom;
    bool squares_ = false;
    // The squares marked and the squares taken, a byte each, row by row,
    // and the device pixels round the marked ones.
    int side_ = kSide;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::uint8_t> marked_;
    std::vector<std::uint8_t> taken_;
    QRect bounds_;
    // Whether the squares taken are known, and how many are taken.
    bool takenValid_ = false;
    std::size_t takenCount_ = 0;
    bool grown_ = false;
};
