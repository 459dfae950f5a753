#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel of exactly this colour inside `within` (the whole
// image when it is empty).
inline QRect ColourBounds(const QImage& image, QRgb colour, QRect within = {}) {
    within = within.isEmpty() ? image.rect() : within & image.rect();
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
