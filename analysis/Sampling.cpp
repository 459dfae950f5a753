#include "Structure.h"

#include "BeamSamples.h"
#include "DiagramFactor.h"
#include "SampleLists.h"
#include "Stations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Ascending, with any value that is not a number last: a plain sort of a list holding one
// could read past its ends.
bool Before(double a, double b) {
    return a < b || (!std::isnan(a) && std::isnan(b));
}

// Sample lists are made of a few monotone runs (a straight line is one, a parabola two), so
// they are sorted by merging their runs; only a list of many runs is sorted from scratch.
void SortSamples(std::vector<double>& values) {
    if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); })) {
        std::sort(values.begin(), values.end(), Before);
        return;
    }
    constexpr std::size_t kMaxRuns = 16;
    std::vector<std::size_t> starts{0};
    std::size_t i = 0;
    const std::size_t n = values.size();
    while (i + 1 < n) {
        std::size_t j = i + 1;
        if (values[j] < values[i]) {
            while (j + 1 < n && values[j + 1] <= values[j]) {
                ++j;
            }
            std::reverse(values.begin() + static_cast<std::ptrdiff_t>(i),
                         values.begin() + static_cast<std::ptrdiff_t>(j + 1));
        } else {
            while (j + 1 < n && values[j + 1] >= values[j]) {
                ++j;
            }
        }
        i = j + 1;
        starts.push_back(i);
        if (starts.size() > kMaxRuns) {
            std::sort(values.begin(), values.end());
            return;
        }
    }
    if (starts.back() < n) {
        starts.push_back(n);
    }
    for (std::size_t r = 1; r + 1 < starts.size() && starts[r] < n; ++r) {
        std::inplace_merge(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(starts[r]),
                           values.begin() + static_cast<std::ptrdiff_t>(starts[r + 1]));
    }
}

// A sorted list holds only finite numbers when its ends do: infinities sort to the ends and
// anything that is not a number sorts last.
bool EndsAreFinite(const std::vector<double>& sorted) {
    return sorted.empty() || (std::isfinite(sorted.front()) && std::isfinite(sorted.back()));
}

// The ends of a list's sorted copy, gathered sample by sample without the list: the least
// number, and the greatest unless anything is not a number, which sorts last.
class CBoundsOf {
public:
    void Add(double value) {
        m_bAllFinite = m_bAllFinite && std::isfinite(value);
        m_bAny = true;
        if (std::isnan(value)) {
            m_greatest = value;
            m_bNaN = true;
            return;
        }
        if (!m_bNumber || value < m_least) {
            m_least = value;
        }
        if (!m_bNaN && (!m_bNumber || value > m_greatest)) {
            m_greatest = value;
        }
        m_bNumber = true;
    }
    std::optional<CBeam::SampleBounds> Bounds() const {
        if (!m_bAny) {
            return std::nullopt;
        }
        return CBeam::SampleBounds{m_bNumber ? m_least : m_greatest, m_greatest};
    }
    bool AllFinite() const { return m_bAllFinite; }

private:
    double m_least = 0;
    double m_greatest = 0;
    bool m_bAny = false;
    bool m_bNumber = false;
    bool m_bNaN = false;
    bool m_bAllFinite = true;
};

// Room for the end samples and every station of a beam of this length, so that a list grows
// once rather than by doubling.
std::size_t ExpectedSamples(double length) {
    return std::isfinite(length) && length > 0 && length < 1e7
               ? static_cast<std::size_t>(length * kStationsPerMetre) + 3
               : 2;
}

// True, counting its samples as kept, when a beam's list fits in what is left of the room
// for kept samples.
bool Keeps(std::size_t& kept, const CBeam& beam, std::size_t room) {
    const std::size_t samples = ExpectedSamples(beam.GetLength());
    if (kept > room || samples > room - kept) {
        return false;
    }
    kept += samples;
    return true;
}

