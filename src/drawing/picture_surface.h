// The picture area as the game draws on it: the drawing operations of the
// game's window over a kept picture, written once for the on-screen
// window and the offscreen image alike.
#pragma once

#include "drawing/kept_picture.h"
#include "engine/platform.h"

class PictureSurface : public advlib::Platform {
public:
    void ClearPicture() override;
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawCircle(float x, float y, float r, advlib::Colour colour) override;
    advlib::Colour ForeColour() override;
    advlib::Colour BackColour() override;
    void SetPrintPosition(float x, float y) override;
    void PrintText(const std::string& text) override;
    void SetPictureFontSize(float points) override;
    // What the scene step draws again is the same picture, kept once.
    void BeginRepeat() override;
    void EndRepeat() override;

protected:
    // The image drawn on; it must outlive the surface's use.
    void UseImage(KeptPicture* image) { image_ = image; }
    // After a drawing step that marked more of the image as changed: the
    // changes are the image's to take (KeptPicture::Changed) when the
    // window repaints them.
    virtual void PictureChanged() {}

private:
    void Changed();
    KeptPicture* image_ = nullptr;
};
