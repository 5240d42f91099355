/*
 * Carries the engine's drawing calls over to one PictureImage, converting colours on the way in
 * and out.
 */
#include "ui/image_platform.h"

#include <QString>

namespace {
QColor ToColour(advlib::Colour c) { return QColor::fromRgb(static_cast<QRgb>(c)); }
// rgb() sets the top byte to opaque; the mask drops it, so 0xFFFF0000 comes back as 0xFF0000.
advlib::Colour FromColour(QColor c) { return static_cast<advlib::Colour>(c.rgb() & 0xFFFFFFu); }
}  // namespace

// The normal size gives about 15 units a pixel (7500 / 501), the maximised one about 6.6 (7500 /
// 1143), so the same coordinates fill either picture.
ImagePlatform::ImagePlatform(bool normalLayout) {
    picture.Resize(normalLayout ? kNormalPicturePixels : kMaximisedPicturePixels);
    picture.SetScale(7500, normalLayout ? 4956 : 5000);
}

void ImagePlatform::ClearPicture() { picture.Clear(); }

void ImagePlatform::DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    picture.Line(x1, y1, x2, y2, ToColour(colour));
}

void ImagePlatform::DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    picture.Box(x1, y1, x2, y2, ToColour(colour));
}

void ImagePlatform::DrawCircle(float x, float y, float r, advlib::Colour colour) {
    picture.Circle(x, y, r, ToColour(colour));
}

advlib::Colour ImagePlatform::ForeColour() { return FromColour(picture.Fore()); }
advlib::Colour ImagePlatform::BackColour() { return FromColour(picture.Back()); }

void ImagePlatform::SetPrintPosition(float x, float y) { picture.SetPrintPosition(x, y); }

// Prints the text as given, whereas Form1 translates it first.
void ImagePlatform::PrintText(const std::string& text) { picture.Print(QString::fromStdString(text)); }

void ImagePlatform::SetPictureFontSize(float points) { picture.SetFontSize(points); }