// The moment at x, in the direction of the loads, of the loads left of x on a simple span:
// the reaction's moment minus that of every load to the left.
double FreeMoment(const CBeam& beam, double gamma, double r1, double x, bool withGlobal) {
    double e = r1 * x;
    for (const CPureLoads& set : beam.GetLoads()) {
        if (withGlobal) {
            const double p = set.m_dGlobalPointLoad;
            const double a = set.m_dGlobalPointPos;
            if (p != 0 && a < x) {
                e -= (x - a) * (gamma * p);
            }
            const double w = (gamma * set.m_dGlobalUniformLoad) * gamma;
            const double s = set.m_dGlobalUniformFrom;
            const double t = set.m_dGlobalUniformTo;
            if (w != 0 && s < x && t > x) {
                e -= (x - s) * ((x - s) * w) / 2;
            }
            if (w != 0 && s < x && t <= x) {
                e -= ((x - s) - (t - s) / 2) * ((t - s) * w);
            }
        }
        const double p = set.m_dPointLoad;
        const double a = set.m_dPointPos;
        if (p != 0 && a < x) {
            e -= (x - a) * p;
        }
        const double w = set.m_dUniformLoad;
        const double s = set.m_dUniformFrom;
        const double t = set.m_dUniformTo;
        if (w != 0 && s < x && t > x) {
            e -= (x - s) * ((x - s) * w) / 2;
        }
        if (w != 0 && s < x && t <= x) {
            e -= ((x - s) - (t - s) / 2) * ((t - s) * w);
        }
    }
    return e;
}

// The sum of the loads at or left of x (the point loads count at their own station).
double LoadsLeftOf(const CBeam& beam, double gamma, double x, bool withGlobal) {
    double e = 0;
    const auto addUniform = [&e, x](double w, double s, double t) {
        if (w != 0 && s < x && t > x) {
            e += (x - s) * w;
        }
        if (w != 0 && s < x && t <= x) {
            e += (t - s) * w;
        }
    };
    for (const CPureLoads& set : beam.GetLoads()) {
        if (set.m_dPointLoad != 0 && set.m_dPointPos <= x) {
            e += set.m_dPointLoad;
        }
        addUniform(set.m_dUniformLoad, set.m_dUniformFrom, set.m_dUniformTo);
        if (withGlobal) {
            if (set.m_dGlobalPointLoad != 0 && set.m_dGlobalPointPos <= x) {
                e += gamma * set.m_dGlobalPointLoad;
            }
            addUniform((gamma * set.m_dGlobalUniformLoad) * gamma, set.m_dGlobalUniformFrom,
                       set.m_dGlobalUniformTo);
        }
    }
    return e;
}

// A column's member loads act towards +x with end 1 on top, so its free moment is drawn
// with the opposite sign to that of every other beam.
double FreeMomentSign(const CBeam& beam) {
    return beam.IsVertical() ? -1.0 : 1.0;
}

double ScaleOf(const std::vector<CBeam>& beams,
               std::optional<CBeam::SampleBounds> (*boundsOf)(const CBeam&)) {
    std::vector<double> extremes;
    for (const CBeam& beam : beams) {
        if (const std::optional<CBeam::SampleBounds> bounds = boundsOf(beam)) {
            extremes.push_back(bounds->least);
            extremes.push_back(bounds->greatest);
        }
    }
    if (extremes.empty()) {
        return 1.0;
    }
    std::sort(extremes.begin(), extremes.end(), Before);
    return DiagramFactor(std::max(std::fabs(extremes.front()), std::fabs(extremes.back())));
}

// What both samplings read of a beam's analysis results and loads.
struct SamplingInputs {
    double length;
    double m1; // bending moment at end 1, sagging positive
    double m2;
    double r1; // simple-span reaction at end 1
    bool loaded;
    // Vertical loads on a beam that is not inclined never entered the analysis.
    bool withGlobal;
    double gamma;
};

// As the beam stands: its projections were brought up to date by the sampling that kept no
// list, which is the only way a beam comes to be sampled again on demand.
SamplingInputs ReadSamplingInputs(const CBeam& beam) {
    const bool withGlobal = beam.IsInclinedAsDrawn();
    return SamplingInputs{beam.GetLength(),
                          beam.GetEndForces()(2, 0),
                          beam.GetEndForces()(5, 0),
                          beam.GetSimpleReactions()(0, 0),
                          beam.IsLoaded(),
                          withGlobal,
                          withGlobal ? beam.Cos() : 0.0};
}

// A beam's bending moment at a station in its two parts: the free moment of the loads on a
// simple span and the straight line between the end moments.
class CMomentAt {
public:
    CMomentAt(const CBeam& beam, const SamplingInputs& in)
        : m_beam(beam), m_in(in), m_sign(FreeMomentSign(beam)),
          m_slope((in.m2 - in.m1) / in.length) {}
    double Free(double x) const {
        return m_in.loaded ? m_sign * FreeMoment(m_beam, m_in.gamma, m_in.r1, x, m_in.withGlobal)
                           : 0.0;
    }
    double Line(double x) const { return m_in.m1 + m_slope * x; }

private:
    const CBeam& m_beam;
    const SamplingInputs& m_in;
    double m_sign;
    double m_slope;
};

