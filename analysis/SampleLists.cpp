/*
 * Reads a beam's moment or shear samples and their sorted ends, preferring the lists the beam
 * keeps and otherwise using the noted bounds or samples worked out again by CStructure.
 */
#include "SampleLists.h"

#include "Structure.h"

#include <utility>

namespace {

std::optional<CBeam::SampleBounds> BoundsOf(const std::vector<double>& sorted,
                                            const std::optional<CBeam::SampleBounds>& unkept) {
    if (!sorted.empty()) {
        return CBeam::SampleBounds{sorted.front(), sorted.back()};
    }
    return unkept;
}

} // namespace

std::optional<CBeam::SampleBounds> MomentBounds(const CBeam& beam) {
    return BoundsOf(beam.GetBMSorted(), beam.GetUnkeptBM());
}

std::optional<CBeam::SampleBounds> ShearBounds(const CBeam& beam) {
    return BoundsOf(beam.GetSFSorted(), beam.GetUnkeptSF());
}

CSampleList CSampleList::Moments(const CBeam& beam) {
    // An empty list with no noted bounds is an unsampled beam, so the kept empty list is returned
    // and nothing is worked out again.
    if (beam.GetBM().empty() && beam.GetUnkeptBM()) {
        return CSampleList(nullptr, CStructure::MomentSamplesOf(beam));
    }
    return CSampleList(&beam.GetBM(), {});
}

CSampleList CSampleList::Shears(const CBeam& beam) {
    if (beam.GetSF().empty() && beam.GetUnkeptSF()) {
        return CSampleList(nullptr, CStructure::ShearSamplesOf(beam));
    }
    return CSampleList(&beam.GetSF(), {});
}
