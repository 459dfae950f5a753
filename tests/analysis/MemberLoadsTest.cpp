#include "analysis/Structure.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The sums of the fixed-end formulas are exact in decimal to a few ulps.
constexpr double kRoundOff = 1e-9;

CPureLoads PointLoad(double p, double a) {
    CPureLoads set;
    set.m_dPointLoad = p;
    set.m_dPointPos = a;
    return set;
}

CPureLoads UniformLoad(double w, double from, double to) {
    CPureLoads set;
    set.m_dUniformLoad = w;
    set.m_dUniformFrom = from;
    set.m_dUniformTo = to;
    return set;
}

CPureLoads GlobalPointLoad(double p, double a) {
    CPureLoads set;
    set.m_dGlobalPointLoad = p;
    set.m_dGlobalPointPos = a;
    return set;
}

CPureLoads GlobalUniformLoad(double w, double from, double to) {
    CPureLoads set;
    set.m_dGlobalUniformLoad = w;
    set.m_dGlobalUniformFrom = from;
    set.m_dGlobalUniformTo = to;
    return set;
}

struct MemberLoadCase {
    std::string name;
    CPoint end1;
    CPoint end2;
    double length;
    std::vector<CPureLoads> loads;
    std::array<double, 6> nodal;
    std::array<double, 2> reactions;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MemberLoadCase& c, std::ostream* os) {
    *os << c.name;
}

class MemberLoads : public ::testing::TestWithParam<MemberLoadCase> {};

TEST_P(MemberLoads, GiveNodalLoadsAndSimpleReactions) {
    const MemberLoadCase& c = GetParam();
    CBeam beam(1, c.end1, c.end2);
    beam.SetLength(c.length);
    beam.GetLoads() = c.loads;
    CStructure().ComputeMemberLoads(beam);
    for (unsigned i = 0; i < 6; ++i) {
        EXPECT_NEAR(beam.GetNodalLoads()(i, 0), c.nodal[i], kRoundOff) << "row " << i;
    }
    EXPECT_NEAR(beam.GetSimpleReactions()(0, 0), c.reactions[0], kRoundOff);
    EXPECT_NEAR(beam.GetSimpleReactions()(1, 0), c.reactions[1], kRoundOff);
}

