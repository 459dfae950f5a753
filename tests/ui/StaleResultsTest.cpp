#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/SummaryLines.h"
#include "platform/MessageSink.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "results/ResultsDlg.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A problem changed after both diagrams were shown, then solved again: the results dialog and
// the printed summary give the numbers of the problem as it now stands, the same as the problem
// saved and solved afresh, or they ask for the distributions to be viewed again. Never the
// numbers of the problem as it was.

namespace {

const std::string kQueryNotViewed =
    "Please View all the Distributions on the \nView menu before querying results!!";
const std::string kPrintNotViewed =
    "Please View all the Distributions on the \nView menu before printing results!!";

// What the results dialog shows for beam 2 at 6 m and joint 2, and what it prints.
struct Results {
    std::vector<std::string> messages;
    std::string moment;
    std::string shear;
    std::string dispX;
    std::vector<std::string> printed;
};

Results ReadResults(CTrabexDoc& doc) {
    Results results;
    {
        CResultsDlg dlg(doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        host.Type(IDC_BEAMNO, "2");
        host.Type(IDC_LENGTH, "6");
        host.Type(IDC_NO_JOINT, "2");
        host.Click(IDC_QUERY);
        results.messages = host.Messages();
        results.moment = host.Text(IDC_BMOM);
        results.shear = host.Text(IDC_SFDISTR);
        results.dispX = host.Text(IDC_EDITXmm);
    }
    CResultsDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.AnswerPrintDialog(CRecordingDialogHost::PrintAnswer::Print);
    host.Open();
    host.Click(IDC_PR_RESULTS);
    results.messages.insert(results.messages.end(), host.Messages().begin(), host.Messages().end());
    for (const auto& page : host.Printed().pages) {
        for (const DrawOp& op : page) {
            if (op.kind == DrawKind::Text) {
                results.printed.push_back(op.text);
            }
        }
    }
    return results;
}

// The results of the problem saved as it now stands, opened and solved as trabex-solve does;
// nothing when the analysis refuses it.
std::optional<Results> SolvedAfresh(CTrabexDoc& doc) {
    // ctest runs the rows side by side: each saves a file of its own.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::string path = testing::TempDir() + "stale-results-" + name;
    std::string error;
    EXPECT_TRUE(SaveProblemFile(doc, path, error)) << error;
    CTrabexDoc fresh;
    EXPECT_TRUE(LoadProblemFile(fresh, path, error)) << error;
    std::filesystem::remove(path);
    OrderBeamEnds(fresh);
    CRecordingMessageSink messages;
    if (!AnalyseProblem(fresh, messages)) {
        return std::nullopt;
    }
    Results results = ReadResults(fresh);
    EXPECT_EQ(results.printed, ResultSummaryLines(fresh.GetStructure()));
    return results;
}

struct Change {
    const char* name;
    std::function<void(CTrabexDoc&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

CConfirmedSupports SupportsOf(const CTrabexDoc& doc, int nBeam) {
    const CBeam& beam = doc.GetStructure().GetBeams().at(static_cast<std::size_t>(nBeam - 1));
    return CConfirmedSupports{nBeam, beam.GetEnd1Cond(), beam.GetEnd2Cond()};
}

// The example portal frame with both diagrams shown, in the solution view of the program.
class ChangeAfterBothDiagrams : public testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadProblemFile(doc, TRABEX_SOURCE_DIR "/examples/portal-frame", error))
            << error;
        OrderBeamEnds(doc);
        view.Attach(&window, &doc, &messages);
        Show(&CBendingMom::OnBmd);
        Show(&CBendingMom::OnSfd);
        before = ReadResults(doc);
        ASSERT_TRUE(before.messages.empty());
    }

    // The command, then the repaint it asks for: the repaint solves the problem again.
    void Show(void (CBendingMom::*command)()) {
        (view.*command)();
        CRecordingDC dc;
        view.OnEraseBkgnd(dc);
        view.OnDraw(dc);
    }

    CTrabexDoc doc;
    CRecordingViewHost window;
    CRecordingMessageSink messages;
    CBendingMom view;
    Results before;
};

TEST_P(ChangeAfterBothDiagrams, GivesTheNewNumbersOrAsksForTheDiagramsNeverTheOldOnes) {
    GetParam().apply(doc);
    // Solved again with the shear diagram still chosen: the moments were not viewed since.
    Show(&CBendingMom::OnSfd);
    const Results unviewed = ReadResults(doc);
    EXPECT_EQ(unviewed.messages, (std::vector<std::string>{kQueryNotViewed, kPrintNotViewed}));
    EXPECT_TRUE(unviewed.printed.empty());

    Show(&CBendingMom::OnBmd);
    const Results after = ReadResults(doc);
    const std::optional<Results> afresh = SolvedAfresh(doc);
    if (!afresh) {
        EXPECT_EQ(after.messages, (std::vector<std::string>{kQueryNotViewed, kPrintNotViewed}));
        EXPECT_TRUE(after.printed.empty());
        return;
    }
    EXPECT_TRUE(after.messages.empty());
    EXPECT_EQ(after.printed, afresh->printed);
    EXPECT_EQ(after.moment, afresh->moment);
    EXPECT_EQ(after.shear, afresh->shear);
    EXPECT_EQ(after.dispX, afresh->dispX);
    EXPECT_NE(after.printed, before.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeAfterBothDiagrams,
    testing::Values(
        Change{"member_load",
               [](CTrabexDoc& doc) {
                   ASSERT_TRUE(doc.ApplyLoads({2, 12, CFrameBuilder::PointLoad(50, 3)}));
               }},
        Change{"property_group",
               [](CTrabexDoc& doc) {
                   CBeamProperties stiffer = *doc.FindPropertyGroup(1);
                   stiffer.m_nProperty = 2;
                   stiffer.SetSecondMoment(3 * stiffer.GetSecondMoment());
                   doc.DefinePropertyGroup(stiffer);
                   ASSERT_TRUE(doc.AssignProperty(2, 2));
               }},
        Change{"pinned_feet",
               [](CTrabexDoc& doc) {
                   for (int nBeam : {1, 3}) {
                       CConfirmedSupports supports = SupportsOf(doc, nBeam);
                       for (std::string* end : {&supports.strEnd1, &supports.strEnd2}) {
                           *end = *end == "F" ? "P" : *end;
                       }
                       ASSERT_TRUE(doc.ApplySupports(supports));
                   }
               }},
        Change{"joint_load",
               [](CTrabexDoc& doc) {
                   CConfirmedSupports supports = SupportsOf(doc, 2);
                   supports.nJoint = 3;
                   supports.dHorizLoad = 20;
                   ASSERT_TRUE(doc.ApplySupports(supports));
               }},
        Change{"joint_position",
               [](CTrabexDoc& doc) {
                   std::vector<CPoint> positions;
                   for (const CJoint& joint : doc.GetStructure().GetJoints()) {
                       positions.push_back(joint.GetPos());
                   }
                   positions.at(2).y -= 10;
                   doc.MoveJoints(positions);
               }},
        Change{"refused_solution",
               [](CTrabexDoc& doc) {
                   for (int nBeam : {1, 3}) {
                       ASSERT_TRUE(doc.ApplySupports({nBeam, "N", "N"}));
                   }
               }}),
    [](const testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

} // namespace
