/*
 * Summarises streams of samples without storing them. CSampleSeries works out at construction
 * which list positions hold end 1, midspan and end 2, catches those values as Add passes them, and
 * tracks the first, last, least and greatest samples with their positions. CBeamSamples pairs one
 * series for moments and one for shears, filled from the beam's sample lists.
 */
#include "BeamSamples.h"

#include "SampleLists.h"
#include "Stations.h"

#include "model/Beam.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A position that is not a finite number reads the last sample.
double IndexOf(double hundredths) {
    // trunc picks the station at or before the place; NaN or infinity maps to infinity, which At
    // reads as at or past the last sample.
    return std::isfinite(hundredths) ? std::trunc(hundredths)
                                     : std::numeric_limits<double>::infinity();
}

// Where in the list a place's sample is caught as it goes by; a place at or past the end is
// read from the last sample instead.
std::size_t CaptureAt(double index) {
    // Such positions become size_t(-1), which m_count never reaches, so nothing is captured and At
    // returns m_last instead.
    constexpr double kNever = 9e15; // far past any list, and exact as a double
    return index >= 0 && index < kNever ? static_cast<std::size_t>(index)
                                        : static_cast<std::size_t>(-1);
}

} // namespace

CSampleSeries::CSampleSeries(double length)
    : m_length(length), m_index{0, IndexOf((length / 2) * kStationsPerMetre),
                                IndexOf(length * kStationsPerMetre)},
      m_capture{CaptureAt(m_index[End1]), CaptureAt(m_index[Midspan]), CaptureAt(m_index[End2])},
      m_least(kNaN), m_greatest(kNaN) {}

void CSampleSeries::Add(double value) {
    for (int place = End1; place <= End2; ++place) {
        // Every place is checked, because places can share a position: a zero length puts all
        // three at 0.
        if (m_capture[place] == m_count) {
            m_at[place] = value;
        }
    }
    if (m_count == 0) {
        m_first = value;
    }
    m_last = value;
    ++m_count;
    m_bAllFinite = m_bAllFinite && std::isfinite(value);
    if (std::isnan(value)) {
        m_bNaN = true;
        return;
    }
    // A NaN never becomes least or greatest; m_bNaN instead makes Greatest report NaN, as a sort
    // putting NaN last would.
    if (std::isnan(m_least) || value < m_least) {
        m_least = value;
        m_leastIndex = m_count - 1;
    }
    if (std::isnan(m_greatest) || value > m_greatest) {
        m_greatest = value;
        m_greatestIndex = m_count - 1;
    }
}

void CSampleSeries::AddAt(std::size_t index, double value) {
    // Jumping ahead sets m_count past the gap and marks the series skipped, so Least and Greatest
    // report NaN.
    if (index > m_count) {
        m_count = index;
        m_bSkipped = true;
    }
    Add(value);
}

double CSampleSeries::At(Place place) const {
    if (m_count == 0) {
        return 0;
    }
    const double last = static_cast<double>(m_count - 1);
    // A non-positive index reads the first sample, one at or past the last reads the last.
    if (m_index[place] <= 0) {
        return m_first;
    }
    return m_index[place] >= last ? m_last : m_at[place];
}

double CSampleSeries::Least() const {
    return m_bSkipped ? kNaN : m_least;
}

double CSampleSeries::Greatest() const {
    return m_bNaN || m_bSkipped ? kNaN : m_greatest;
}

double CSampleSeries::PlaceOf(std::size_t index) const {
    // Clamped because the last sample may lie a station past the end.
    return std::min(static_cast<double>(index) / kStationsPerMetre, m_length);
}

double CSampleSeries::LeastAt() const {
    return std::isnan(Least()) ? kNaN : PlaceOf(m_leastIndex);
}

double CSampleSeries::GreatestAt() const {
    return std::isnan(Greatest()) ? kNaN : PlaceOf(m_greatestIndex);
}

CBeamSamples CBeamSamples::Of(const CBeam& beam) {
    CBeamSamples samples(beam.GetLength());
    const CSampleList moments = CSampleList::Moments(beam);
    for (const double v : moments.Values()) {
        samples.AddMoment(v);
    }
    const CSampleList shears = CSampleList::Shears(beam);
    for (const double v : shears.Values()) {
        samples.AddShear(v);
    }
    return samples;
}

bool CBeamSamples::IsFinite() const {
    return m_moments.AllFinite() && m_shears.AllFinite();
}
