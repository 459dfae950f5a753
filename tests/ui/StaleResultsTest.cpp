#include "definition/TrabexView.h"
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/SummaryLines.h"
#include "platform/MessageSink.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "results/ResultsDlg.h"
#include "testsupport/EditStructure.h"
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

// A problem changed after both diagrams were shown, by any operation of the document that
// changes the model: at once nothing of the solution is left, and once solved again the results
// dialog and the printed summary give the numbers of the problem as it now stands, the same as
// the problem saved and solved afresh, or they ask for the distributions to be viewed again.
// Never the numbers of the problem as it was. An operation that finds the model already as asked
// keeps the results.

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

    friend bool operator==(const Results&, const Results&) = default;
};

void PrintTo(const Results& r, std::ostream* os) {
    *os << r.printed.size() << " printed lines, moment \"" << r.moment << "\"";
}

void ExpectAsksForTheDiagrams(const Results& results) {
    EXPECT_EQ(results.messages, (std::vector<std::string>{kQueryNotViewed, kPrintNotViewed}));
    EXPECT_TRUE(results.printed.empty());
}

bool AllZero(const math::matrix& m) {
    for (unsigned i = 0; i < m.Rows(); ++i) {
        for (unsigned j = 0; j < m.Cols(); ++j) {
            if (m(i, j) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Nothing that an analysis gave is left: no numbering of the unknowns, no stiffness, no
// displacement, and no beam with end forces or samples.
void ExpectNoResult(const CStructure& s) {
    EXPECT_TRUE(s.GetDofJoints().empty());
    EXPECT_EQ(s.GetDofCount(), 0);
    EXPECT_TRUE(s.GetStiffnessTerms().empty());
    EXPECT_TRUE(AllZero(s.GetDisplacements()));
    for (const CBeam& beam : s.GetBeams()) {
        SCOPED_TRACE("beam " + std::to_string(beam.GetBeam()));
        EXPECT_TRUE(AllZero(beam.GetEndForces()));
        for (const std::vector<double>* samples :
             {&beam.GetBM(), &beam.GetBMSorted(), &beam.GetSF(), &beam.GetSFSorted(),
              &beam.GetFreeBM(), &beam.GetLineBM()}) {
            EXPECT_TRUE(samples->empty());
        }
        EXPECT_FALSE(beam.GetUnkeptBM() || beam.GetUnkeptSF());
    }
}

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

// What the change leaves of the results.
enum class Then {
    Kept,        // the model was already as asked: the results stay as they were
    NewNumbers,  // solved again, the changed problem gives numbers of its own
    SameNumbers, // solved again, the frame gives the numbers it gave before the change
    NoSolution,  // the changed problem cannot be solved
};

// A change made by exactly one operation of the document (test fixtures may set the stage for it
// first), so that a change that forgot the results fails under its own name.
struct Change {
    const char* name;
    std::function<void(CTrabexDoc&)> apply;
    Then then;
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
        ASSERT_NE(doc.ResultsRevision(), 0u);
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
    const Change& change = GetParam();
    change.apply(doc);
    if (change.then == Then::Kept) {
        EXPECT_EQ(ReadResults(doc), before);
        EXPECT_NE(doc.ResultsRevision(), 0u);
        return;
    }
    ExpectNoResult(doc.GetStructure());
    // The windows that show results hear that these are gone.
    EXPECT_EQ(doc.ResultsRevision(), 0u);
    ExpectAsksForTheDiagrams(ReadResults(doc));
    // Solved again with the shear diagram still chosen: the moments were not viewed since.
    Show(&CBendingMom::OnSfd);
    ExpectAsksForTheDiagrams(ReadResults(doc));

    Show(&CBendingMom::OnBmd);
    const Results after = ReadResults(doc);
    const std::optional<Results> afresh = SolvedAfresh(doc);
    if (change.then == Then::NoSolution) {
        EXPECT_FALSE(afresh);
        ExpectAsksForTheDiagrams(after);
        return;
    }
    ASSERT_TRUE(afresh);
    EXPECT_TRUE(after.messages.empty());
    EXPECT_EQ(after.printed, afresh->printed);
    EXPECT_EQ(after.moment, afresh->moment);
    EXPECT_EQ(after.shear, afresh->shear);
    EXPECT_EQ(after.dispX, afresh->dispX);
    if (change.then == Then::SameNumbers) {
        EXPECT_EQ(after, before);
    } else {
        EXPECT_NE(after.printed, before.printed);
    }
}

std::vector<CPoint> JointPositions(const CTrabexDoc& doc) {
    std::vector<CPoint> positions;
    for (const CJoint& joint : doc.GetStructure().GetJoints()) {
        positions.push_back(joint.GetPos());
    }
    return positions;
}

// Group 1 of the example with three times its second moment, as group `number`.
CBeamProperties StifferGroup(const CTrabexDoc& doc, int number) {
    CBeamProperties stiffer = *doc.FindPropertyGroup(1);
    stiffer.m_nProperty = number;
    stiffer.SetSecondMoment(3 * stiffer.GetSecondMoment());
    return stiffer;
}

// The example portal frame: columns 1 and 3 (5 m, feet fixed), girder 2 (12 m, 10 kN/m over its
// whole length), joints 1 to 4 from the left foot over the eaves to the right foot, 5 kN to the
// right at the left eave (joint 2).
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeAfterBothDiagrams,
    testing::Values(
        // A point on no beam carries nothing, and the beams stay where they are.
        Change{"add_point",
               [](CTrabexDoc& doc) {
                   doc.AddPoint({160, 300});
               },
               Then::SameNumbers},
        Change{"move_points",
               [](CTrabexDoc& doc) {
                   std::vector<CPoint> points = doc.GetStructure().GetPoints();
                   points.at(0).x += 5;
                   doc.MovePoints(points);
               },
               Then::SameNumbers},
        // Joints made afresh from the points carry no joint load: the 5 kN are gone.
        Change{"build_joints",
               [](CTrabexDoc& doc) {
                   EditStructure(doc).GetJoints().clear();
                   EditFlags(doc).m_bJointsPending = true;
                   doc.BuildJoints();
               },
               Then::NewNumbers},
        // Beams made afresh from the points have no support, no section and no load.
        Change{"create_beams",
               [](CTrabexDoc& doc) {
                   EditStructure(doc).GetBeams().clear();
                   ASSERT_EQ(doc.CreateBeams(), "");
                   ASSERT_EQ(doc.GetStructure().GetBeams().size(), 3u);
               },
               Then::NoSolution},
        // Column 3 stored the other way round, its end conditions with it, then turned back.
        Change{"order_beam_ends",
               [](CTrabexDoc& doc) {
                   CBeam& column = EditStructure(doc).GetBeams().at(2);
                   const std::string top = column.GetEnd1Cond();
                   column.MoveEnds(column.GetEnd2(), column.GetEnd1());
                   column.SetEnd1Cond(column.GetEnd2Cond());
                   column.SetEnd2Cond(top);
                   doc.OrderBeamEnds();
               },
               Then::SameNumbers},
        Change{"move_joints",
               [](CTrabexDoc& doc) {
                   std::vector<CPoint> positions = JointPositions(doc);
                   positions.at(2).y -= 10;
                   doc.MoveJoints(positions);
               },
               Then::NewNumbers},
        Change{"define_property_group",
               [](CTrabexDoc& doc) { doc.DefinePropertyGroup(StifferGroup(doc, 1)); },
               Then::NewNumbers},
        Change{"assign_property",
               [](CTrabexDoc& doc) {
                   EditStructure(doc).GetProperties().push_back(StifferGroup(doc, 2));
                   ASSERT_TRUE(doc.AssignProperty(2, 2));
               },
               Then::NewNumbers},
        Change{"assign_property_to_all",
               [](CTrabexDoc& doc) {
                   EditStructure(doc).GetProperties().push_back(StifferGroup(doc, 2));
                   doc.AssignPropertyToAll(2);
               },
               Then::NewNumbers},
        Change{"set_beam_length", [](CTrabexDoc& doc) { ASSERT_TRUE(doc.SetBeamLength(2, 13)); },
               Then::NewNumbers},
        Change{"apply_loads",
               [](CTrabexDoc& doc) {
                   ASSERT_TRUE(doc.ApplyLoads({2, 12, CFrameBuilder::PointLoad(50, 3)}));
               },
               Then::NewNumbers},
        Change{"unload_beam", [](CTrabexDoc& doc) { ASSERT_TRUE(doc.UnloadBeam(2)); },
               Then::NewNumbers},
        Change{"apply_supports_pinned_feet",
               [](CTrabexDoc& doc) {
                   for (int nBeam : {1, 3}) {
                       CConfirmedSupports supports = SupportsOf(doc, nBeam);
                       for (std::string* end : {&supports.strEnd1, &supports.strEnd2}) {
                           *end = *end == "F" ? "P" : *end;
                       }
                       ASSERT_TRUE(doc.ApplySupports(supports));
                   }
               },
               Then::NewNumbers},
        Change{"apply_supports_joint_load",
               [](CTrabexDoc& doc) {
                   CConfirmedSupports supports = SupportsOf(doc, 2);
                   supports.nJoint = 3;
                   supports.dHorizLoad = 20;
                   ASSERT_TRUE(doc.ApplySupports(supports));
               },
               Then::NewNumbers},
        Change{"apply_supports_refused_solution",
               [](CTrabexDoc& doc) {
                   for (int nBeam : {1, 3}) {
                       ASSERT_TRUE(doc.ApplySupports({nBeam, "N", "N"}));
                   }
               },
               Then::NoSolution},
        Change{"replace_structure",
               [](CTrabexDoc& doc) {
                   CStructure structure = doc.GetStructure();
                   structure.GetJoints().at(1).SetHorizLoad(10);
                   doc.ReplaceStructure(std::move(structure));
               },
               Then::NewNumbers},
        Change{"take_over",
               [](CTrabexDoc& doc) {
                   std::string error;
                   ASSERT_TRUE(
                       LoadProblemFile(doc, TRABEX_SOURCE_DIR "/examples/pitched-portal", error))
                       << error;
               },
               Then::NewNumbers},
        // No frame left, and no loads completed to solve.
        Change{"new_problem", [](CTrabexDoc& doc) { doc.NewProblem(); }, Then::NoSolution},
        // The definition view's repaint merges the points, builds the joints once, orders the
        // beam ends and locks the input: on a frame already so, it changes nothing.
        Change{"definition_view_repaint",
               [](CTrabexDoc& doc) {
                   CRecordingViewHost host{CRect{0, 0, 1000, 700}};
                   CRecordingMessageSink messages;
                   CTrabexView view;
                   view.Attach(&host, &doc, &messages);
                   CRecordingDC dc;
                   view.OnEraseBkgnd(dc);
                   view.OnDraw(dc);
               },
               Then::Kept},
        Change{"move_points_unchanged",
               [](CTrabexDoc& doc) { doc.MovePoints(doc.GetStructure().GetPoints()); }, Then::Kept},
        Change{"move_joints_unchanged",
               [](CTrabexDoc& doc) { doc.MoveJoints(JointPositions(doc)); }, Then::Kept},
        Change{"order_beam_ends_in_order", [](CTrabexDoc& doc) { doc.OrderBeamEnds(); },
               Then::Kept},
        Change{"build_joints_once_built", [](CTrabexDoc& doc) { doc.BuildJoints(); }, Then::Kept}),
    [](const testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

} // namespace
