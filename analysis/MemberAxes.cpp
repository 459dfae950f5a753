/*
 * Derives a beam's axis directions from its end positions when it is drawn inclined, and returns
 * fixed axes for a vertical or horizontal beam.
 */
#include "MemberAxes.h"

#include "model/Beam.h"

#include <cmath>
#include <cstdint>

MemberAxes AxesOf(const CBeam& beam) {
    // Screen y grows downward; the analysis has y upward.
    const std::int64_t dx = static_cast<std::int64_t>(beam.GetEnd2().x) - beam.GetEnd1().x;
    const std::int64_t dy = static_cast<std::int64_t>(beam.GetEnd1().y) - beam.GetEnd2().y;
    if (beam.IsInclinedAsDrawn()) {
        const double dX = static_cast<double>(dx);
        const double dY = static_cast<double>(dy);
        const double lp = std::sqrt(dY * dY + dX * dX);
        const double cosA = dX / lp;
        const double sinA = dY / lp;
        // A beam running 4 right and 3 up gives u = (0.8, 0.6) and v = (-0.6, 0.8).
        return {cosA, sinA, -sinA, cosA};
    }
    if (beam.IsVertical()) {
        return {0, 1, 1, 0};
    }
    return {};
}
