#pragma once

#include "platform/Types.h"

#include <cstdint>

// The frame is drawn at 10 pixels to the metre: a clicked position is a position in the frame,
// and a drawn length is the member's length.
inline constexpr int kPixelsPerMetre = 10;
// The double nearest 0.1, as a product rather than a division, so that every length is the
// same to the last digit wherever it is worked out.
inline constexpr double kMetresPerPixel = 1.0 / kPixelsPerMetre;

// A position in metres from an origin of the drawing, x to the right and y upward (the drawing's
// y grows downward): the joint grid's coordinates, and those of every output. The pixels are
// counted in 64 bits, as points read from a file may lie far apart, and divided rather than
// multiplied by kMetresPerPixel, so that a joint 3 pixels right of the origin stands at the
// double nearest 0.3 m, as typed, and not at 0.30000000000000004.
struct MetrePoint {
    double x = 0;
    double y = 0;
};
inline MetrePoint MetresFrom(CPoint origin, CPoint pos) {
    return {static_cast<double>(std::int64_t{pos.x} - origin.x) / kPixelsPerMetre,
            static_cast<double>(std::int64_t{origin.y} - pos.y) / kPixelsPerMetre};
}
