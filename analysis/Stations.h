#pragma once

#include <cstddef>

// Beams are sampled at stations 0.01 m apart from end 1, one sample a station. A station's
// position is the one before it plus the step, never the step times a count: every sample's
// digits, every vertex of a diagram and every index the results read depend on this running
// sum, so CStationWalk is the one way stations are reached.
inline constexpr double kStationStep = 0.01; // metres
// The list index of a position is trunc(kStationsPerMetre x position), the samples of a beam
// about kStationsPerMetre x length.
inline constexpr double kStationsPerMetre = 100;

// The station positions in order: 0 at end 1, then each the last plus kStationStep.
class CStationWalk {
public:
    double Position() const { return m_position; }
    // Moves on to the next station and tells its position.
    double Next() {
        m_position += kStationStep;
        return m_position;
    }

private:
    double m_position = 0;
};

// Every station after end 1 up to `length`, in order.
template <class Visit> void ForEachStation(double length, Visit&& visit) {
    CStationWalk walk;
    for (double x = walk.Next(); x <= length; x = walk.Next()) {
        visit(x);
    }
}

// How many stations after end 1 lie at or before `position`, and no more than `limit`: the
// list index of the sample of the last station at or before it, read past no list of `limit`
// samples.
std::size_t StationIndex(double position, std::size_t limit);
