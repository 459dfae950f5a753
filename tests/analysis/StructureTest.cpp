#include "analysis/Structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct JointExpectation {
    int number;
    CPoint pos;
    const char* support;
};

void ExpectJoints(const std::vector<CJoint>& joints, const std::vector<JointExpectation>& want) {
    ASSERT_EQ(joints.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("joint at list position " + std::to_string(i));
        EXPECT_EQ(joints[i].GetJoint(), want[i].number);
        EXPECT_EQ(joints[i].GetPos(), want[i].pos);
        EXPECT_EQ(joints[i].GetSupport(), want[i].support);
    }
}

// Two beams clicked as (200,300)-(100,300) and (100,300)-(100,200): they share the middle point.
CStructure TwoBeamsSharingAPoint() {
    CStructure s;
    s.GetPoints() = {{200, 300}, {100, 300}, {100, 300}, {100, 200}};
    CBeam first(1, {200, 300}, {100, 300});
    first.SetEnd1Cond("f");
    CBeam second(2, {100, 300}, {100, 200});
    second.SetEnd2Cond("p");
    s.GetBeams() = {first, second};
    return s;
}

TEST(BuildJoints, NumbersJointsByFirstAppearanceAndDerivesTheirSupports) {
    CStructure s = TwoBeamsSharingAPoint();
    bool pending = true;
    s.BuildJoints(pending);
    EXPECT_FALSE(pending);
    ExpectJoints(s.GetJoints(), {{1, {200, 300}, "F"}, {2, {100, 300}, "N"}, {3, {100, 200}, "P"}});
}

TEST(BuildJoints, RunningAgainAddsOnlyJointsForNewPoints) {
    CStructure s = TwoBeamsSharingAPoint();
    bool pending = true;
    s.BuildJoints(pending);
    s.BuildJoints(pending);
    ExpectJoints(s.GetJoints(), {{1, {200, 300}, "F"}, {2, {100, 300}, "N"}, {3, {100, 200}, "P"}});

    // A joint moved in the coordinates grid is not matched again: its old point gets a new
    // joint, and the clicked point that meets the moved joint gets none.
    s.GetJoints()[1].SetPos(150, 150);
    s.GetPoints().push_back({150, 150});
    s.GetPoints().push_back({300, 300});
    pending = true;
    s.BuildJoints(pending);
    EXPECT_FALSE(pending);
    ExpectJoints(s.GetJoints(), {{1, {200, 300}, "F"},
                                 {2, {150, 150}, "N"},
                                 {3, {100, 200}, "P"},
                                 {4, {100, 300}, "N"},
                                 {5, {300, 300}, "N"}});
}

// Joints found through an index, and each joint's support from the last beam that names a
// condition there, give what the plain reading gives: every point against every joint, every
// joint against every beam. Random frames on a small grid make shared ends, beams with both
// ends at one joint, letters that are no condition, and joints kept from an earlier pass,
// several of them at one position.
TEST(BuildJoints, GivesWhatReadingEveryPairGives) {
    std::mt19937 random(4242);
    const char* const kConditions[] = {"F", "P", "N", "f", "p", "n", "X", "FF", ""};
    const auto anyPoint = [&] {
        return CPoint{100 + 10 * static_cast<int>(random() % 6),
                      100 + 10 * static_cast<int>(random() % 6)};
    };
    for (int trial = 0; trial < 200; ++trial) {
        CStructure s;
        const int beams = static_cast<int>(random() % 12);
        for (int b = 0; b < beams; ++b) {
            CBeam beam(b + 1, anyPoint(), anyPoint());
            beam.SetEnd1Cond(kConditions[random() % std::size(kConditions)]);
            beam.SetEnd2Cond(kConditions[random() % std::size(kConditions)]);
            s.GetBeams().push_back(beam);
            s.GetPoints().push_back(beam.GetEnd1());
            s.GetPoints().push_back(beam.GetEnd2());
        }
        // Kept joints often repeat the position before them, as a file may hold them.
        const int kept = static_cast<int>(random() % 5);
        for (int j = 0; j < kept; ++j) {
            const bool repeat = j > 0 && random() % 2 == 0;
            const CPoint at = repeat ? s.GetJoints().back().GetPos() : anyPoint();
            s.GetJoints().emplace_back(j + 1, at, kConditions[random() % 3]);
        }

        std::vector<CJoint> expected = s.GetJoints();
        for (const CPoint& point : s.GetPoints()) {
            const bool known = std::any_of(expected.begin(), expected.end(),
                                           [&](const CJoint& j) { return j.GetPos() == point; });
            if (!known) {
                expected.emplace_back(static_cast<int>(expected.size()) + 1, point, "N");
            }
        }
        for (CJoint& joint : expected) {
            joint.DeriveSupport(s.GetBeams());
        }

        bool pending = true;
        s.BuildJoints(pending);
        SCOPED_TRACE("trial " + std::to_string(trial));
        EXPECT_EQ(s.GetJoints(), expected);
    }
}

TEST(BuildJoints, NoPointsGiveNoJoints) {
    CStructure s;
    bool pending = true;
    s.BuildJoints(pending);
    EXPECT_TRUE(s.GetJoints().empty());
    EXPECT_FALSE(pending);
}

CBeamProperties Group(int number, double area, double plastic, double yield, double second,
                      double young) {
    CBeamProperties g;
    g.m_nProperty = number;
    g.SetArea(area);
    g.SetPlasticModulus(plastic);
    g.SetYieldStress(yield);
    g.SetSecondMoment(second);
    g.SetYoungsModulus(young);
    return g;
}

