/*
 * Tests the results revision number that the document reports and announces through its results
 * listener. Each test starts from the solved example portal frame, with a listener that records
 * the revision each time it is called. ResultsGo steps must drop the revision to 0 and announce
 * that once. Solving again then either brings a fresh, nonzero number that is announced, or, if
 * the solve fails, nothing more is heard. ResultsStay steps, and a later solve, must keep the
 * solved number and announce nothing.
 */
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The number a window showing results follows: it goes to 0 whenever the results go, a new
// solution gives a number no earlier results had, and whatever leaves the results as they are
// keeps the number, unheard.

namespace {

const std::string kPortalFrame = TRABEX_SOURCE_DIR "/examples/portal-frame";

// The name becomes the suffix of the test name through the name generator of each instantiation.
struct Step {
    const char* name;
    std::function<void(CTrabexDoc&)> apply;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << s.name;
}

// The example portal frame, solved, with a listener counting what it hears.
class ResultsRevision : public testing::TestWithParam<Step> {
protected:
    // The listener is installed before the first solve, so the solve's own notification can be
    // checked and then cleared.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadProblemFile(doc, kPortalFrame, error)) << error;
        // Ordered before solving, so that the beam_ends_already_ordered step finds nothing left to
        // change.
        OrderBeamEnds(doc);
        // The revision is read when the listener is called, so each entry is the number announced
        // at that moment.
        doc.SetResultsListener([this] { heard.push_back(doc.ResultsRevision()); });
        ASSERT_EQ(SolveProblem(doc, messages), AnalysisOutcome::Solved);
        solved = doc.ResultsRevision();
        ASSERT_NE(solved, 0u);
        // A solve announces exactly once, with the number it leaves in the document.
        ASSERT_EQ(heard, std::vector<std::uint64_t>{solved});
        heard.clear();
    }

    CTrabexDoc doc;
    CRecordingMessageSink messages;
    std::vector<std::uint64_t> heard;
    std::uint64_t solved = 0;
};

class ResultsGo : public ResultsRevision {};
class ResultsStay : public ResultsRevision {};

TEST_P(ResultsGo, ToNoneAndComeBackUnderANewNumber) {
    GetParam().apply(doc);
    EXPECT_EQ(doc.ResultsRevision(), 0u);
    EXPECT_EQ(heard, std::vector<std::uint64_t>{0});
    // Heard once more only if a solution brings results again.
    if (SolveProblem(doc, messages) == AnalysisOutcome::Solved) {
        // Two entries: the 0 from the step, then the number from the new solution.
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NE(heard.back(), 0u);
        // A new solution must not reuse the number of the results that were dropped.
        EXPECT_NE(heard.back(), solved);
        EXPECT_EQ(doc.ResultsRevision(), heard.back());
    } else {
        EXPECT_EQ(heard, std::vector<std::uint64_t>{0});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ResultsGo,
    testing::Values(Step{"support_changed",
                         [](CTrabexDoc& doc) {
                             // Changing the supports of beam 1 is a model change, so the results
                             // go.
                             ASSERT_TRUE(doc.ApplySupports({1, "N", "P"}));
                         }},
                    Step{"beam_unloaded", [](CTrabexDoc& doc) { ASSERT_TRUE(doc.UnloadBeam(2)); }},
                    Step{"results_refused", [](CTrabexDoc& doc) { doc.RefuseResults(); }},
                    Step{"new_problem", [](CTrabexDoc& doc) { doc.NewProblem(); }},
                    Step{"problem_opened",
                         [](CTrabexDoc& doc) {
                             std::string error;
                             ASSERT_TRUE(LoadProblemFile(doc, kPortalFrame, error)) << error;
                         }},
                    // Without supports the solver refuses the frame, and no results are left.
                    Step{"solution_refused",
                         [](CTrabexDoc& doc) {
                             // Both columns are left with no support at either end.
                             for (int nBeam : {1, 3}) {
                                 ASSERT_TRUE(doc.ApplySupports({nBeam, "N", "N"}));
                             }
                             CRecordingMessageSink messages;
                             ASSERT_EQ(SolveProblem(doc, messages), AnalysisOutcome::Failed);
                         }}),
    [](const testing::TestParamInfo<Step>& s) { return std::string(s.param.name); });

// Solving again must not renumber or announce results that have not changed.
TEST_P(ResultsStay, UnderTheirNumberUnheard) {
    GetParam().apply(doc);
    EXPECT_EQ(doc.ResultsRevision(), solved);
    ASSERT_EQ(SolveProblem(doc, messages), AnalysisOutcome::Solved);
    EXPECT_EQ(doc.ResultsRevision(), solved);
    EXPECT_TRUE(heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ResultsStay,
    testing::Values(Step{"solved_again", [](CTrabexDoc&) {}},
                    Step{"numbering_forgotten", [](CTrabexDoc& doc) { doc.ForgetNumbering(); }},
                    Step{"both_diagrams_sampled",
                         [](CTrabexDoc& doc) {
                             // Sampling the diagrams and marking them shown leave the solution
                             // itself untouched.
                             ASSERT_TRUE(doc.SampleBendingMoments());
                             ASSERT_TRUE(doc.SampleShearForces());
                             doc.MarkBendingMomentsShown();
                             doc.MarkShearForcesShown();
                         }},
                    // The model already as asked: nothing changes.
                    Step{"points_kept",
                         [](CTrabexDoc& doc) { doc.MovePoints(doc.GetStructure().GetPoints()); }},
                    Step{"beam_ends_already_ordered", [](CTrabexDoc& doc) { OrderBeamEnds(doc); }}),
    [](const testing::TestParamInfo<Step>& s) { return std::string(s.param.name); });

} // namespace
