#pragma once

#include <cmath>

// Load positions are metres from end 1. A position may miss the beam by a millimetre, the
// precision of every length in a problem, and still be on it.
inline constexpr double kLoadPositionTolerance = 0.001;

inline bool LiesOnBeam(double position, double length) {
    return std::isfinite(position) && position >= -kLoadPositionTolerance &&
           position <= length + kLoadPositionTolerance;
}
