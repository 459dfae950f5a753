/*
 * Refuses a beam count above kMaxSolvedBeams with a sentence ending that estimates its memory. Any
 * smaller count gives an empty string.
 */
#include "SolvingLimits.h"

#include <cmath>

std::string FindSolvingFault(std::size_t beams) {
    if (beams > kMaxSolvedBeams) {
        // For example, 300000 beams take 2400 MB.
        const double megabytes = static_cast<double>(beams) * kSolvingBytesPerBeam / 1e6;
        return "its " + std::to_string(beams) + " beams would take about " +
               std::to_string(static_cast<long long>(std::ceil(megabytes))) +
               " MB of memory to solve, more than the " +
               std::to_string(static_cast<long long>(kMaxSolvingBytes / 1e6)) +
               " MB a problem may take (" + std::to_string(kMaxSolvedBeams) + " beams).";
    }
    return {};
}
