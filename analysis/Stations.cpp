/*
 * Counts stations by walking them, so the index matches the running-sum positions.
 */
#include "Stations.h"

std::size_t StationIndex(double position, std::size_t limit) {
    std::size_t index = 0;
    CStationWalk walk;
    while (walk.Next() <= position && index < limit) {
        ++index;
    }
    return index;
}
