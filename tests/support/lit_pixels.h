// Lit pixels of a picture: anything not black.
#pragma once

#include <QImage>

namespace images {

inline bool Lit(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) != 0; }

inline int LitCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += Lit(image, x, y);
    return n;
}

// Pixels lit in `before` and dark in `after`.
inline int Removed(const QImage& before, const QImage& after) {
    int n = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) n += Lit(before, x, y) && !Lit(after, x, y);
    return n;
}

}  // namespace images
