// The picture area's persistent image.  It keeps, in picture units, what
// was drawn since it was last cleared (the lines, boxes and circles with
// their colours, and the printed text with its place and font), so that a
// new size, a new user scale or a new device pixel ratio draws it all again
// in order instead of keeping stale pixels.  The image itself is in device
// pixels: lines are as crisp on a HiDPI screen as on any other.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class PictureImage {
public:
    PictureImage();
    ~PictureImage();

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

    // The image in device pixels.
    const QImage& Image() const;
    // The same pixels, tagged with the device pixel ratio, for painting
    // onto a widget at its logical size, pixel for pixel.  Valid until the
    // next drawing step.
    QImage View() const;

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
    int PixelX(double x) const;
    int PixelY(double y) const;
    // Width of every line, in device pixels: the look of one logical pixel.
    int PenWidth() const;

    // Drawing between these two that only repeats what was drawn last (a
    // scene drawn again after a relayout) is not kept twice.
    void BeginRepeat();
    void EndRepeat();
    // How many drawing steps are kept.
    std::size_t Kept() const { return kept_.size(); }

    // The logical rectangle changed since the last call, and forget it.
    QRect TakeChanged();

private:
    struct Step {
        enum Kind { Line, Box, Circle, Text } kind;
        double a, b, c, d;  // x1 y1 x2 y2, x y r, or the print position
        QRgb colour;
        QString text;
        double points;  // font size of printed text
        bool operator==(const Step&) const = default;
    };

    void Draw(const Step& step);
    void Paint(const Step& step) const;
    void Stroke(QPainter& p, QPoint a, QPoint b) const;
    // Size, scale or pixel ratio changed: everything kept is drawn again
    // the next time the image is drawn on or read.
    void Redraw();
    void Render() const;
    QSize DeviceSize() const;
    QPainter& Painter(QRgb colour) const;
    void EndPainting() const;
    void Changed(QRect device) const;
    QFont DeviceFont(double points) const;

    QSize logical_{1, 1};
    double ratio_ = 1;
    double scaleWidth_ = 7500;
    double scaleHeight_ = 4956;
    QColor fore_{Qt::white};
    QColor back_{Qt::black};
    QFont font_;
    double printX_ = 0;
    double printY_ = 0;

    std::vector<Step> kept_;
    std::size_t repeatFrom_ = 0;
    bool repeating_ = false;

    mutable QImage image_;
    mutable bool stale_ = false;
    // One painter for a run of drawing steps; ended before the image is read.
    mutable std::unique_ptr<QPainter> painter_;
    mutable QRgb penColour_ = 0;
    mutable QRect changed_;
};

// The Japanese fixed-pitch Gothic face the whole game is set in.
QFont GameFont(double points);
