// A window without a screen: the picture area is an image, the text lines
// are strings.  The gallery tool and the picture tests play scenes on it.
#pragma once

#include <QSize>
#include <string>

#include "engine/platform.h"
#include "ui/picture_image.h"

// Inner pixel sizes of the picture area in the two layouts on a 96-dpi,
// 1280-pixel-wide screen.
inline constexpr QSize kNormalPicturePixels{501, 329};
inline constexpr QSize kMaximisedPicturePixels{1143, 755};

class ImagePlatform : public advlib::Platform {
public:
    // normal: 7500 x 4956 units over the normal size; otherwise 7500 x 5000
    // over the maximised size.
    explicit ImagePlatform(bool normalLayout = true);

    PictureImage picture;
    std::string message;
    std::string input;
    std::string items;
    int boxesShown = 0;

    void ClearPicture() override;
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour colour) override;
    void DrawCircle(float x, float y, float r, advlib::Colour colour) override;
    advlib::Colour ForeColour() override;
    advlib::Colour BackColour() override;
    void SetPrintPosition(float x, float y) override;
    void PrintText(const std::string& text) override;
    void SetPictureFontSize(float points) override;
    void SetMessageText(const std::string& text) override { message = text; }
    std::string InputText() override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    void FocusInput() override {}
    void SetItemListText(const std::string& text) override { items = text; }
    void ShowMessageBox(const std::string&, const std::string&, advlib::BoxIcon) override { ++boxesShown; }
};
