#include "drawing/kept_picture.h"

#include <QFontMetrics>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "drawing/game_font.h"
#include "drawing/step_drawer.h"

KeptPicture::KeptPicture() : font_(GameFont(12)), grid_(font_) { FollowDevice(grid_.Logical(), grid_.Ratio()); }

KeptPicture::~KeptPicture() = default;

void KeptPicture::Resize(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == grid_.Logical()) return;
    FollowDevice(pixels, grid_.Ratio());
    Redraw();
}

void KeptPicture::SetDevicePixelRatio(double ratio) {
    if (ratio <= 0 || ratio == grid_.Ratio()) return;
    FollowDevice(grid_.Logical(), ratio);
    Redraw();
}

void KeptPicture::SetScale(double width, double height) {
    if (width == grid_.ScaleWidth() && height == grid_.ScaleHeight()) return;
    grid_.SetScale(width, height);
    Redraw();
}

const QImage& KeptPicture::Image() const {
    // Made only when asked for (tools and tests); the window paints the
    // kept steps itself.  Steps drawn since it was last brought up to date
    // are added; a new size, scale or ratio, or a clear, draws it anew.
    if (stale_ || image_.size() != DeviceSize()) {
        image_ = QImage(DeviceSize(), QImage::Format_RGB32);
        image_.fill(back_);
        imageSteps_ = 0;
        stale_ = false;
    }
    if (imageSteps_ < kept_.size()) {
        QPainter p(&image_);
        StepDrawer drawer(grid_, p, QPoint(0, 0));
        for (; imageSteps_ < kept_.size(); ++imageSteps_) drawer.Draw(kept_[imageSteps_]);
    }
    return image_;
}

void KeptPicture::PaintOn(QPainter& p, QPoint origin, QRect area, bool changesOnly) const {
    // Drawn in the device pixels of the surface itself, whatever its pixel
    // ratio, so that the steps land on the same pixels as in the image.  At
    // a fractional ratio a widget may sit half a device pixel off the grid,
    // where Qt would round rectangles and lines in different ways: the
    // picture's corner goes to the nearest whole device pixel instead.
    const QTransform transform = p.deviceTransform();
    const QPointF corner = transform.map(QPointF(origin));
    const QPoint at(static_cast<int>(std::floor(corner.x() + 0.5)), static_cast<int>(std::floor(corner.y() + 0.5)));
    p.save();
    const double ratio = grid_.Ratio();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    p.translate(-p.deviceTransform().map(QPointF(0, 0)));
    // The repaint in the picture's device pixels, a pixel more around for
    // lines that Qt rounds the other way.
    QRect reach(QPoint(0, 0), DeviceSize());
    if (!area.isNull()) reach &= transform.mapRect(QRectF(area)).toAlignedRect().translated(-at).adjusted(-2, -2, 2, 2);
    // Drawing a line, box or circle again over itself leaves its pixels
    // as they are; printed text is blended, and goes on a fresh background.
    const bool text = std::any_of(kept_.begin(), kept_.end(), [](const Step& s) { return s.kind == Step::Text; });
    if (changesOnly && squares_.FewTaken() && !text)
        squares_.FillTaken(p, at, reach, back_);
    else
        p.fillRect(reach.translated(at), back_);
    {
        StepDrawer drawer(grid_, p, at);
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            const QRect& e = extents_[i];
            if (e.left() <= reach.right() && reach.left() <= e.right() && e.top() <= reach.bottom() &&
                reach.top() <= e.bottom())
                drawer.Draw(kept_[i]);
        }
    }
    p.restore();
}

void KeptPicture::FollowDevice(QSize logical, double ratio) {
    grid_.Follow(logical, ratio);
    squares_.Resize(grid_.Device());
}

void KeptPicture::SetSquaresFrom(long devicePixels) {
    // The squares start afresh: all of it is to be painted again.
    if (squares_.SetFrom(devicePixels)) squares_.MarkAll();
}

void KeptPicture::Clear() {
    // Only what was drawn changes: the rest was the background already.
    if (squares_.InSquares())
        for (const Step& step : kept_) MarkStep(step);
    else
        squares_.MarkAll();
    kept_.clear();
    extents_.clear();
    runs_.clear();
    seen_.reset();
    stale_ = true;
    repeating_ = false;
}