TEST(AssignProperties, TheLaterOfTwoGroupsWithOneNumberWins) {
    CStructure s;
    s.GetProperties() = {Group(3, 1, 2, 3, 4, 5), Group(4, 9, 9, 9, 9, 9),
                         Group(3, 10, 20, 30, 40, 50)};
    CBeam beam(1, {0, 0}, {50, 0});
    beam.SetProperty(3);
    s.GetBeams() = {beam};
    s.AssignProperties();
    const CBeam& b = s.GetBeams()[0];
    EXPECT_EQ(b.GetArea(), 10);
    EXPECT_EQ(b.GetPlasticModulus(), 20);
    EXPECT_EQ(b.GetYieldStress(), 30);
    EXPECT_EQ(b.GetSecondMoment(), 40);
    EXPECT_EQ(b.GetYoungsModulus(), 50);

    // A number that matches no group leaves the values of the last match.
    s.GetBeams()[0].SetProperty(99);
    s.AssignProperties();
    EXPECT_EQ(s.GetBeams()[0].GetArea(), 10);
    EXPECT_EQ(s.GetBeams()[0].GetYoungsModulus(), 50);
}

TEST(AssignProperties, ABeamWithoutAGroupKeepsZeros) {
    CStructure s;
    s.GetProperties() = {Group(1, 1, 2, 3, 4, 5)};
    s.GetBeams() = {CBeam(1, {0, 0}, {50, 0})};
    s.AssignProperties();
    EXPECT_EQ(s.GetBeams()[0].GetArea(), 0);
    EXPECT_EQ(s.GetBeams()[0].GetSecondMoment(), 0);
}

struct StiffnessCase {
    double young, area, second, length; // kN/mm², cm², cm⁴, m
    double p, q, r, s, t;               // worked by hand
};

// p = 100 E A / L, q = 12 E I / (100 L³), r = 6 E I / (100 L²), s = 4 E I / (100 L),
// t = 2 E I / (100 L).
const StiffnessCase kStiffness[] = {
    {200, 10, 1000, 5, 40000, 192, 480, 1600, 800},
    // 205 × 5790 = 1 186 950; 205 × 53.8 = 11 029.
    {205, 53.8, 5790, 10, 110290, 142.434, 712.17, 4747.8, 2373.9},
};

TEST(ComputeElementStiffness, FillsTheSixBySixMemberStiffness) {
    CStructure s;
    for (std::size_t i = 0; i < std::size(kStiffness); ++i) {
        const StiffnessCase& c = kStiffness[i];
        const int number = static_cast<int>(i) + 1;
        s.GetProperties().push_back(Group(number, c.area, 0, 0, c.second, c.young));
        CBeam beam(number, {0, 0}, {10, 10});
        beam.SetLength(c.length);
        beam.SetProperty(number);
        // Whatever an earlier run left must be replaced by a full 6×6 matrix.
        beam.GetLocalStiffness().SetSize(2, 3);
        s.GetBeams().push_back(beam);
    }
    s.AssignProperties();
    s.ComputeElementStiffness();

    for (std::size_t i = 0; i < std::size(kStiffness); ++i) {
        SCOPED_TRACE("beam " + std::to_string(i + 1));
        const StiffnessCase& c = kStiffness[i];
        const double p = c.p, q = c.q, r = c.r, s4 = c.s, t = c.t;
        const double expected[6][6] = {
            {p, 0, 0, -p, 0, 0}, {0, q, r, 0, -q, r},   {0, r, s4, 0, -r, t},
            {-p, 0, 0, p, 0, 0}, {0, -q, -r, 0, q, -r}, {0, r, t, 0, -r, s4},
        };
        const math::matrix& k = s.GetBeams()[i].GetLocalStiffness();
        ASSERT_EQ(k.Rows(), 6u);
        ASSERT_EQ(k.Cols(), 6u);
        for (unsigned row = 0; row < 6; ++row) {
            for (unsigned col = 0; col < 6; ++col) {
                EXPECT_NEAR(k(row, col), expected[row][col], 1e-12 * std::abs(p))
                    << "row " << row << ", column " << col;
            }
        }
    }
}

TEST(Structure, AssignmentCopiesTheListsOnly) {
    CStructure source = TwoBeamsSharingAPoint();
    bool pending = true;
    source.BuildJoints(pending);
    source.GetProperties() = {Group(1, 1, 2, 3, 4, 5)};
    source.GetDofJoints() = {source.GetJoints()[0]};

    CStructure target;
    target.GetDisplacements().SetSize(3, 1);
    target.GetDisplacements()(2, 0) = 7.5;
    target = source;
    EXPECT_EQ(target.GetPoints(), source.GetPoints());
    EXPECT_EQ(target.GetJoints(), source.GetJoints());
    EXPECT_EQ(target.GetProperties(), source.GetProperties());
    EXPECT_EQ(target.GetDofJoints(), source.GetDofJoints());
    ASSERT_EQ(target.GetBeams().size(), 2u);
    EXPECT_EQ(target.GetBeams()[1].GetEnd2Cond(), "p");
    ASSERT_EQ(target.GetDisplacements().Rows(), 3u);
    EXPECT_EQ(target.GetDisplacements()(2, 0), 7.5);
}

TEST(Structure, ResetNumberingForgetsTheJointsWithUnknowns) {
    CStructure s = TwoBeamsSharingAPoint();
    bool pending = true;
    s.BuildJoints(pending);
    s.GetDofJoints() = s.GetJoints();
    s.ResetNumbering();
    EXPECT_TRUE(s.GetDofJoints().empty());
    EXPECT_EQ(s.GetDofCount(), 0);
    EXPECT_EQ(s.GetNormalJointCount(), 0);
    EXPECT_EQ(s.GetJoints().size(), 3u);
}

} // namespace
