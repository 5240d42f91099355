/*
 * Hands the base class its own image, then sets ratio, size and scale by layout.
 */
#include "drawing/image_platform.h"

ImagePlatform::ImagePlatform(bool normalLayout, double ratio) {
    UseImage(&picture);
    picture.SetDevicePixelRatio(ratio);
    picture.Resize(normalLayout ? kNormalPicturePixels : kMaximisedPicturePixels);
    picture.SetScale(7500, normalLayout ? 4956 : 5000);
}