void KeptPicture::Line(double x1, double y1, double x2, double y2, QColor c) {
    Draw({Step::Line, x1, y1, x2, y2, c.rgb(), {}, 0});
}

void KeptPicture::Box(double x1, double y1, double x2, double y2, QColor c) {
    Draw({Step::Box, x1, y1, x2, y2, c.rgb(), {}, 0});
}

void KeptPicture::Circle(double x, double y, double r, QColor c) { Draw({Step::Circle, x, y, r, 0, c.rgb(), {}, 0}); }

void KeptPicture::SetFontSize(double points) { font_.setPointSizeF(points); }

void KeptPicture::SetPrintPosition(double x, double y) {
    printX_ = x;
    printY_ = y;
}

void KeptPicture::Print(const QString& text) {
    const double points = font_.pointSizeF();
    Draw({Step::Text, printX_, printY_, 0, 0, fore_.rgb(), text, points});
    // The next line goes below this one, as a printed line would.
    printY_ += QFontMetrics(grid_.DeviceFont(points)).height() * grid_.ScaleHeight() / DeviceSize().height();
}

void KeptPicture::BeginRepeat() {
    repeating_ = true;
    repeatFrom_ = kept_.size();
}

void KeptPicture::EndRepeat() {
    if (!repeating_) return;
    repeating_ = false;
    if (kept_.size() <= repeatFrom_) return;
    // Drawing the same steps again over themselves changes no pixel, so
    // the second copy need not be kept.
    const std::size_t n = kept_.size() - repeatFrom_;
    if (n == 0 || repeatFrom_ < n) return;
    const auto again = kept_.begin() + static_cast<std::ptrdiff_t>(repeatFrom_);
    if (std::equal(again, kept_.end(), again - static_cast<std::ptrdiff_t>(n))) {
        runs_.clear();
        DropLast(n);
    }
}

QRect KeptPicture::Changed() const {
    const QRect device = squares_.Bounds();
    if (device.isEmpty()) return {};
    return grid_.ToLogical(device);
}

QRect KeptPicture::TakeChanged() {
    const QRect changed = Changed();
    squares_.Take();
    return changed;
}

QRect KeptPicture::Extent(const Step& step) const {
    const DeviceGrid& g = grid_;
    const int w = g.PenWidth();
    switch (step.kind) {
        case Step::Line:
        case Step::Box:
            return Spanning({g.PixelX(step.a), g.PixelY(step.b)}, {g.PixelX(step.c), g.PixelY(step.d)})
                .adjusted(-w, -w, w, w);
        case Step::Circle: {
            const int r = g.Radius(step.c) + w;
            const QPoint centre(g.PixelX(step.a), g.PixelY(step.b));
            return QRect(centre, centre).adjusted(-r, -r, r, r);
        }
        case Step::Text: {
            // The line from its print position, the font's height tall and
            // a glyph wider than its advance (the smoothed edges of a wide
            // line reach past what the metrics measure).  Some glyphs rise
            // above the font's ascent, which is rounded: at 21 device pixels
            // a line the slash and the "h" of an address stand a pixel above
            // it.  The glyphs' own boxes say how far up and left they reach.
            const QFontMetrics metrics(g.DeviceFont(step.points));
            const QRect glyphs = metrics.boundingRect(step.text);
            const int above = std::max(0, -glyphs.top() - metrics.ascent());
            const int before = std::max(0, -glyphs.left());
            return QRect(
                QPoint(g.PixelX(step.a) - before, g.PixelY(step.b) - above),
                QSize(before + metrics.horizontalAdvance(step.text) + metrics.maxWidth(), above + metrics.height()));
        }
    }
    return {};
}

void KeptPicture::MarkLine(QPoint a, QPoint b) {
    const int w = PenWidth();
    // A level or upright line is the one rectangle it covers; a slanting
    // one goes in pieces about a square long, each its own rectangle, a
    // pixel more around for Qt's rounding.
    if (a.x() == b.x() || a.y() == b.y()) {
        squares_.Mark(Spanning(a, b).adjusted(-w, -w, w, w));
        return;
    }
    const int run = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    const int pieces = std::max(1, run / squares_.Side());
    const int margin = w + 1;
    QPoint from = a;
    for (int i = 1; i <= pieces; ++i) {
        const QPoint to = a + (b - a) * i / pieces;
        squares_.Mark(Spanning(from, to).adjusted(-margin, -margin, margin, margin));
        from = to;
    }
}

