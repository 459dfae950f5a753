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

std::string Rounded(double value) {
    return FormatShortest(std::round(value));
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
    std::size_t sets = 0;
    for (const CBeam& beam : beams) {
        stations += Stations(beam);
        metres += beam.GetLength();
        sets += beam.GetLoads().size();
    }
    if (stations > kMaxSampleStations) {
        return "its beams measure " + Rounded(metres) + " m in all, more than the " +
               Rounded(kMaxTotalBeamLength / 1e3) + " km of beams a problem may hold.";
    }
    const double work = SamplingWork(beams);
    if (work > kMaxSamplingWork) {
        return "its beams carry too many load sets for their length: " + std::to_string(sets) +
               " load sets on " + Rounded(metres) +
               " m of beams, which would take every repaint about " + Rounded(work) +
               " load evaluations, more than the " + Rounded(kMaxSamplingWork / 1e6) +
               " million a problem may take.";
    }
    return {};
}
