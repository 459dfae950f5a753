/*
 * Tests for CBeam, each checking one rule against worked cases. Geometry comes from two pixel
 * points: a length that is a tenth of the pixel distance in metres, direction cosines and
 * projections, and the vertical and inclined predicates. OrderEnds puts the upper or left end
 * first; boundary conditions, draw points and load positions follow the swap. The beam takes
 * section values from the last property group whose number matches, and derives stiffness terms
 * from them. A copy carries only the model, an assignment keeps the target's analysis members, and
 * a move carries everything. SolvedBeam fills both kinds of member so each of these cases can be
 * told apart.
 */
#include "model/Beam.h"
#include "model/BeamProperties.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Only the four magnitudes are set; every position keeps the CPureLoads default, so cases built
// with it differ only in which magnitude is non-zero.
CPureLoads LoadSet(double point, double uniform, double globalPoint, double globalUniform) {
    CPureLoads set;
    set.m_dPointLoad = point;
    set.m_dUniformLoad = uniform;
    set.m_dGlobalPointLoad = globalPoint;
    set.m_dGlobalUniformLoad = globalUniform;
    return set;
}

// Values go in as given. The stiffness test passes area in cm², second moment in cm⁴ and E in
// kN/mm², and expects kN and metres to come out.
CBeamProperties Group(int number, double area, double plastic, double yield, double second,
                      double young) {
    CBeamProperties group;
    group.m_nProperty = number;
    group.SetArea(area);
    group.SetPlasticModulus(plastic);
    group.SetYieldStress(yield);
    group.SetSecondMoment(second);
    group.SetYoungsModulus(young);
    return group;
}

// The shape is checked first, so a matrix of the wrong size fails even when all of its entries are
// zero.
bool AllZero(const math::matrix& m, unsigned rows, unsigned cols) {
    if (m.Rows() != rows || m.Cols() != cols) {
        return false;
    }
    for (unsigned i = 0; i < rows; ++i) {
        for (unsigned j = 0; j < cols; ++j) {
            if (m(i, j) != 0.0) {
                return false;
            }
        }
    }
    return true;
}

TEST(BeamLength, TenthOfThePixelDistanceRoundedToMillimetres) {
    struct Case {
        CPoint end1, end2;
        double metres;
    };
    // Worked case: (100,300) to (160,220) gives dx 60 and dy 80, so the distance is 100 px and the
    // length 10.0 m. INT_MIN to INT_MAX spans 4294967295 px, which overflows int and gives
    // 429496729.5 m.
    const Case cases[] = {
        {{100, 300}, {160, 220}, 10.0}, // 60-80-100 triangle
        {{100, 300}, {133, 300}, 3.3},
        {{50, 125}, {50, 0}, 12.5},
        {{0, 0}, {1, 1}, 0.141},             // 0.1 × √2
        {{0, 0}, {2, 1}, 0.224},             // 0.1 × √5 = 0.22360...
        {{0, 0}, {300000, 400000}, 50000.0}, // squares beyond 32 bits
        {{INT_MIN, 0}, {INT_MAX, 0}, 429496729.5},
        {{0, INT_MIN}, {0, INT_MAX}, 429496729.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.end1.x << ", " << c.end1.y << ") to ("
                                        << c.end2.x << ", " << c.end2.y << ")");
        CBeam beam(1, c.end1, c.end2);
        // ComputeLength is called before GetLength in every test here that reads a computed
        // length.
        beam.ComputeLength();
        EXPECT_DOUBLE_EQ(beam.GetLength(), c.metres);
    }
}

TEST(BeamDirection, CosineAndSineAreNeverNegativeAndSurviveFarPoints) {
    struct Case {
        CPoint end1, end2;
        double cos, sin;
    };
    // Reversing the ends or mirroring the slope still gives 0.6 and 0.8, because both are expected
    // to be non-negative. In the last case dx and dy are both 4294967295, so each is √0.5.
    const Case cases[] = {
        {{0, 0}, {30, 40}, 0.6, 0.8},
        {{30, 40}, {0, 0}, 0.6, 0.8},
        {{0, 40}, {30, 0}, 0.6, 0.8},
        {{0, 0}, {0, 25}, 0.0, 1.0},
        {{0, 0}, {300000, 400000}, 0.6, 0.8},
        {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, std::sqrt(0.5), std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.end1.x << ", " << c.end1.y << ") to ("
                                        << c.end2.x << ", " << c.end2.y << ")");
        const CBeam beam(1, c.end1, c.end2);
        EXPECT_DOUBLE_EQ(beam.Cos(), c.cos);
        EXPECT_DOUBLE_EQ(beam.Sin(), c.sin);
    }
}