// A beam's shear force: minus the slope of the bending moment, for every class of beam.
class CShearAt {
public:
    CShearAt(const CBeam& beam, const SamplingInputs& in)
        : m_beam(beam), m_in(in), m_sign(in.loaded ? FreeMomentSign(beam) : 0.0),
          m_atEnd1(-(m_sign * in.r1 + (in.m2 - in.m1) / in.length)) {}
    double AtEnd1() const { return m_atEnd1; }
    double operator()(double x) const {
        return m_in.loaded ? m_atEnd1 + m_sign * LoadsLeftOf(m_beam, m_in.gamma, x, m_in.withGlobal)
                           : m_atEnd1;
    }

private:
    const CBeam& m_beam;
    const SamplingInputs& m_in;
    double m_sign;
    double m_atEnd1;
};

// The projections that the inclination and its cosine are read from follow the ends first.
SamplingInputs ReadSamplingInputs(CBeam& beam) {
    beam.IsInclined();
    return ReadSamplingInputs(std::as_const(beam));
}

// The moment samples of a beam in order, as emit(free, line): end 1, every station, end 2.
template <class Beam, class Emit> void WalkMoments(Beam& beam, Emit&& emit) {
    const SamplingInputs in = ReadSamplingInputs(beam);
    const CMomentAt moment(beam, in);
    emit(0.0, in.m1);
    ForEachStation(in.length, [&](double x) { emit(moment.Free(x), moment.Line(x)); });
    emit(0.0, in.m2);
}

// The shear samples of a beam in order: end 1 and every station.
template <class Beam, class Emit> void WalkShears(Beam& beam, Emit&& emit) {
    const SamplingInputs in = ReadSamplingInputs(beam);
    const CShearAt shear(beam, in);
    emit(shear.AtEnd1());
    ForEachStation(in.length, [&](double x) { emit(shear(x)); });
}

// True when no sample of the beam, nor any step in working one out, can overflow: the sum of
// bounds on every term is far below the largest double. Stations lie within the beam and no
// further than `reach` from any load position; |cos| <= 1. A beam that fails the test is
// sampled in full, so the test only ever saves work, never decides an answer.
bool SamplesStayFinite(const CBeam& beam, const SamplingInputs& in) {
    constexpr double kRoom = 1e300;
    double reach = in.length;
    double points = 0;
    double uniforms = 0;
    for (const CPureLoads& set : beam.GetLoads()) {
        for (const double position :
             {set.m_dPointPos, set.m_dUniformFrom, set.m_dUniformTo, set.m_dGlobalPointPos,
              set.m_dGlobalUniformFrom, set.m_dGlobalUniformTo}) {
            reach = std::max(reach, in.length + std::fabs(position));
        }
        points += std::fabs(set.m_dPointLoad) + std::fabs(set.m_dGlobalPointLoad);
        uniforms += std::fabs(set.m_dUniformLoad) + std::fabs(set.m_dGlobalUniformLoad);
    }
    const double slope = std::fabs(in.m2 - in.m1) / in.length;
    const double bound = std::fabs(in.m1) + std::fabs(in.m2) + slope * (in.length + 1) +
                         std::fabs(in.r1) * (in.length + 1) + points * (reach + 1) +
                         uniforms * (4 * reach * reach + 2 * reach);
    return bound < kRoom; // false for a bound that is not a number
}

// The printed samples of a beam whose samples all stay finite, worked out at their own
// stations only; the other stations are only counted. Both lists share their stations, and
// the moments have one more sample, end 2, at the end.
CBeamSamples PrintedSamplesOf(CBeam& beam, const SamplingInputs& in) {
    const CMomentAt moment(beam, in);
    const CShearAt shear(beam, in);
    CBeamSamples samples(in.length);
    CSampleSeries& moments = samples.Moments();
    CSampleSeries& shears = samples.Shears();
    moments.AddAt(0, 0.0 + in.m1);
    shears.AddAt(0, shear.AtEnd1());
    std::size_t station = 0;
    double last = 0;
    ForEachStation(in.length, [&](double x) {
        ++station;
        last = x;
        if (moments.Prints(station)) {
            moments.AddAt(station, moment.Free(x) + moment.Line(x));
            shears.AddAt(station, shear(x));
        }
    });
    if (station > 0 && !shears.Prints(station)) {
        shears.AddAt(station, shear(last));
    }
    moments.AddAt(station + 1, 0.0 + in.m2);
    return samples;
}

} // namespace

