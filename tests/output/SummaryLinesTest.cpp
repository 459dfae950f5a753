#include "output/SummaryLines.h"
#include "analysis/JointDisplacements.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// trabex-solve prints from samples it does not keep: every printed number must be the one the
// kept lists give, on beams of every class, with loads of every kind, and on a beam too short
// for a station.
TEST(BeamSamples, ComputedStationByStationEqualTheKeptLists) {
    using B = CFrameBuilder;
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Load(frame.Beam({100, 400}, {100, 355}, "F", "N"), B::PointLoad(3, 1.5));
    const int rafter = frame.Beam({100, 355}, {163, 331}, "N", "N");
    frame.Load(rafter, B::GlobalUniformLoad(5, 0.5, 6.7)).Load(rafter, B::GlobalPointLoad(4, 2));
    const int beam = frame.Beam({163, 331}, {227, 331}, "N", "N");
    frame.Load(beam, B::UniformLoad(10, 1, 5.55)).Load(beam, B::PointLoad(-7, 6.4));
    frame.Beam({227, 331}, {227, 400}, "N", "F");
    CTrabexDoc doc;
    frame.BuildInto(doc);
    CRecordingMessageSink messages;
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    CStructure& structure = EditStructure(doc);
    // A beam shorter than one station: only its end samples.
    structure.GetBeams()[3].SetLength(0.004);
    structure.SampleBendingMoments();
    structure.SampleShearForces();

    const std::vector<CBeamSamples> streamed = structure.SummariseSamples();
    // Only the printed stations worked out: the same printed numbers, no extremes.
    const std::vector<CBeamSamples> printed =
        structure.SummariseSamples(CStructure::Extremes::Skipped);
    ASSERT_EQ(streamed.size(), 4u);
    ASSERT_EQ(printed.size(), 4u);
    for (std::size_t i = 0; i < streamed.size(); ++i) {
        SCOPED_TRACE("beam " + std::to_string(i + 1));
        const CBeam& b = structure.GetBeams()[i];
        const CBeamSamples kept = CBeamSamples::Of(b);
        using P = CSampleSeries;
        for (const P::Place place : {P::End1, P::Midspan, P::End2}) {
            EXPECT_EQ(streamed[i].Moments().At(place), kept.Moments().At(place));
            EXPECT_EQ(streamed[i].Shears().At(place), kept.Shears().At(place));
            EXPECT_EQ(printed[i].Moments().At(place), kept.Moments().At(place));
            EXPECT_EQ(printed[i].Shears().At(place), kept.Shears().At(place));
        }
        EXPECT_EQ(streamed[i].Moments().Least(), b.GetBMSorted().front());
        EXPECT_EQ(streamed[i].Moments().Greatest(), b.GetBMSorted().back());
        EXPECT_EQ(streamed[i].Shears().Least(), b.GetSFSorted().front());
        EXPECT_EQ(streamed[i].Shears().Greatest(), b.GetSFSorted().back());
        EXPECT_TRUE(printed[i].IsFinite());
        if (b.GetSF().size() > 4) { // some samples were skipped
            EXPECT_TRUE(std::isnan(printed[i].Moments().Greatest()));
            EXPECT_TRUE(std::isnan(printed[i].Shears().Least()));
        }
    }
    EXPECT_EQ(ResultSummaryLines(structure, streamed), ResultSummaryLines(structure));
    EXPECT_EQ(ResultSummaryLines(structure, printed), ResultSummaryLines(structure));
}