void KeptPicture::MarkStep(const Step& step) {
    switch (step.kind) {
        case Step::Line: MarkLine({PixelX(step.a), PixelY(step.b)}, {PixelX(step.c), PixelY(step.d)}); return;
        case Step::Box: {
            const QPoint a(PixelX(step.a), PixelY(step.b)), b(PixelX(step.c), PixelY(step.b));
            const QPoint d(PixelX(step.a), PixelY(step.d)), e(PixelX(step.c), PixelY(step.d));
            MarkLine(a, b);
            MarkLine(b, e);
            MarkLine(e, d);
            MarkLine(d, a);
            return;
        }
        case Step::Circle:
        case Step::Text: squares_.Mark(Extent(step)); return;
    }
}

void KeptPicture::Draw(const Step& step) {
    kept_.push_back(step);
    extents_.push_back(Extent(step));
    if (squares_.InSquares())
        MarkStep(step);
    else
        squares_.Mark(extents_.back());
    DropRepeat();
}

void KeptPicture::DropRepeat() {
    // Lines, boxes and circles cover their pixels whatever lies under them,
    // so steps drawn twice in a row leave the pixels of drawing them once:
    // the second copy is dropped as soon as it is complete.  Printed text
    // is blended with what lies under it, and is never taken for a copy.
    const std::size_t k = kept_.size();
    const Step& last = kept_.back();
    if (last.kind == Step::Text) {
        runs_.clear();
        return;
    }
    // The runs that the last step carries on...
    std::erase_if(runs_, [&](auto& run) {
        if (!(kept_[k - 1 - run.first] == last)) return true;
        ++run.second;
        return false;
    });
    // ... and the ones it starts, where an earlier step is the same.
    const std::size_t mark = Mark(last);
    if (seen_.test(mark)) {
        for (std::size_t j = 0; j + 1 < k; ++j) {
            const std::size_t n = k - 1 - j;
            if (kept_[j] == last &&
                std::none_of(runs_.begin(), runs_.end(), [n](const auto& run) { return run.first == n; }))
                runs_.emplace_back(n, 1);
        }
    }
    seen_.set(mark);
    std::size_t repeat = 0;
    for (const auto& [n, steps] : runs_)
        if (steps >= n && (repeat == 0 || n < repeat)) repeat = n;
    if (repeat == 0) return;
    runs_.clear();
    DropLast(repeat);
}

void KeptPicture::DropLast(std::size_t n) {
    // An image made meanwhile that has drawn any of the copy is drawn anew:
    // halfway through, it shows part of the copy over what the rest covers
    // again; and printed text drawn twice is brighter at its edges.
    const std::size_t keep = kept_.size() - n;
    if (imageSteps_ > keep) stale_ = true;
    // A window showing the copy's text shows it brighter: it is repainted.
    for (std::size_t i = keep; i < kept_.size(); ++i)
        if (kept_[i].kind == Step::Text) MarkStep(kept_[i]);
    kept_.resize(keep);
    extents_.resize(keep);
}

std::size_t KeptPicture::Mark(const Step& step) {
    // Equal steps, equal marks (+ 0.0 makes -0 the same as 0).
    std::uint64_t h = static_cast<std::uint64_t>(step.kind) * 0x9E3779B97F4A7C15ull ^ step.colour;
    for (const double v : {step.a, step.b, step.c, step.d})
        h = (h ^ std::bit_cast<std::uint64_t>(v + 0.0)) * 0x9E3779B97F4A7C15ull;
    // The top bits, which every bit of every field reaches.
    return static_cast<std::size_t>(((h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull) >> 52);
}

void KeptPicture::Redraw() {
    stale_ = true;
    for (std::size_t i = 0; i < kept_.size(); ++i) extents_[i] = Extent(kept_[i]);
    squares_.MarkAll();
}