// The lists are refilled in place, so that a repaint reuses the storage of the last one.
void CStructure::ComputeBendingMoments(CBeam& beam) {
    std::vector<double>& free = beam.GetFreeBM();
    std::vector<double>& line = beam.GetLineBM();
    free.clear();
    line.clear();
    free.reserve(ExpectedSamples(beam.GetLength()));
    line.reserve(ExpectedSamples(beam.GetLength()));
    WalkMoments(beam, [&free, &line](double f, double l) {
        free.push_back(f);
        line.push_back(l);
    });
}

void CStructure::ComputeShearForces(CBeam& beam) {
    std::vector<double>& sf = beam.GetSF();
    sf.clear();
    sf.reserve(ExpectedSamples(beam.GetLength()));
    WalkShears(beam, [&sf](double v) { sf.push_back(v); });
}

CBeamSamples CStructure::SummariseSamplesOf(CBeam& beam, Extremes extremes) {
    if (extremes == Extremes::Skipped) {
        const SamplingInputs in = ReadSamplingInputs(beam);
        if (SamplesStayFinite(beam, in)) {
            return PrintedSamplesOf(beam, in);
        }
    }
    CBeamSamples samples(beam.GetLength());
    WalkMoments(beam, [&samples](double f, double l) { samples.AddMoment(f + l); });
    WalkShears(beam, [&samples](double v) { samples.AddShear(v); });
    return samples;
}

std::vector<CBeamSamples> CStructure::SummariseSamples(Extremes extremes) {
    std::vector<CBeamSamples> samples;
    samples.reserve(m_vecBeams.size());
    for (CBeam& beam : m_vecBeams) {
        samples.push_back(SummariseSamplesOf(beam, extremes));
    }
    return samples;
}

bool CStructure::SampleBendingMoments(std::size_t keptSamples) {
    bool finite = true;
    std::size_t kept = 0;
    for (CBeam& beam : m_vecBeams) {
        if (!Keeps(kept, beam, keptSamples)) {
            beam.GetFreeBM() = {};
            beam.GetLineBM() = {};
            beam.GetBM() = {};
            beam.GetBMSorted() = {};
            CBoundsOf bounds;
            WalkMoments(beam, [&bounds](double f, double l) { bounds.Add(f + l); });
            beam.SetUnkeptBM(bounds.Bounds());
            finite = finite && bounds.AllFinite();
            continue;
        }
        beam.SetUnkeptBM(std::nullopt);
        ComputeBendingMoments(beam);
        const std::vector<double>& free = beam.GetFreeBM();
        const std::vector<double>& line = beam.GetLineBM();
        std::vector<double>& bm = beam.GetBM();
        bm.resize(free.size());
        for (std::size_t i = 0; i < bm.size(); ++i) {
            bm[i] = free[i] + line[i];
        }
        std::vector<double>& sorted = beam.GetBMSorted();
        sorted.assign(bm.begin(), bm.end());
        SortSamples(sorted);
        finite = finite && EndsAreFinite(sorted);
    }
    return finite;
}

bool CStructure::SampleShearForces(std::size_t keptSamples) {
    bool finite = true;
    std::size_t kept = 0;
    for (CBeam& beam : m_vecBeams) {
        if (!Keeps(kept, beam, keptSamples)) {
            beam.GetSF() = {};
            beam.GetSFSorted() = {};
            CBoundsOf bounds;
            WalkShears(beam, [&bounds](double v) { bounds.Add(v); });
            beam.SetUnkeptSF(bounds.Bounds());
            finite = finite && bounds.AllFinite();
            continue;
        }
        beam.SetUnkeptSF(std::nullopt);
        ComputeShearForces(beam);
        std::vector<double>& sorted = beam.GetSFSorted();
        sorted.assign(beam.GetSF().begin(), beam.GetSF().end());
        SortSamples(sorted);
        finite = finite && EndsAreFinite(sorted);
    }
    return finite;
}

std::vector<double> CStructure::MomentSamplesOf(const CBeam& beam) {
    std::vector<double> samples;
    samples.reserve(ExpectedSamples(beam.GetLength()));
    WalkMoments(beam, [&samples](double f, double l) { samples.push_back(f + l); });
    return samples;
}

std::vector<double> CStructure::ShearSamplesOf(const CBeam& beam) {
    std::vector<double> samples;
    samples.reserve(ExpectedSamples(beam.GetLength()));
    WalkShears(beam, [&samples](double v) { samples.push_back(v); });
    return samples;
}

double CStructure::BendingMomentScale() const {
    return ScaleOf(m_vecBeams, &MomentBounds);
}

double CStructure::ShearForceScale() const {
    return ScaleOf(m_vecBeams, &ShearBounds);
}
