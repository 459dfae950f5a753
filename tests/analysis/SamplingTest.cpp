#include "analysis/Structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Stations are accumulated, so each carries a drift of a few 1e-15 m per step; times slopes of
// tens of kN this stays far below 1e-9.
constexpr double kRoundOff = 1e-9;

void SetEndMoments(CBeam& beam, double m1, double m2) {
    beam.GetEndForces()(2, 0) = m1;
    beam.GetEndForces()(5, 0) = m2;
}

CBeam MakeBeam(CPoint end1, CPoint end2, double length, double m1, double m2) {
    CBeam beam(1, end1, end2);
    beam.SetLength(length);
    SetEndMoments(beam, m1, m2);
    return beam;
}

// A copied beam is a new beam for the analysis: the results go onto the structure's own copy.
CBeam& AddBeam(CStructure& structure, CPoint end1, CPoint end2, double length, double m1,
               double m2) {
    CBeam& beam = structure.GetBeams().emplace_back(1, end1, end2);
    beam.SetLength(length);
    SetEndMoments(beam, m1, m2);
    return beam;
}

// Stations exactly as the grid forms them: 0.01, then +0.01 while within the length.
std::vector<double> Stations(double length) {
    std::vector<double> xs;
    for (double x = 0.01; x <= length; x += 0.01) {
        xs.push_back(x);
    }
    return xs;
}

struct StationCountCase {
    double length;
    std::size_t stations;
};

void PrintTo(const StationCountCase& c, std::ostream* os) {
    *os << c.length << " m";
}

class StationCount : public ::testing::TestWithParam<StationCountCase> {};

