/*
 * Passes the game's drawing calls on to the kept picture behind image_, converting colours on the
 * way. Calls that draw or clear then go through Changed, which notifies the subclass. image_
 * starts null, so UseImage has to come before any of these calls.
 */
#include "drawing/picture_surface.h"

#include <QString>

namespace {
// fromRgb ignores the alpha byte, so 0xFF0000 gives opaque red.
QColor ToColour(advlib::Colour c) { return QColor::fromRgb(static_cast<QRgb>(c)); }
// rgb() sets the alpha byte to 0xFF; the mask takes it off, so white comes back as 0xFFFFFF.
advlib::Colour FromColour(QColor c) { return static_cast<advlib::Colour>(c.rgb() & 0xFFFFFFu); }
}  // namespace

void PictureSurface::Changed() {
    // PictureChanged is called only when the changed area grows.  A picture
    // string's many lines inside what is already to be repainted tell
    // nothing more.
    if (image_->ChangedGrew()) PictureChanged();
}

void PictureSurface::ClearPicture() {
    image_->Clear();
    Changed();
}

void PictureSurface::DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    image_->Line(x1, y1, x2, y2, ToColour(colour));
    Changed();
}

void PictureSurface::DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) {
    image_->Box(x1, y1, x2, y2, ToColour(colour));
    Changed();
}

void PictureSurface::DrawCircle(float x, float y, float r, advlib::Colour colour) {
    image_->Circle(x, y, r, ToColour(colour));
    Changed();
}

advlib::Colour PictureSurface::ForeColour() { return FromColour(image_->Fore()); }
advlib::Colour PictureSurface::BackColour() { return FromColour(image_->Back()); }

// Marks no pixels, so there is nothing to notify.
void PictureSurface::SetPrintPosition(float x, float y) { image_->SetPrintPosition(x, y); }

void PictureSurface::PrintText(const std::string& text) {
    // The bytes are read as UTF-8.
    image_->Print(QString::fromStdString(text));
    Changed();
}

// Applies to later prints only, as each kept text step carries its own size.
void PictureSurface::SetPictureFontSize(float points) { image_->SetFontSize(points); }

void PictureSurface::BeginRepeat() { image_->BeginRepeat(); }

void PictureSurface::EndRepeat() { image_->EndRepeat(); }
