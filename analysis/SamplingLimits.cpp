#include "SamplingLimits.h"

#include "Stations.h"

#include "model/Beam.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double Stations(const CBeam& beam) {
    return kStationsPerMetre * beam.GetLength() + 2;
}

// Whole numbers as people write them, "300000" and never "3e+05".
std::string Rounded(double value) {
    return FormatFixed(std::round(value), 0);
}

// A quantity that is over its limit, rounded up: rounded to the nearest it could read as the
// limit itself ("300000 m ... more than the 300 km") when it is over by less than a half.
std::string RoundedUp(double value) {
    return FormatFixed(std::ceil(value), 0);
}

} // namespace

double SamplingWork(const std::vector<CBeam>& beams) {
    double work = 0;
    for (const CBeam& beam : beams) {
        const auto sets = std::max<std::size_t>(1, beam.GetLoads().size());
        work += Stations(beam) * static_cast<double>(sets);
    }
    return work;
}

std::string FindSamplingFault(const std::vector<CBeam>& beams) {
    double stations = 0;
    double metres = 0;
    for (const CBeam& beam : beams) {
        stations += Stations(beam);
        metres += beam.GetLength();
    }
    if (stations > kMaxSampleStations && metres > kMaxTotalBeamLength) {
        return "its beams measure " + RoundedUp(metres) + " m in all, more than the " +
               Rounded(kMaxTotalBeamLength / 1e3) + " km of beams a problem may hold.";
    }
    // Each beam is sampled at both its ends, so many beams can pass the stations' bound while
    // their length stays within its own; saying their length is too long would be untrue.
    if (stations > kMaxSampleStations) {
        return "its " + std::to_string(beams.size()) + " beams would be sampled at " +
               RoundedUp(stations) + " stations in all, more than the " +
               Rounded(kMaxSampleStations / 1e6) + " million a problem may hold.";
    }
    return FindSamplingWorkFault(beams);
}

std::string FindSamplingWorkFault(const std::vector<CBeam>& beams) {
    const double work = SamplingWork(beams);
    if (work > kMaxSamplingWork) {
        double metres = 0;
        std::size_t sets = 0;
        for (const CBeam& beam : beams) {
            metres += beam.GetLength();
            sets += beam.GetLoads().size();
        }
        return "its beams carry too many load sets for their length: " + std::to_string(sets) +
               " load sets on " + Rounded(metres) +
               " m of beams, which would take every repaint about " + RoundedUp(work) +
               " load evaluations, more than the " + Rounded(kMaxSamplingWork / 1e6) +
               " million a problem may take.";
    }
    return {};
}
