#include "ElasticCurve.h"

#include "MemberAxes.h"
#include "Structure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// (x)+ to the power n: the part of a load's influence that has begun at s.
double Ramp(double x, int n) {
    if (x <= 0) {
        return 0.0;
    }
    double power = 1;
    for (int i = 0; i < n; ++i) {
        power *= x;
    }
    return power;
}

double Row(const math::matrix& d, int row) {
    return row >= 0 && static_cast<unsigned>(row) < d.Rows() ? d(static_cast<unsigned>(row), 0)
                                                             : 0.0;
}

// The displacements of the beam's ends in its own axes: along, across, rotation at end 1, then
// at end 2.
std::array<double, 6> LocalEndDisplacements(const CStructure& structure, const CBeam& beam) {
    const math::matrix& block = beam.GetTransformBlock();
    const std::array<int, 6>& dofs = beam.GetDofIndices();
    std::array<double, 6> local{};
    for (unsigned r = 0; r < 6; ++r) {
        for (unsigned c = 0; c < 6; ++c) {
            local[r] += block(r, c) * Row(structure.GetDisplacements(), dofs[c]);
        }
    }
    return local;
}

// The steps the search for a turning point takes along a member before it narrows one down.
constexpr int kSearchSteps = 32;
constexpr int kBisections = 60;

// The position in [0, length] where `size` is largest, among the ends and every place where
// `slope` (its derivative, or one with the same sign) changes sign.
template <class Size, class Slope>
double Maximise(double length, const Size& size, const Slope& slope) {
    double best = 0;
    double bestSize = size(0.0);
    const auto consider = [&](double s) {
        const double v = size(s);
        if (v > bestSize) {
            best = s;
            bestSize = v;
        }
    };
    consider(length);
    double a = 0;
    double slopeA = slope(a);
    for (int k = 1; k <= kSearchSteps; ++k) {
        const double b = length * k / kSearchSteps;
        const double slopeB = slope(b);
        if ((slopeA < 0) != (slopeB < 0)) {
            double lo = a;
            double hi = b;
            for (int i = 0; i < kBisections; ++i) {
                const double mid = (lo + hi) / 2;
                if ((slope(mid) < 0) == (slopeA < 0)) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            consider((lo + hi) / 2);
        }
        a = b;
        slopeA = slopeB;
    }
    return best;
}

} // namespace

CElasticCurve CElasticCurve::Of(const CStructure& structure, const CBeam& beam) {
    CElasticCurve curve;
    curve.m_loads = LoadTermsOf(beam);
    curve.m_length = beam.GetLength();
    // E in kN/mm² and I in cm⁴ make EI in kNm² over a hundred.
    curve.m_ei = beam.GetYoungsModulus() * beam.GetSecondMoment() / 100;
    curve.m_m1 = beam.GetEndForces()(2, 0);
    curve.m_m2 = beam.GetEndForces()(5, 0);
    curve.m_r1 = beam.GetSimpleReactions()(0, 0);
    const std::array<double, 6> local = LocalEndDisplacements(structure, beam);
    curve.m_u1 = local[0];
    curve.m_v1 = local[1];
    curve.m_u2 = local[3];
    curve.m_v2 = local[4];
    const MemberAxes axes = AxesOf(beam);
    curve.m_ux = axes.ux;
    curve.m_uy = axes.uy;
    curve.m_vx = axes.vx;
    curve.m_vy = axes.vy;
    const double length = curve.m_length;
    curve.m_closing = length > 0 ? curve.Primitive2(length) / length : 0.0;
    return curve;
}

// The bending moment integrated twice from end 1: the end moments' straight line and the free
// moment of every load across the member.
double CElasticCurve::Primitive2(double s) const {
    const double length = m_length;
    double free = m_r1 * s * s * s / 6;
    for (const PointTerm& p : m_loads.acrossPoints) {
        free -= p.load * Ramp(s - p.at, 3) / 6;
    }
    for (const UniformTerm& w : m_loads.acrossUniform) {
        free -= w.load * (Ramp(s - w.from, 4) - Ramp(s - w.to, 4)) / 24;
    }
    return m_m1 * s * s / 2 + (m_m2 - m_m1) * s * s * s / (6 * length) +
           m_loads.freeMomentSign * free;
}

double CElasticCurve::Primitive1(double s) const {
    const double length = m_length;
    double free = m_r1 * s * s / 2;
    for (const PointTerm& p : m_loads.acrossPoints) {
        free -= p.load * Ramp(s - p.at, 2) / 2;
    }
    for (const UniformTerm& w : m_loads.acrossUniform) {
        free -= w.load * (Ramp(s - w.from, 3) - Ramp(s - w.to, 3)) / 6;
    }
    return m_m1 * s + (m_m2 - m_m1) * s * s / (2 * length) + m_loads.freeMomentSign * free;
}

double CElasticCurve::Bending(double s) const {
    if (!(m_ei > 0) || !(m_length > 0)) {
        return 0;
    }
    return (Primitive2(s) - s * m_closing) / m_ei;
}

double CElasticCurve::BendingSlope(double s) const {
    if (!(m_ei > 0) || !(m_length > 0)) {
        return 0;
    }
    return (Primitive1(s) - m_closing) / m_ei;
}

double CElasticCurve::Across(double s) const {
    const double t = m_length > 0 ? s / m_length : 0.0;
    return m_v1 + (m_v2 - m_v1) * t + Bending(s);
}

double CElasticCurve::Slope(double s) const {
    const double chord = m_length > 0 ? (m_v2 - m_v1) / m_length : 0.0;
    return chord + BendingSlope(s);
}

double CElasticCurve::Along(double s) const {
    const double t = m_length > 0 ? s / m_length : 0.0;
    return m_u1 + (m_u2 - m_u1) * t;
}

CElasticCurve::Displacement CElasticCurve::At(double s) const {
    const double u = Along(s);
    const double v = Across(s);
    return {u * m_ux + v * m_vx, u * m_uy + v * m_vy};
}

CElasticCurve::Extreme CElasticCurve::LargestDeflectionFromChord() const {
    const double s = Maximise(
        m_length, [this](double x) { return std::fabs(Bending(x)); },
        [this](double x) { return BendingSlope(x); });
    return {s, Bending(s)};
}

CElasticCurve::Extreme CElasticCurve::LargestDisplacement() const {
    const double alongSlope = m_length > 0 ? (m_u2 - m_u1) / m_length : 0.0;
    const double s = Maximise(
        m_length,
        [this](double x) {
            const double u = Along(x);
            const double v = Across(x);
            return u * u + v * v;
        },
        [this, alongSlope](double x) { return Along(x) * alongSlope + Across(x) * Slope(x); });
    const double u = Along(s);
    const double v = Across(s);
    return {s, std::sqrt(u * u + v * v)};
}
