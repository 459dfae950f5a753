#pragma once

#include "model/Beam.h"

#include <optional>
#include <utility>
#include <vector>

// The two ends of a beam's sorted moment or shear samples, from the sorted list when the beam
// keeps it and from what the sampling noted otherwise; none for a beam that was not sampled.
std::optional<CBeam::SampleBounds> MomentBounds(const CBeam& beam);
std::optional<CBeam::SampleBounds> ShearBounds(const CBeam& beam);

// A beam's moment or shear samples as the diagrams and the results read them: the list the
// beam keeps, or the same samples worked out again for a beam whose list the sampling did not
// keep. Empty for a beam that was not sampled. Holds the beam's list by address when it is
// kept, so it lives no longer than the beam stays unchanged.
class CSampleList {
public:
    static CSampleList Moments(const CBeam& beam);
    static CSampleList Shears(const CBeam& beam);

    const std::vector<double>& Values() const { return m_kept != nullptr ? *m_kept : m_made; }

private:
    CSampleList(const std::vector<double>* kept, std::vector<double> made)
        : m_kept(kept), m_made(std::move(made)) {}

    const std::vector<double>* m_kept;
    std::vector<double> m_made;
};