TEST(BeamDirection, ProjectionsAreAbsolutePixelDifferences) {
    // INT_MAX − INT_MIN = 4294967295 cannot be held in int, so the projection is compared as a
    // double. Dy is |3 − 10| = 7.
    CBeam beam(1, {INT_MAX, 10}, {INT_MIN, 3});
    EXPECT_EQ(beam.GetDx(), 4294967295.0);
    EXPECT_EQ(beam.GetDy(), 7.0);
}

TEST(BeamPredicates, VerticalAndInclined) {
    struct Case {
        CPoint end1, end2;
        bool vertical, inclined;
    };
    // The table expects vertical when the run is under 20 px and either the rise exceeds 5 px or
    // the rise is not smaller than the run. It expects inclined when both run and rise exceed 5
    // px. For example, (15,5) is neither, while (15,6) is both.
    const Case cases[] = {
        {{100, 100}, {115, 300}, true, true}, // narrow and steep: both
        {{115, 300}, {100, 100}, true, true},
        {{0, 0}, {0, 100}, true, false},
        {{0, 0}, {19, 100}, true, true},
        {{0, 0}, {20, 100}, false, true}, // 2 m wide is no longer vertical
        {{0, 0}, {5, 100}, true, false},  // 5 px is not inclined
        {{0, 0}, {6, 6}, true, true},
        {{0, 0}, {200, 0}, false, false},
        // short, nearly horizontal beams are not vertical
        {{0, 0}, {15, 0}, false, false},
        {{15, 0}, {0, 0}, false, false},
        {{0, 0}, {15, 5}, false, false},
        {{0, 5}, {15, 0}, false, false},
        {{0, 0}, {4, 3}, false, false},
        {{0, 0}, {15, 6}, true, true}, // more than 5 px of rise: vertical again
        {{0, 0}, {5, 5}, true, false}, // rise not smaller than run
        {{0, 0}, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.end1.x << ", " << c.end1.y << ") to ("
                                        << c.end2.x << ", " << c.end2.y << ")");
        CBeam beam(1, c.end1, c.end2);
        EXPECT_EQ(beam.IsVertical(), c.vertical);
        EXPECT_EQ(beam.IsInclined(), c.inclined);
    }
}