// A beam whose samples could overflow is sampled in full even when only the printed samples
// are asked for, so that a sample that is not finite is never missed, and one that only
// came near is not taken for one.
TEST(BeamSamples, LoadsNearTheLargestNumberAreSampledInFull) {
    struct Case {
        const char* name;
        double length; // m, loaded all along
        double load;   // kN/m
        bool finite;
    };
    // At 20 m the stations stop at 19.99 m, so end 2 prints the end sample and no moment of
    // the beam's last quarter is printed; its reaction times x overflows past 14.98 m.
    for (const Case& c :
         {Case{"overflows at midspan", 10, 1e307, false},
          Case{"overflows only where nothing is printed", 20, 1.2e306, false},
          Case{"near, yet finite", 10, 1e299, true}, Case{"ordinary", 10, 25, true}}) {
        SCOPED_TRACE(c.name);
        CBeam beam(1, CPoint{0, 0}, CPoint{100, 0});
        beam.SetLength(c.length);
        CPureLoads set;
        set.m_dUniformLoad = c.load;
        set.m_dUniformFrom = 0;
        set.m_dUniformTo = c.length;
        beam.GetLoads().push_back(set);
        beam.GetSimpleReactions()(0, 0) = c.load * c.length / 2;
        beam.GetSimpleReactions()(1, 0) = c.load * c.length / 2;
        const CBeamSamples all = CStructure::SummariseSamplesOf(beam);
        const CBeamSamples printed =
            CStructure::SummariseSamplesOf(beam, CStructure::Extremes::Skipped);
        EXPECT_EQ(all.IsFinite(), c.finite);
        EXPECT_EQ(printed.IsFinite(), c.finite);
        const auto same = [](double a, double b) {
            return (std::isnan(a) && std::isnan(b)) || a == b;
        };
        using P = CSampleSeries;
        for (const P::Place place : {P::End1, P::Midspan, P::End2}) {
            EXPECT_PRED2(same, printed.Moments().At(place), all.Moments().At(place));
            EXPECT_PRED2(same, printed.Shears().At(place), all.Shears().At(place));
        }
    }
}

// The extremes read as the ends of the sorted list would: a sample that is not a number sorts
// last, and an empty list has none.
TEST(BeamSamples, ExtremesFollowTheSortedList) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CSampleSeries series(1.0);
    EXPECT_TRUE(std::isnan(series.Least()));
    EXPECT_TRUE(std::isnan(series.Greatest()));
    EXPECT_EQ(series.At(CSampleSeries::Midspan), 0);
    for (const double v : {2.0, nan, -3.0, 5.0}) {
        series.Add(v);
    }
    EXPECT_EQ(series.Least(), -3.0);
    EXPECT_TRUE(std::isnan(series.Greatest()));
    EXPECT_EQ(series.LeastAt(), 0.02);
    EXPECT_TRUE(std::isnan(series.GreatestAt()));
}

// An extreme is placed at the first sample holding it, 0.01 m a sample, and never past the
// beam's end; skipped samples leave the extremes and their places unknown.
TEST(BeamSamples, ExtremesArePlacedAtTheirFirstSample) {
    CSampleSeries series(0.04);
    for (const double v : {1.0, 4.0, -2.0, 4.0, -2.0, 9.0}) {
        series.Add(v);
    }
    EXPECT_EQ(series.LeastAt(), 0.02);
    EXPECT_EQ(series.GreatestAt(), 0.04);
    series.Add(-5.0);
    EXPECT_EQ(series.LeastAt(), 0.04);
    series.AddAt(9, 7.0);
    EXPECT_TRUE(std::isnan(series.LeastAt()));
    EXPECT_TRUE(std::isnan(series.GreatestAt()));
}

// Each joint's displacements found through the index are those of its last copy with unknowns.
TEST(JointSummary, EveryJointAtOnceMatchesOneAtATime) {
    CStructure structure;
    structure.GetJoints().emplace_back(1, CPoint{0, 0}, "N");
    structure.GetJoints().emplace_back(2, CPoint{40, 0}, "P");
    structure.GetJoints().emplace_back(3, CPoint{80, 0}, "F");
    CJoint first(1, CPoint{0, 0}, "N");
    first.SetDofOrdinal(1);
    CJoint second(1, CPoint{0, 0}, "N");
    second.SetDofOrdinal(2); // a second copy at the same place: the later one is read
    CJoint pinned(2, CPoint{40, 0}, "P");
    pinned.SetDofOrdinal(3);
    structure.GetDofJoints() = {first, second, pinned};
    structure.GetDisplacements().SetSize(7, 1);
    for (unsigned i = 0; i < 7; ++i) {
        structure.GetDisplacements()(i, 0) = 0.5 + i;
    }
    const std::vector<JointDisplacement> all = JointDisplacements(structure);
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const JointDisplacement one = DisplacementOf(structure, structure.GetJoints()[i]);
        EXPECT_EQ(all[i].x, one.x);
        EXPECT_EQ(all[i].y, one.y);
        EXPECT_EQ(all[i].rotation, one.rotation);
    }
    // rows 3, 4, 5 of the second copy; the pinned rotation is row 2 x 0 + 3 - 1 = 2 with no
    // normal joints counted (the count is 0 here).
    EXPECT_EQ(all[0].x, 3.5);
    EXPECT_EQ(all[0].rotation, 5.5);
    EXPECT_EQ(all[1].x, 0);
    EXPECT_EQ(all[1].rotation, 2.5);
    EXPECT_EQ(all[2].rotation, 0);
}

} // namespace
