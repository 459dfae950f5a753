#pragma once

#include <cmath>

// A computed drawing coordinate as a whole pixel, truncated toward zero. Load positions and
// lengths come from the user and from problem files: a coordinate that is not a number, or
// lies absurdly far off the picture, is held to a range every drawing backend can take rather
// than converted with undefined behaviour.
inline int ToPixel(double value) {
    constexpr double kLimit = 10000000.0;
    if (std::isnan(value)) {
        return 0;
    }
    if (value > kLimit) {
        return static_cast<int>(kLimit);
    }
    if (value < -kLimit) {
        return -static_cast<int>(kLimit);
    }
    return static_cast<int>(value);
}