TEST(BeamPredicates, LoadedWhenAnyLoadValueIsNonZero) {
    // Positions are non-zero but every magnitude is zero, so only the magnitudes should decide
    // IsLoaded.
    CPureLoads positionsOnly;
    positionsOnly.m_dPointPos = 1;
    positionsOnly.m_dUniformFrom = 1;
    positionsOnly.m_dUniformTo = 2;
    positionsOnly.m_dGlobalUniformFrom = 1;
    positionsOnly.m_dGlobalUniformTo = 2;
    positionsOnly.m_dGlobalPointPos = 1;
    struct Case {
        const char* name;
        std::vector<CPureLoads> sets;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {"no sets", {}, false},
        {"all zero", {CPureLoads{}}, false},
        {"positions only", {positionsOnly}, false},
        {"point load", {LoadSet(10, 0, 0, 0)}, true},
        {"uniform load", {LoadSet(0, -2, 0, 0)}, true},
        {"global point load", {LoadSet(0, 0, 5, 0)}, true},
        {"global uniform load", {LoadSet(0, 0, 0, 1.5)}, true},
        {"loaded second set", {CPureLoads{}, LoadSet(0, 0, 0, 1)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBeam beam(1, {0, 0}, {100, 0});
        // Assigning through GetLoads replaces the whole list. The "loaded second set" case shows
        // that a load in any set counts, not just the first.
        beam.GetLoads() = c.sets;
        EXPECT_EQ(beam.IsLoaded(), c.loaded);
    }
}

// The conditions travel with their points: "F" given to the clicked end 1 stays on that point
// when it becomes end 2.
TEST(BeamOrderEnds, UpperOrLeftEndFirstConditionsGoWithTheirPoints) {
    struct Case {
        const char* name;
        CPoint end1, end2;
        CPoint ordered1, ordered2;
    };
    // Lay-down beams (not vertical) are ordered by x, left end first; vertical ones are ordered by
    // y, upper end first. So (300,100)-(100,300) is ordered by x despite its rise, while
    // (100,300)-(115,100) is ordered by height.
    const Case cases[] = {
        {"horizontal right to left", {200, 100}, {100, 100}, {100, 100}, {200, 100}},
        {"horizontal left to right", {100, 100}, {200, 100}, {100, 100}, {200, 100}},
        {"column bottom to top", {100, 300}, {100, 100}, {100, 100}, {100, 300}},
        {"column top to bottom", {100, 100}, {100, 300}, {100, 100}, {100, 300}},
        {"steep, ordered by height", {100, 300}, {115, 100}, {115, 100}, {100, 300}},
        {"inclined, ordered by x", {300, 100}, {100, 300}, {100, 300}, {300, 100}},
        {"short horizontal, ordered by x", {115, 100}, {100, 100}, {100, 100}, {115, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBeam beam(1, c.end1, c.end2);
        // Distinct conditions make a swap visible. The draw points are set to {1,1} and {2,2}, yet
        // they are expected to equal the ordered ends afterwards, whether or not a swap happened.
        beam.SetEnd1Cond("F");
        beam.SetEnd2Cond("p");
        beam.GetDraw1() = {1, 1};
        beam.GetDraw2() = {2, 2};
        beam.OrderEnds();
        // A swap happened exactly when end 1 moved.
        const bool swapped = c.ordered1 != c.end1;
        EXPECT_EQ(beam.GetEnd1(), c.ordered1);
        EXPECT_EQ(beam.GetEnd2(), c.ordered2);
        EXPECT_EQ(beam.GetEnd1Cond(), swapped ? "p" : "F");
        EXPECT_EQ(beam.GetEnd2Cond(), swapped ? "F" : "p");
        EXPECT_EQ(beam.GetDraw1(), c.ordered1);
        EXPECT_EQ(beam.GetDraw2(), c.ordered2);
    }
}

// A 10 m beam stored with end 1 on the right: every position is measured again from the left.
// Point load at 3 m from the right end lies 7 m from the left; the span 2..6 m becomes 4..8 m.
TEST(BeamOrderEnds, SwappedBeamKeepsItsLoadsWhereTheyWere) {
    CPureLoads set;
    set.m_dPointLoad = 10;
    set.m_dPointPos = 3;
    set.m_dUniformLoad = 5;
    set.m_dUniformFrom = 2;
    set.m_dUniformTo = 6;
    set.m_dGlobalPointLoad = -4;
    set.m_dGlobalPointPos = 1;
    set.m_dGlobalUniformLoad = 2;
    set.m_dGlobalUniformFrom = 0;
    set.m_dGlobalUniformTo = 2.5;
    CPureLoads second;
    second.m_dUniformLoad = -1;
    second.m_dUniformFrom = 0;
    second.m_dUniformTo = 10;

    // 100 px wide, so ComputeLength gives 10 m, and that length must be set before OrderEnds
    // mirrors positions as L − x. Point 3 → 7 and global point 1 → 9. Spans swap their bounds:
    // 2..6 → 4..8, 0..2.5 → 7.5..10, while 0..10 maps onto itself.
    CBeam beam(1, {200, 100}, {100, 100});
    beam.ComputeLength();
    beam.GetLoads() = {set, second};
    beam.OrderEnds();

    ASSERT_EQ(beam.GetLoads().size(), 2u);
    const CPureLoads& mirrored = beam.GetLoads()[0];
    EXPECT_EQ(mirrored.m_dPointLoad, 10);
    EXPECT_EQ(mirrored.m_dPointPos, 7);
    EXPECT_EQ(mirrored.m_dUniformLoad, 5);
    EXPECT_EQ(mirrored.m_dUniformFrom, 4);
    EXPECT_EQ(mirrored.m_dUniformTo, 8);
    EXPECT_EQ(mirrored.m_dGlobalPointLoad, -4);
    EXPECT_EQ(mirrored.m_dGlobalPointPos, 9);
    EXPECT_EQ(mirrored.m_dGlobalUniformLoad, 2);
    EXPECT_EQ(mirrored.m_dGlobalUniformFrom, 7.5);
    EXPECT_EQ(mirrored.m_dGlobalUniformTo, 10);
    EXPECT_EQ(beam.GetLoads()[1].m_dUniformFrom, 0);
    EXPECT_EQ(beam.GetLoads()[1].m_dUniformTo, 10);

    // In drawing order already: ordering again changes nothing.
    const std::vector<CPureLoads> ordered = beam.GetLoads();
    // Called again on an already ordered beam, OrderEnds must leave positions and points as they
    // are.
    beam.OrderEnds();
    EXPECT_EQ(beam.GetLoads(), ordered);
    EXPECT_EQ(beam.GetEnd1(), (CPoint{100, 100}));
}

// A beam saved while short, nearly horizontal beams were ordered as columns: 1.5 m wide and
// 0.2 m high, end 1 on the right, fixed there, with 8 kN at 0.5 m from it. Ordered by x now, the
// fixed end and the load stay at the right: end 2 is fixed and the load stands 1.513 - 0.5 m from
// the new end 1 (the length is 0.1 * sqrt(15² + 2²) = 1.513 m).
TEST(BeamOrderEnds, OldShortHorizontalBeamKeepsItsFixedEndAndLoad) {
    // Here dx is 15 and dy 2: the rise is at most 5 px and smaller than the run, so the beam is
    // not vertical and is ordered by x. The length is 0.1 × √229 = 1.5133, kept as 1.513 m. The
    // "F" moves to end 2 and the default "N" to end 1.
    CBeam beam(1, {115, 100}, {100, 102});
    beam.ComputeLength();
    beam.SetEnd1Cond("F");
    beam.GetLoads().push_back(CPureLoads{});
    beam.GetLoads()[0].m_dPointLoad = 8;
    beam.GetLoads()[0].m_dPointPos = 0.5;
    ASSERT_FALSE(beam.IsVertical());
    beam.OrderEnds();
    EXPECT_EQ(beam.GetEnd1(), (CPoint{100, 102}));
    EXPECT_EQ(beam.GetEnd2(), (CPoint{115, 100}));
    EXPECT_EQ(beam.GetEnd1Cond(), "N");
    EXPECT_EQ(beam.GetEnd2Cond(), "F");
    EXPECT_DOUBLE_EQ(beam.GetLength(), 1.513);
    EXPECT_DOUBLE_EQ(beam.GetLoads()[0].m_dPointPos, 1.513 - 0.5);
}

// A beam just made from two clicks has "N" at both ends and no loads: only its points move.
TEST(BeamOrderEnds, NewBeamOnlySwapsItsPoints) {
    // 200 px apart gives 20 m after ComputeLength.
    CBeam beam(3, {300, 200}, {100, 200});
    beam.ComputeLength();
    beam.OrderEnds();
    EXPECT_EQ(beam.GetEnd1(), (CPoint{100, 200}));
    EXPECT_EQ(beam.GetEnd2(), (CPoint{300, 200}));
    EXPECT_EQ(beam.GetEnd1Cond(), "N");
    EXPECT_EQ(beam.GetEnd2Cond(), "N");
    EXPECT_TRUE(beam.GetLoads().empty());
    EXPECT_EQ(beam.GetLength(), 20);
}

TEST(BeamProperties, LastMatchingGroupWinsAndNoMatchKeepsTheCache) {
    // Group 1 appears twice, and the later entry (30…34) is the one expected to win.
    const std::vector<CBeamProperties> groups = {
        Group(1, 10, 11, 12, 13, 14), Group(2, 20, 21, 22, 23, 24), Group(1, 30, 31, 32, 33, 34)};
    CBeam beam(1, {0, 0}, {100, 0});
    beam.SetProperty(1);
    beam.FetchProperties(groups);
    EXPECT_EQ(beam.GetArea(), 30);
    EXPECT_EQ(beam.GetPlasticModulus(), 31);
    EXPECT_EQ(beam.GetYieldStress(), 32);
    EXPECT_EQ(beam.GetSecondMoment(), 33);
    EXPECT_EQ(beam.GetYoungsModulus(), 34);

    // No group is numbered 7, so the values fetched before are expected to remain.
    beam.SetProperty(7);
    beam.FetchProperties(groups);
    EXPECT_EQ(beam.GetArea(), 30);
    EXPECT_EQ(beam.GetYoungsModulus(), 34);

    // A beam that never matched any group keeps zero section values.
    CBeam neverMatched(2, {0, 0}, {100, 0});
    neverMatched.SetProperty(7);
    neverMatched.FetchProperties(groups);
    EXPECT_EQ(neverMatched.GetArea(), 0);
    EXPECT_EQ(neverMatched.GetSecondMoment(), 0);
}

TEST(BeamProperties, StiffnessCoefficientsInKilonewtonsAndMetres) {
    // E = 210 kN/mm² = 2.1e8 kN/m², A = 50 cm² = 5e-3 m², I = 5000 cm⁴ = 5e-5 m⁴, L = 5 m:
    // EA/L = 210000 kN/m, EI = 10500 kNm², 12EI/L³ = 1008, 6EI/L² = 2520, 4EI/L = 8400.
    CBeam beam(1, {0, 0}, {50, 0});
    beam.SetProperty(3);
    // Arguments run: number 3, area 50, plastic modulus 0, yield stress 0.275, second moment 5000,
    // E 210.
    beam.FetchProperties({Group(3, 50, 0, 0.275, 5000, 210)});
    beam.ComputeLength();
    EXPECT_DOUBLE_EQ(beam.StiffEA_L(), 210000);
    EXPECT_DOUBLE_EQ(beam.Stiff12EI_L3(), 1008);
    EXPECT_DOUBLE_EQ(beam.Stiff6EI_L2(), 2520);
    EXPECT_DOUBLE_EQ(beam.Stiff4EI_L(), 8400);
    // 2EI/L = 2 × 10500 / 5 = 4200, half of 4EI/L.
    EXPECT_DOUBLE_EQ(beam.Stiff2EI_L(), 4200);
}

TEST(BeamConstruction, NewBeamIsUnsolvedWithZeroMatrices) {
    // Both constructors are expected to give analysis matrices at their full sizes (2×1, 6×6 and
    // 6×1) holding zeros, not empty matrices.
    for (const CBeam& beam : {CBeam(), CBeam(4, {10, 20}, {30, 40})}) {
        EXPECT_EQ(beam.GetEnd1Cond(), "N");
        EXPECT_EQ(beam.GetEnd2Cond(), "N");
        EXPECT_EQ(beam.GetProperty(), 0);
        EXPECT_TRUE(beam.GetLoads().empty());
        EXPECT_TRUE(AllZero(beam.GetSimpleReactions(), 2, 1));
        EXPECT_TRUE(AllZero(beam.GetLocalStiffness(), 6, 6));
        EXPECT_TRUE(AllZero(beam.GetNodalLoads(), 6, 1));
        EXPECT_TRUE(AllZero(beam.GetEndForces(), 6, 1));
        EXPECT_TRUE(AllZero(beam.GetTransformBlock(), 6, 6));
        EXPECT_TRUE(beam.GetBM().empty());
        EXPECT_TRUE(beam.GetSF().empty());
    }
}

// A beam with every model member set and analysis results filled in.
CBeam SolvedBeam(int number, double result) {
    // The ends are 100 px apart in x and 40 px in y, so the beam is not vertical and OrderEnds
    // swaps them. SetLength fixes 4.5 m instead of computing it. Draw2 is set after ordering so
    // that it differs from End2.
    CBeam beam(number, {200, 100}, {100, 140});
    beam.SetEnd1Cond("F");
    beam.SetEnd2Cond("P");
    beam.SetProperty(number);
    beam.SetLength(4.5);
    beam.GetLoads().push_back(LoadSet(result, 0, 0, 0));
    beam.OrderEnds();
    beam.GetDraw2() = {number, number};
    beam.FetchProperties({Group(number, result, result, result, result, result)});
    // One entry of each analysis member is set to `result`, so later tests can see whether a copy,
    // an assignment or a move carried it.
    beam.GetEndForces()(2, 0) = result;
    beam.GetLocalStiffness()(0, 0) = result;
    beam.GetSimpleReactions()(1, 0) = result;
    beam.SetBM({result});
    beam.SetSFSorted({result, result});
    return beam;
}

void ExpectSameModel(const CBeam& actual, const CBeam& expected) {
    EXPECT_EQ(actual.GetBeam(), expected.GetBeam());
    EXPECT_EQ(actual.GetEnd1(), expected.GetEnd1());
    EXPECT_EQ(actual.GetEnd2(), expected.GetEnd2());
    EXPECT_EQ(actual.GetEnd1Cond(), expected.GetEnd1Cond());
    EXPECT_EQ(actual.GetEnd2Cond(), expected.GetEnd2Cond());
    EXPECT_EQ(actual.GetProperty(), expected.GetProperty());
    EXPECT_EQ(actual.GetLength(), expected.GetLength());
    EXPECT_EQ(actual.GetLoads(), expected.GetLoads());
    EXPECT_EQ(actual.GetDx(), expected.GetDx());
    EXPECT_EQ(actual.GetDy(), expected.GetDy());
    // GetDraw1 and GetDraw2 are only ever called on non-const beams in this file, so they are read
    // from non-const copies of the two const arguments.
    CBeam a = actual;
    CBeam e = expected;
    EXPECT_EQ(a.GetDraw1(), e.GetDraw1());
    EXPECT_EQ(a.GetDraw2(), e.GetDraw2());
}

TEST(BeamCopy, CopyCarriesTheModelOnly) {
    const CBeam source = SolvedBeam(3, 7.5);
    // The copy is expected to match the model, but its analysis matrices are zero, BM and SF are
    // empty, and its section values are 0. It would have to fetch properties again. The source
    // stays intact.
    const CBeam copy(source);
    ExpectSameModel(copy, source);
    EXPECT_TRUE(AllZero(copy.GetEndForces(), 6, 1));
    EXPECT_TRUE(AllZero(copy.GetLocalStiffness(), 6, 6));
    EXPECT_TRUE(AllZero(copy.GetSimpleReactions(), 2, 1));
    EXPECT_TRUE(copy.GetBM().empty());
    EXPECT_TRUE(copy.GetSFSorted().empty());
    EXPECT_EQ(copy.GetArea(), 0);
    EXPECT_EQ(copy.GetYoungsModulus(), 0);
    EXPECT_EQ(source.GetEndForces()(2, 0), 7.5);
}

TEST(BeamCopy, AssignmentKeepsTheTargetsAnalysisMembers) {
    const CBeam source = SolvedBeam(3, 7.5);
    CBeam target = SolvedBeam(5, 2.0);
    // Assignment brings in the source's model, but the target keeps its own results and section
    // values, which are still 2.0.
    target = source;
    ExpectSameModel(target, source);
    EXPECT_EQ(target.GetEndForces()(2, 0), 2.0);
    EXPECT_EQ(target.GetLocalStiffness()(0, 0), 2.0);
    EXPECT_EQ(target.GetSimpleReactions()(1, 0), 2.0);
    EXPECT_EQ(target.GetBM(), std::vector<double>{2.0});
    EXPECT_EQ(target.GetSFSorted(), (std::vector<double>{2.0, 2.0}));
    EXPECT_EQ(target.GetArea(), 2.0);
    EXPECT_EQ(target.GetSecondMoment(), 2.0);
}

// Growing a list of solved beams moves them to new storage; their results must come along.
TEST(BeamMove, AReallocatingListOfSolvedBeamsKeepsTheirResults) {
    std::vector<CBeam> beams;
    // Forty push_backs grow the vector past its capacity, so elements are relocated. Unlike a
    // copy, that relocation is expected to keep every analysis result.
    for (int n = 1; n <= 40; ++n) {
        beams.push_back(SolvedBeam(n, 0.5 * n));
    }
    for (int n = 1; n <= 40; ++n) {
        const CBeam& beam = beams[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE("beam " + std::to_string(n));
        EXPECT_EQ(beam.GetBeam(), n);
        EXPECT_EQ(beam.GetEndForces()(2, 0), 0.5 * n);
        EXPECT_EQ(beam.GetLocalStiffness()(0, 0), 0.5 * n);
        EXPECT_EQ(beam.GetSimpleReactions()(1, 0), 0.5 * n);
        EXPECT_EQ(beam.GetBM(), std::vector<double>{0.5 * n});
        EXPECT_EQ(beam.GetSFSorted(), (std::vector<double>{0.5 * n, 0.5 * n}));
        EXPECT_EQ(beam.GetArea(), 0.5 * n);
    }
}

TEST(BeamMove, AMovedFromBeamCanBeAssignedAndRead) {
    CBeam source = SolvedBeam(3, 7.5);
    // The move carries the end forces to the target. The moved-from source is then only assigned
    // to and read, and it is expected to report 6 rows of end forces.
    CBeam target = std::move(source);
    EXPECT_EQ(target.GetEndForces()(2, 0), 7.5);
    const CBeam other = SolvedBeam(4, 1.0);
    source = other;
    EXPECT_EQ(source.GetBeam(), 4);
    EXPECT_EQ(source.GetEndForces().Rows(), 6u);
}

} // namespace
