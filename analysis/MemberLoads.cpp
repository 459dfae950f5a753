#include "Structure.h"

#include <array>
#include <cmath>

namespace {

// Fixed-end terms of the loads acting in the beam's +v direction (anticlockwise moments), the
// simple-span reactions, and the axial parts of the vertical loads on an inclined beam.
struct LoadTerms {
    double q1 = 0;
    double q2 = 0;
    double q3 = 0;
    double q4 = 0;
    double r1 = 0;
    double r2 = 0;
    double a1 = 0;
    double a2 = 0;
};

void AddPointLoad(LoadTerms& t, double p, double a, double length) {
    const double b = length - a;
    const double l2 = std::pow(length, 2);
    const double l3 = std::pow(length, 3);
    t.q1 += p * std::pow(b, 2) * (2 * a + length) / l3;
    t.q2 += p * std::pow(b, 2) * a / l2;
    t.q3 += p * std::pow(a, 2) * (2 * b + length) / l3;
    t.q4 -= p * std::pow(a, 2) * b / l2;
    t.r1 += p * (length - a) / length;
    t.r2 += p * a / length;
}

void AddUniformLoad(LoadTerms& t, double w, double from, double to, double length) {
    const math::matrix shape = CStructure::ShapeIntegrals(to, from, length);
    const double total = w * (to - from);
    t.q1 += w * shape(0, 0);
    t.q2 += w * shape(1, 0);
    t.q3 += w * shape(2, 0);
    t.q4 += w * shape(3, 0);
    t.r1 += total * (2 * length - 2 * from - (to - from)) / (2 * length);
    t.r2 += ((to - from) / (2 * length) + from / length) * total;
}

// The vertical loads of an inclined beam: their components across the beam enter like member
// loads, their components along it give the axial terms.
void AddGlobalLoads(LoadTerms& t, const CPureLoads& set, double cx, double sy, double length) {
    const double pg = set.m_dGlobalPointLoad;
    const double ag = set.m_dGlobalPointPos;
    const double wg = set.m_dGlobalUniformLoad;
    const double g1 = set.m_dGlobalUniformFrom;
    const double g2 = set.m_dGlobalUniformTo;
    AddPointLoad(t, cx * pg, ag, length);
    AddUniformLoad(t, cx * cx * wg, g1, g2, length);
    const double span = g2 - g1;
    t.a1 += wg * span * sy * cx * (1 - g1 / length - span / (2 * length)) +
            pg * sy * (length - ag) / length;
    t.a2 += cx * (wg * sy) * (span / length) * (g1 + span / 2) + pg * sy * ag / length;
}

} // namespace

math::matrix CStructure::ShapeIntegrals(double xh, double xl, double length) {
    const auto primitives = [length](double x) {
        const double l2 = std::pow(length, 2);
        const double l3 = std::pow(length, 3);
        const double x2 = std::pow(x, 2);
        const double x3 = std::pow(x, 3);
        const double x4 = std::pow(x, 4);
        return std::array<double, 4>{(x - x3 / l2) + x4 / (2 * l3),
                                     (x2 / 2 - 2 * x3 / (3 * length)) + x4 / (4 * l2),
                                     x3 / l2 - x4 / (2 * l3), x4 / (4 * l2) - x3 / (3 * length)};
    };
    const std::array<double, 4> high = primitives(xh);
    const std::array<double, 4> low = primitives(xl);
    math::matrix result(4, 1);
    for (unsigned k = 0; k < 4; ++k) {
        result(k, 0) = high[k] - low[k];
    }
    return result;
}

void CStructure::ComputeMemberLoads(CBeam& beam) const {
    const double length = beam.GetLength();
    const bool inclined = beam.IsInclined();
    LoadTerms t;
    for (const CPureLoads& set : beam.GetLoads()) {
        AddPointLoad(t, set.m_dPointLoad, set.m_dPointPos, length);
        AddUniformLoad(t, set.m_dUniformLoad, set.m_dUniformFrom, set.m_dUniformTo, length);
        if (inclined) {
            AddGlobalLoads(t, set, beam.Cos(), beam.Sin(), length);
        }
    }

    math::matrix& reactions = beam.GetSimpleReactions();
    reactions.SetSize(2, 1);
    reactions(0, 0) = t.r1;
    reactions(1, 0) = t.r2;

    if (!beam.IsLoaded()) {
        return;
    }
    math::matrix& nodal = beam.GetNodalLoads();
    nodal.SetSize(6, 1);
    if (beam.IsVertical()) {
        // End 1 is the top: a load in +v pushes towards global +x, and nothing runs axially.
        const double values[6] = {0, t.q1, t.q2, 0, t.q3, t.q4};
        for (unsigned i = 0; i < 6; ++i) {
            nodal(i, 0) = values[i];
        }
        return;
    }
    // The axial parts point down the slope; the member axis runs from end 1 to end 2.
    const double axialSign = beam.GetEnd1().y > beam.GetEnd2().y ? -1.0 : 1.0;
    const double values[6] = {axialSign * t.a1, -t.q1, -t.q2, axialSign * t.a2, -t.q3, -t.q4};
    for (unsigned i = 0; i < 6; ++i) {
        nodal(i, 0) = values[i];
    }
}
