// The picture area's persistent image: everything drawn stays until it is
// cleared; the user scale maps picture units onto its pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class PictureImage {
public:
    PictureImage();

    // New pixel size of the inner area: what was drawn stays at its place,
    // new area is black.
    void Resize(QSize pixels);
    QSize Size() const { return image_.size(); }
    const QImage& Image() const { return image_; }

    void SetScale(double width, double height);
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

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

    // Picture units to pixels.
    int PixelX(double x) const;
    int PixelY(double y) const;

private:
    QImage image_;
    double scaleWidth_ = 7500;
    double scaleHeight_ = 4956;
    QColor fore_{Qt::white};
    QColor back_{Qt::black};
    QFont font_;
    double printX_ = 0;
    double printY_ = 0;
};

// The Japanese fixed-pitch Gothic face the whole game is set in.
QFont GameFont(double points);
