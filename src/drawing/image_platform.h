// A window without a screen: the picture area is an image, the text lines
// are strings.  The gallery tool and the picture tests play scenes on it.
#pragma once

#include <QSize>
#include <string>

#include "drawing/picture_surface.h"

// Inner pixel sizes of the picture area in the two layouts on a 96-dpi,
// 1280-pixel-wide screen.
inline constexpr QSize kNormalPicturePixels{501, 329};
inline constexpr QSize kMaximisedPicturePixels{1143, 755};

class ImagePlatform : public PictureSurface {
public:
    // normal: 7500 x 4956 units over the normal size; otherwise 7500 x 5000
    // over the maximised size; ratio: device pixels a logical pixel.
    explicit ImagePlatform(bool normalLayout = true, double ratio = 1);

    KeptPicture picture;
    std::string message;
    std::string input;
    std::string items;
    int boxesShown = 0;

    void SetMessageText(const std::string& text) override { message = text; }
    std::string InputText() override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    void FocusInput() override {}
    void SetItemListText(const std::string& text) override { items = text; }
    void ShowMessageBox(const std::string&, const std::string&, advlib::BoxIcon) override { ++boxesShown; }
};
