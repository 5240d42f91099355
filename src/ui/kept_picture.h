// The picture area's persistent picture.  It keeps, in picture units, what
// was drawn since it was last cleared (the lines, boxes and circles with
// their colours, and the printed text with its place and font), and paints
// all of it in order, in device pixels, whenever the area is painted: a new
// size, a new user scale or a new device pixel ratio never leaves stale
// pixels, and lines are as crisp on a HiDPI screen as on any other.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/step_drawer.h"

class KeptPicture {
public:
    KeptPicture();
    ~KeptPicture();

    // New size of the inner area, in logical pixels.
    void Resize(QSize pixels);
    // Device pixels a logical pixel (1, 1.25, 1.5, 2 ...).
    void SetDevicePixelRatio(double ratio);
    // The user scale, in picture units.
    void SetScale(double width, double height);

    QSize Size() const { return logical_; }
    double DevicePixelRatio() const { return ratio_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    // The picture as an image in device pixels (for the tools and tests;
    // made when first asked for).
    const QImage& Image() const;
    // Paints the picture onto a widget's painter, its top-left corner at
    // `origin` (logical pixels), pixel for pixel as in the image.  Given
    // the rectangle to repaint (logical pixels, as the painter counts
    // them), only the steps that reach into it are drawn.  With
    // `changesOnly`, the surface shows the picture as it was when its
    // changes were last taken (TakeChanged) everywhere but in the squares
    // taken: only those are filled with the background before the steps
    // are drawn again, which leaves every other pixel as it was.
    void PaintOn(QPainter& p, QPoint origin, QRect area = QRect(), bool changesOnly = false) const;

    QColor Fore() const { return fore_; }
    QColor Back() const { return back_; }
    void SetFore(QColor c) { fore_ = c; }

    void Clear();
    void Line(double x1, double y1, double x2, double y2, QColor c);
    void Box(double x1, double y1, double x2, double y2, QColor c);
    void Circle(double x, double y, double r, QColor c);

    QFont Font() const { return font_; }
    void SetFontSize(double points);
    void SetPrintPosition(double x, double y);
    void Print(const QString& text);

    // Picture units to device pixels.
    int PixelX(double x) const { return static_cast<int>(std::floor(x * device_.width() / scaleWidth_ + 0.5)); }
    int PixelY(double y) const { return static_cast<int>(std::floor(y * device_.height() / scaleHeight_ + 0.5)); }
    // Width of every line, in device pixels: the look of one logical pixel.
    int PenWidth() const { return penWidth_; }
    // A radius, through the horizontal scale, and the font of printed text.
    int Radius(double r) const;
    QFont DeviceFont(double points) const;

    // Drawing between these two that only repeats what was drawn last (a
    // scene drawn again after a relayout) is not kept twice.  Drawing that
    // repeats the steps just before it (a command entered again that draws
    // the same over the picture) is never kept twice either.
    void BeginRepeat();
    void EndRepeat();
    // How many drawing steps are kept.
    std::size_t Kept() const { return kept_.size(); }

    // The changes since they were last taken, marked in squares of device
    // pixels: the pixels of the steps drawn, and of the steps a clear took
    // away (the rest of a cleared picture was the background already).
    // The logical rectangle round them, and whether more squares were
    // marked since this was last asked.
    QRect Changed() const;
    bool ChangedGrew() { return std::exchange(grown_, false); }
    // The changes go to be painted (PaintOn with changesOnly): the
    // rectangle round them is returned and they are marked afresh.
    QRect TakeChanged();
    // A paint is done: the squares taken are shown.
    void ChangesPainted();
    void ForgetChanged();
    // Device pixels a side of the squares: fewer squares cost more in
    // filling, more cost more in rectangles to fill.
    static constexpr int kTile = 32;
    // Device pixels from which a picture is marked in squares: a smaller
    // one is in the cache, where filling all of it costs less than the
    // marking.  Another count may be set (the fuzzer marks small ones too).
    static constexpr long kSquaresFrom = 800'000;
    void SetSquaresFrom(long devicePixels);

private:
    using Step = PictureStep;

    void Draw(const Step& step);
    // Drops the last steps when they only repeat the ones before them.
    void DropRepeat();
    // Drops the last n steps, a copy of the n before them.
    void DropLast(std::size_t n);
    static std::size_t Mark(const Step& step);
    // Size, scale or pixel ratio changed: everything kept is drawn again.
    void Redraw();
    QSize DeviceSize() const { return device_; }
    // The size and pen in device pixels follow the size and ratio.
    void FollowDevice();
    // The device pixels a step may touch.
    QRect Extent(const Step& step) const;
    // Marks the squares of the device pixels a step may touch: a line's
    // run in pieces, a box's four edges, a circle or text as its extent.
    void MarkStep(const Step& step);
    void MarkLine(QPoint a, QPoint b);
    void Changed(QRect device);
    void MarkAll();
    // Fills the taken squares within `reach` (device pixels of the
    // picture), the picture's corner at `at`.
    void FillTaken(QPainter& p, QPoint at, QRect reach) const;

    QSize logical_{1, 1};
    double ratio_ = 1;
    QSize device_{1, 1};
    int penWidth_ = 1;
    double scaleWidth_ = 7500;
    double scaleHeight_ = 4956;
    QColor fore_{Qt::white};
    QColor back_{Qt::black};
    QFont font_;
    double printX_ = 0;
    double printY_ = 0;

    std::vector<Step> kept_;
    // The device pixels each kept step may touch, at the present size.
    std::vector<QRect> extents_;
    // The distances n at which the last steps repeat the ones n before
    // them, each with how many steps in a row, up to the last one, do so.
    std::vector<std::pair<std::size_t, std::size_t>> runs_;
    // A mark for the hash of every step kept since the last clear: a step
    // whose mark is not set repeats none of them.
    std::bitset<4096> seen_;
    std::size_t repeatFrom_ = 0;
    bool repeating_ = false;

    // The image, when asked for, and how many kept steps it shows.
    mutable QImage image_;
    mutable std::size_t imageSteps_ = 0;
    mutable bool stale_ = true;
    // The squares marked and the squares taken, a byte each, row by row,
    // and the device pixels round the marked ones.
    int tileSide_ = kTile;
    int tileColumns_ = 1;
    int tileRows_ = 1;
    std::vector<std::uint8_t> marked_;
    std::vector<std::uint8_t> taken_;
    QRect markedBounds_;
    // Marked in squares at this size; whether the squares taken are known
    // (not since the size or ratio changed), and how many are taken.
    long squaresFrom_ = kSquaresFrom;
    bool squares_ = false;
    bool takenValid_ = false;
    std::size_t takenCount_ = 0;
    bool grown_ = false;
};
