#include "analysis/ResultSummary.h"
#include "analysis/Structure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<double> Ramp(std::size_t n, double step) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = 0.0 + step * static_cast<double>(i); // never -0
    }
    return v;
}

struct SummaryCase {
    std::string name;
    double length;
    std::size_t bmSize;
    std::size_t sfSize;
    std::vector<std::string> lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class BeamSummary : public ::testing::TestWithParam<SummaryCase> {};

// Samples set to their own index (moments) and minus it (shears), so each printed value names
// the index read: midspan trunc(50·L), end 2 trunc(100·L), held to the end of each list.
TEST_P(BeamSummary, ReadsMidspanAndEndIndices) {
    CStructure structure;
    CBeam& beam = structure.GetBeams().emplace_back(1, CPoint{0, 0}, CPoint{10, 0});
    beam.SetLength(GetParam().length);
    beam.SetBM(Ramp(GetParam().bmSize, 1));
    beam.SetSF(Ramp(GetParam().sfSize, -1));
    std::vector<std::string> lines = ResultSummaryLines(structure);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Structural Result Summary:");
    EXPECT_EQ(lines[1], GetParam().lines[0]);
    EXPECT_EQ(lines[2], GetParam().lines[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, BeamSummary,
    ::testing::Values(
        // 1.0 m: 99 stations, so the shear list ends at index 99, one short of 100.
        SummaryCase{"OneMetre",
                    1.0,
                    101,
                    100,
                    {"Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {50.000}knm, End2= "
                     "{100.000}knm",
                     "Beam{1}: Shear. Force at End1= {0.000}kn, Midspan= {-50.000}kn, End2= "
                     "{-99.000}kn"}},
        SummaryCase{"FourMetres",
                    4.0,
                    402,
                    401,
                    {"Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {200.000}knm, End2= "
                     "{400.000}knm",
                     "Beam{1}: Shear. Force at End1= {0.000}kn, Midspan= {-200.000}kn, End2= "
                     "{-400.000}kn"}},
        SummaryCase{"FiveAndAHalfMetres",
                    5.5,
                    552,
                    551,
                    {"Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {275.000}knm, End2= "
                     "{550.000}knm",
                     "Beam{1}: Shear. Force at End1= {0.000}kn, Midspan= {-275.000}kn, End2= "
                     "{-550.000}kn"}},
        SummaryCase{"NotSampled",
                    3.0,
                    0,
                    0,
                    {"Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {0.000}knm, End2= {0.000}knm",
                     "Beam{1}: Shear. Force at End1= {0.000}kn, Midspan= {0.000}kn, End2= "
                     "{0.000}kn"}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// A joint whose position matches no DOF joint, or a fixed joint, prints zeros; reading D past
// its end is refused rather than done.
TEST(JointSummary, PrintsZerosWithoutADofJoint) {
    CStructure structure;
    structure.GetJoints().emplace_back(1, CPoint{0, 0}, "F");
    structure.GetJoints().emplace_back(2, CPoint{40, 0}, "N");
    CJoint stale(2, CPoint{40, 0}, "N");
    stale.SetDofOrdinal(7); // rows 18..20: past the end of D
    structure.GetDofJoints().push_back(stale);
    const std::vector<std::string> lines = ResultSummaryLines(structure);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1],
              "Joint number {1}, disp. X= {0.000} mm, disp. Y= {0.000} mm, rotation= {0.000} rads");
    EXPECT_EQ(lines[2],
              "Joint number {2}, disp. X= {0.000} mm, disp. Y= {0.000} mm, rotation= {0.000} rads");
}

} // namespace
