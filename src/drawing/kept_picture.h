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
#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/changed_squares.h"
#include "drawing/device_grid.h"
#include "drawing/picture_step.h"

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

    QSize Size() const { return grid_.Logical(); }
    double DevicePixelRatio() const { return grid_.Ratio(); }
    double ScaleWidth() const { return grid_.ScaleWidth(); }
    double ScaleHeight() const { return grid_.ScaleHeight(); }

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

    // Picture units to device pixels, and the width of every line.
    int PixelX(double x) const { return grid_.PixelX(x); }
    int PixelY(double y) const { return grid_.PixelY(y); }
    int PenWidth() const { return grid_.PenWidth(); }

    // Drawing between these two that only repeats what was drawn last (a
    // scene drawn again after a relayout) is not kept twice.  Drawing that
    // repeats the steps just before it (a command entered again that draws
    // the same over the picture) is never kept twice either.
    void BeginRepeat();
    void EndRepeat();
    // How many drawing steps are kept.
    std::size_t Kept() const { return kept_.size(); }

    // The changes since they were last taken, marked in squares of device
    // pixels (ChangedSquares): the pixels of the steps drawn, and of the
    // steps a clear took away (the rest of a cleared picture was the
    // background already).  The logical rectangle round them, and whether
    // more squares were marked since this was last asked.
    QRect Changed() const;
    bool ChangedGrew() { return squares_.Grew(); }
    // The changes go to be painted (PaintOn with changesOnly): the
    // rectangle round them is returned and they are marked afresh.
    QRect TakeChanged();
    // A paint is done: the squares taken are shown.
    void ChangesPainted() { squares_.Painted(); }
    void ForgetChanged() { squares_.Forget(); }
    // Device pixels from which a picture is marked in squares.  Another
    // count may be set (the fuzzer marks small ones too).
    static constexpr long kSquaresFrom = ChangedSquares::kFrom;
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
    QSize DeviceSize() const { return grid_.Device(); }
    // The size and pen in device pixels, and the squares, follow the size
    // and ratio.
    void FollowDevice(QSize logical, double ratio);
    // The device pixels a step may touch.
    QRect Extent(const Step& step) const;
    // Marks the squares of the device pixels a step may touch: a line's
    // run in pieces, a box's four edges, a circle or text as its extent.
    void MarkStep(const Step& step);
    void MarkLine(QPoint a, QPoint b);

    QColor fore_{Qt::white};
    QColor back_{Qt::black};
    QFont font_;
    DeviceGrid grid_;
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

    ChangedSquares squares_;
};