// Accumulated stations fall one short of 100·L for some lengths: 1.0 m gives 99, 2.5 m 250.
TEST_P(StationCount, GivesMomentAndShearListSizes) {
    CBeam beam = MakeBeam({0, 0}, {100, 0}, GetParam().length, 0, 0);
    CStructure::ComputeBendingMoments(beam);
    CStructure::ComputeShearForces(beam);
    EXPECT_EQ(beam.GetFreeBM().size(), GetParam().stations + 2);
    EXPECT_EQ(beam.GetLineBM().size(), GetParam().stations + 2);
    EXPECT_EQ(beam.GetSF().size(), GetParam().stations + 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, StationCount,
                         ::testing::Values(StationCountCase{1.0, 99}, StationCountCase{2.5, 250},
                                           StationCountCase{5.0, 500}, StationCountCase{0.005, 0}));

// The 5 m cantilever: end moments -50 (fixed end) and 0, no member loads.
TEST(Sampling, CantileverGivesStraightMomentAndConstantShear) {
    CStructure structure;
    AddBeam(structure, {100, 300}, {150, 300}, 5, -50, 0);
    structure.SampleBendingMoments();
    structure.SampleShearForces();
    const CBeam& beam = structure.GetBeams().front();
    ASSERT_EQ(beam.GetBM().size(), 502u);
    ASSERT_EQ(beam.GetSF().size(), 501u);
    const std::vector<double> xs = Stations(5);
    EXPECT_EQ(beam.GetBM().front(), -50);
    for (std::size_t k = 1; k <= xs.size(); ++k) {
        EXPECT_NEAR(beam.GetBM()[k], -50 + 10 * xs[k - 1], kRoundOff) << "station " << k;
    }
    EXPECT_EQ(beam.GetBM().back(), 0);
    for (const double v : beam.GetSF()) {
        EXPECT_NEAR(v, -10, kRoundOff);
    }
    EXPECT_EQ(beam.GetBMSorted().front(), -50);
    EXPECT_EQ(beam.GetBMSorted().back(), 0);
    // 50·0.75⁶ = 8.899 lies in 5.5 … 9; 10·0.75 = 7.5 does.
    EXPECT_NEAR(structure.BendingMomentScale(), std::pow(0.75, 6), 1e-15);
    EXPECT_NEAR(structure.ShearForceScale(), 0.75, 1e-15);
}

// Fixed-fixed beam, 10 kN/m over 4 m: ends -wL²/12, midspan +wL²/24, shear ∓wL/2.
TEST(Sampling, FixedFixedUdlGivesTextbookMomentsAndShears) {
    CStructure structure;
    CBeam& beam = AddBeam(structure, {0, 0}, {40, 0}, 4, -160.0 / 12, -160.0 / 12);
    CPureLoads udl;
    udl.m_dUniformLoad = 10;
    udl.m_dUniformTo = 4;
    beam.GetLoads().push_back(udl);
    beam.GetSimpleReactions()(0, 0) = 20;
    structure.SampleBendingMoments();
    structure.SampleShearForces();
    const CBeam& b = structure.GetBeams().front();
    EXPECT_NEAR(b.GetBM().front(), -160.0 / 12, kRoundOff);
    EXPECT_NEAR(b.GetBM()[200], 160.0 / 24, kRoundOff);
    EXPECT_NEAR(b.GetBM().back(), -160.0 / 12, kRoundOff);
    EXPECT_NEAR(b.GetSF().front(), -20, kRoundOff);
    EXPECT_NEAR(b.GetSF()[200], 0, kRoundOff);
    EXPECT_NEAR(b.GetSF().back(), 20, 0.1 + kRoundOff); // last station within 0.01 m of the end
    EXPECT_NEAR(b.GetBMSorted().back(), 160.0 / 24, kRoundOff);
}

// A uniform load from 1 to 3 m on a simple 4 m span: a station at or past the load's end
// counts the load as wholly to its left, and the moment is continuous there.
TEST(Sampling, PartUdlMomentIsContinuousAtTheLoadEnd) {
    CBeam beam = MakeBeam({0, 0}, {40, 0}, 4, 0, 0);
    CPureLoads udl;
    udl.m_dUniformLoad = 10;
    udl.m_dUniformFrom = 1;
    udl.m_dUniformTo = 3;
    beam.GetLoads().push_back(udl);
    beam.GetSimpleReactions()(0, 0) = 10;
    CStructure::ComputeBendingMoments(beam);
    const std::vector<double> xs = Stations(4);
    // Simple span: M = 10x - 5(x-1)² inside the load, 10x - 20(x-2) past it.
    for (std::size_t k = 1; k <= xs.size(); ++k) {
        const double x = xs[k - 1];
        const double expected = x <= 1  ? 10 * x
                                : x < 3 ? 10 * x - 5 * (x - 1) * (x - 1)
                                        : 10 * x - 20 * (x - 2);
        EXPECT_NEAR(beam.GetFreeBM()[k], expected, kRoundOff) << "x = " << x;
    }
    EXPECT_NEAR(beam.GetFreeBM()[200], 15, kRoundOff);
}

// A point load exactly at a station counts in the shear there but not in the moment.
TEST(Sampling, PointLoadAtAStationCountsInShearOnly) {
    const std::vector<double> xs = Stations(4);
    CBeam beam = MakeBeam({0, 0}, {40, 0}, 4, 0, 0);
    CPureLoads point;
    point.m_dPointLoad = 12;
    point.m_dPointPos = xs[99];
    beam.GetLoads().push_back(point);
    beam.GetSimpleReactions()(0, 0) = 12 * (4 - xs[99]) / 4;
    CStructure::ComputeBendingMoments(beam);
    CStructure::ComputeShearForces(beam);
    const double r1 = beam.GetSimpleReactions()(0, 0);
    EXPECT_NEAR(beam.GetFreeBM()[100], r1 * xs[99], kRoundOff);
    EXPECT_NEAR(beam.GetSF()[99], -r1, kRoundOff);
    EXPECT_NEAR(beam.GetSF()[100], 12 - r1, kRoundOff);
}

struct SlopeCase {
    std::string name;
    CPoint end1;
    CPoint end2;
    bool loaded;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SlopeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShearIsMinusMomentSlope : public ::testing::TestWithParam<SlopeCase> {};

// V = -dM/dx on every class of beam, loaded or not: a quadratic moment makes the central
// difference exact up to round-off.
TEST_P(ShearIsMinusMomentSlope, AtEveryStation) {
    const SlopeCase& c = GetParam();
    CStructure structure;
    CBeam& beam = AddBeam(structure, c.end1, c.end2, 5, -5, 3);
    if (c.loaded) {
        CPureLoads udl;
        udl.m_dUniformLoad = 6;
        udl.m_dUniformTo = 5;
        beam.GetLoads().push_back(udl);
        beam.GetSimpleReactions()(0, 0) = 15;
    }
    structure.SampleBendingMoments();
    structure.SampleShearForces();
    const CBeam& b = structure.GetBeams().front();
    const std::vector<double> xs = Stations(5);
    for (std::size_t k = 2; k < xs.size(); ++k) {
        const double slope = (b.GetBM()[k + 1] - b.GetBM()[k - 1]) / (xs[k] - xs[k - 2]);
        EXPECT_NEAR(b.GetSF()[k], -slope, 1e-6) << "station " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, ShearIsMinusMomentSlope,
                         ::testing::Values(SlopeCase{"Horizontal", {0, 0}, {50, 0}, true},
                                           SlopeCase{"HorizontalUnloaded", {0, 0}, {50, 0}, false},
                                           SlopeCase{"Vertical", {0, 0}, {0, 50}, true},
                                           SlopeCase{"VerticalUnloaded", {0, 0}, {0, 50}, false},
                                           SlopeCase{"Inclined", {0, 40}, {30, 0}, true}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// A column with a 12 kN load towards +x at 1 m from its top, simply supported: reaction 9 kN
// at the top, so the shear is +9 above the load and -3 below, as on a beam.
TEST(Sampling, LoadedColumnShearHasTheBeamConvention) {
    CBeam beam = MakeBeam({0, 0}, {0, 40}, 4, 0, 0);
    CPureLoads point;
    point.m_dPointLoad = 12;
    point.m_dPointPos = 1;
    beam.GetLoads().push_back(point);
    beam.GetSimpleReactions()(0, 0) = 9;
    CStructure::ComputeBendingMoments(beam);
    CStructure::ComputeShearForces(beam);
    EXPECT_NEAR(beam.GetFreeBM()[50], -4.5, kRoundOff);
    EXPECT_NEAR(beam.GetSF().front(), 9, kRoundOff);
    EXPECT_NEAR(beam.GetSF().back(), -3, kRoundOff);
}

// Vertical loads on a horizontal beam never entered the analysis, so they draw nothing.
TEST(Sampling, GlobalLoadsOnAHorizontalBeamAreNotSampled) {
    CBeam beam = MakeBeam({0, 0}, {40, 0}, 4, 0, 0);
    CPureLoads global;
    global.m_dGlobalUniformLoad = 10;
    global.m_dGlobalUniformTo = 4;
    global.m_dGlobalPointLoad = 5;
    global.m_dGlobalPointPos = 2;
    beam.GetLoads().push_back(global);
    CStructure::ComputeBendingMoments(beam);
    CStructure::ComputeShearForces(beam);
    for (const double v : beam.GetFreeBM()) {
        EXPECT_EQ(v, 0);
    }
    for (const double v : beam.GetSF()) {
        EXPECT_EQ(v, 0);
    }
}

// On an inclined beam they are sampled as their part across the beam: 10 kN/m of plan on a
// rafter with cos 0.6 is 3.6 kN/m of beam; simple 5 m span: midspan 3.6·25/8 = 11.25 kNm.
TEST(Sampling, GlobalUdlOnARafterIsSampledAcrossTheBeam) {
    CBeam beam = MakeBeam({0, 40}, {30, 0}, 5, 0, 0);
    CPureLoads global;
    global.m_dGlobalUniformLoad = 10;
    global.m_dGlobalUniformTo = 5;
    beam.GetLoads().push_back(global);
    beam.GetSimpleReactions()(0, 0) = 9;
    CStructure::ComputeBendingMoments(beam);
    EXPECT_NEAR(beam.GetFreeBM()[250], 11.25, kRoundOff);
}

struct ScaleCase {
    std::string name;
    double extreme;
    double factor;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class Scale : public ::testing::TestWithParam<ScaleCase> {};

// The factor brings the largest magnitude into 5.5 … 9 by steps of 1.5 up or 0.75 down; with
// nothing to scale it is 1.
TEST_P(Scale, BringsTheLargestOrdinateInRange) {
    CStructure structure;
    for (const double sign : {1.0, -1.0}) {
        CBeam& beam = structure.GetBeams().emplace_back();
        beam.SetBMSorted({0, sign * GetParam().extreme});
        beam.SetSFSorted({sign * GetParam().extreme, 0});
    }
    EXPECT_NEAR(structure.BendingMomentScale(), GetParam().factor, 1e-12);
    EXPECT_NEAR(structure.ShearForceScale(), GetParam().factor, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, Scale,
    ::testing::Values(ScaleCase{"Fifty", 50, 0.177978515625}, ScaleCase{"Ten", 10, 0.75},
                      ScaleCase{"Hundred", 100, 0.0750846862792969}, ScaleCase{"Three", 3, 2.25},
                      ScaleCase{"InRange", 6, 1}, ScaleCase{"AllZero", 0, 1},
                      ScaleCase{"Tiny", 1e-10, 1},
                      ScaleCase{"Infinite", std::numeric_limits<double>::infinity(), 1},
                      ScaleCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(Scale, IgnoresBeamsWithoutSamples) {
    CStructure structure;
    structure.GetBeams().emplace_back();
    EXPECT_EQ(structure.BendingMomentScale(), 1);
    structure.GetBeams().emplace_back().SetBMSorted({-50, 0});
    EXPECT_NEAR(structure.BendingMomentScale(), 0.177978515625, 1e-12);
}

} // namespace

namespace {

struct SortCase {
    std::string name;
    std::vector<CPureLoads> loads;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortedSamples : public ::testing::TestWithParam<SortCase> {};

// The sorted lists hold exactly the samples in ascending order, whatever shape the diagram
// has: a line, a parabola, or many kinks.
TEST_P(SortedSamples, AreTheSamplesInAscendingOrder) {
    CStructure structure;
    CBeam& beam = AddBeam(structure, {0, 0}, {50, 0}, 5, -7, 4);
    beam.GetLoads() = GetParam().loads;
    beam.GetSimpleReactions()(0, 0) = 3;
    structure.SampleBendingMoments();
    structure.SampleShearForces();
    std::vector<double> bm = beam.GetBM();
    std::vector<double> sf = beam.GetSF();
    std::sort(bm.begin(), bm.end());
    std::sort(sf.begin(), sf.end());
    EXPECT_EQ(beam.GetBMSorted(), bm);
    EXPECT_EQ(beam.GetSFSorted(), sf);
}

std::vector<CPureLoads> Alternating(int count) {
    std::vector<CPureLoads> loads;
    for (int i = 0; i < count; ++i) {
        CPureLoads set;
        set.m_dPointLoad = i % 2 == 0 ? 40 : -40;
        set.m_dPointPos = 0.2 * (i + 1);
        loads.push_back(set);
    }
    return loads;
}

std::vector<CPureLoads> Udl() {
    CPureLoads set;
    set.m_dUniformLoad = 10;
    set.m_dUniformTo = 5;
    return {set};
}

INSTANTIATE_TEST_SUITE_P(Shapes, SortedSamples,
                         ::testing::Values(SortCase{"Line", {}}, SortCase{"Parabola", Udl()},
                                           SortCase{"FewKinks", Alternating(3)},
                                           SortCase{"ManyKinks", Alternating(20)}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

} // namespace