// Horizontal 4 m beam (40 px), vertical 4 m beam (end 1 on top), and a 5 m inclined beam whose
// end 1 lies lower on the screen (cos = 0.6, sin = 0.8). Values by hand: fixed-end moments
// wL²/12 = 13.333, Pab²/L² = 6.75, Pa²b/L² = 2.25; reactions by statics.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberLoads,
    ::testing::Values(
        MemberLoadCase{"UdlWholeSpan",
                       {0, 0},
                       {40, 0},
                       4,
                       {UniformLoad(10, 0, 4)},
                       {0, -20, -40.0 / 3, 0, -20, 40.0 / 3},
                       {20, 20}},
        MemberLoadCase{"PointLoad",
                       {0, 0},
                       {40, 0},
                       4,
                       {PointLoad(12, 1)},
                       {0, -10.125, -6.75, 0, -1.875, 2.25},
                       {9, 3}},
        MemberLoadCase{"UdlPartSpan",
                       {0, 0},
                       {40, 0},
                       4,
                       {UniformLoad(10, 1, 3)},
                       {0, -10, -55.0 / 6, 0, -10, 55.0 / 6},
                       {10, 10}},
        MemberLoadCase{
            "PointLoadAtEnd1", {0, 0}, {40, 0}, 4, {PointLoad(7, 0)}, {0, -7, 0, 0, 0, 0}, {7, 0}},
        MemberLoadCase{"TwoSetsAdd",
                       {0, 0},
                       {40, 0},
                       4,
                       {PointLoad(12, 1), UniformLoad(10, 0, 4)},
                       {0, -30.125, -6.75 - 40.0 / 3, 0, -21.875, 2.25 + 40.0 / 3},
                       {29, 23}},
        MemberLoadCase{"VerticalBeamKeepsSigns",
                       {0, 0},
                       {0, 40},
                       4,
                       {PointLoad(12, 1)},
                       {0, 10.125, 6.75, 0, 1.875, -2.25},
                       {9, 3}},
        MemberLoadCase{"GlobalLoadsIgnoredOnHorizontal",
                       {0, 0},
                       {40, 0},
                       4,
                       {GlobalPointLoad(10, 2), GlobalUniformLoad(5, 0, 4)},
                       {0, 0, 0, 0, 0, 0},
                       {0, 0}},
        MemberLoadCase{"GlobalLoadsIgnoredOnVertical",
                       {0, 0},
                       {0, 40},
                       4,
                       {GlobalPointLoad(10, 2), GlobalUniformLoad(5, 0, 4)},
                       {0, 0, 0, 0, 0, 0},
                       {0, 0}},
        MemberLoadCase{"InclinedGlobalPointLoad",
                       {0, 40},
                       {30, 0},
                       5,
                       {GlobalPointLoad(10, 2)},
                       {-4.8, -3.888, -4.32, -3.2, -2.112, 2.88},
                       {3.6, 2.4}},
        // Inclined the other way (end 1 higher): the axial parts change sign. Pg = 10 at 2 m:
        // across the beam 6 kN (as above), along it 8 kN split 3 : 2.
        MemberLoadCase{"InclinedDownhillAxialSign",
                       {0, 0},
                       {30, 40},
                       5,
                       {GlobalPointLoad(10, 2)},
                       {4.8, -3.888, -4.32, 3.2, -2.112, 2.88},
                       {3.6, 2.4}},
        // wg = 10 per metre of plan over the whole 5 m rafter: across 10·0.36 = 3.6 kN/m of
        // beam, so 9 kN per end and 3.6·25/12 = 7.5 kNm; along 10·0.6·0.8 = 4.8 kN/m, 12 kN
        // per end.
        MemberLoadCase{"InclinedGlobalUdl",
                       {0, 40},
                       {30, 0},
                       5,
                       {GlobalUniformLoad(10, 0, 5)},
                       {-12, -9, -7.5, -12, -9, 7.5},
                       {9, 9}},
        MemberLoadCase{"ZeroSets",
                       {0, 0},
                       {40, 0},
                       4,
                       {CPureLoads{}, CPureLoads{}},
                       {0, 0, 0, 0, 0, 0},
                       {0, 0}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(ShapeIntegrals, OverTheWholeSpanGiveTheFixedEndFactors) {
    for (const double length : {1.0, 4.0, 7.5}) {
        const math::matrix i = CStructure::ShapeIntegrals(length, 0, length);
        EXPECT_NEAR(i(0, 0), length / 2, kRoundOff);
        EXPECT_NEAR(i(1, 0), length * length / 12, kRoundOff);
        EXPECT_NEAR(i(2, 0), length / 2, kRoundOff);
        EXPECT_NEAR(i(3, 0), -length * length / 12, kRoundOff);
    }
}

// Reversing the limits reverses the sign, as the formulas extend to reversed spans.
TEST(ShapeIntegrals, ReversedSpanChangesSign) {
    const math::matrix forward = CStructure::ShapeIntegrals(3, 1, 4);
    const math::matrix reversed = CStructure::ShapeIntegrals(1, 3, 4);
    for (unsigned k = 0; k < 4; ++k) {
        EXPECT_NEAR(reversed(k, 0), -forward(k, 0), kRoundOff);
    }
}

// An unloaded beam keeps the zero nodal loads the assembly left, whatever it held before.
TEST(MemberLoadsOfUnloadedBeam, LeaveNodalLoadsAlone) {
    CBeam beam(1, {0, 0}, {40, 0});
    beam.SetLength(4);
    beam.GetNodalLoads()(1, 0) = 99;
    CStructure().ComputeMemberLoads(beam);
    EXPECT_EQ(beam.GetNodalLoads()(1, 0), 99);
    EXPECT_EQ(beam.GetSimpleReactions()(0, 0), 0);
}

} // namespace
