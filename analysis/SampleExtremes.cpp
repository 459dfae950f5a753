/*
 * Walks the samples once, keeping the direction of travel and its best sample; when the samples
 * come back past the level, that best sample is a turning point and the direction flips.
 */
#include "SampleExtremes.h"

#include <algorithm>
#include <cmath>

std::vector<std::size_t> InteriorExtremes(const std::vector<double>& samples) {
    std::vector<std::size_t> turning;
    if (samples.size() < 3) {
        return turning;
    }
    double largest = 0;
    for (const double v : samples) {
        if (!std::isfinite(v)) {
            return turning;
        }
        largest = std::max(largest, std::fabs(v));
    }
    // For samples 0, 5, -2 the level is 5e-6: the rise to 5 sets the direction upward with best 1,
    // and the drop to -2 records position 1.
    const double level = 1e-6 * largest;
    // The direction of travel so far (0 before any real change) and the best sample of it.
    int direction = 0;
    std::size_t best = 0;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const double v = samples[k];
        const double b = samples[best];
        if (direction == 0) {
            if (std::fabs(v - b) > level) {
                direction = v > b ? 1 : -1;
                best = k;
            }
        } else if (direction * (v - b) > 0) {
            best = k;
        } else if (direction * (b - v) > level) {
            turning.push_back(best);
            direction = -direction;
            best = k;
        }
    }
    std::erase_if(turning, [&samples](std::size_t k) { return k == 0 || k + 1 >= samples.size(); });
    return turning;
}
