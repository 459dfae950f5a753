#include "BendingMomProblems.h"

#include "analysis/Stations.h"
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "output/SummaryLines.h"
#include "platform/Format.h"
#include "platform/MessageSink.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "results/ResultsDlg.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

static void PrintTo(const CRecordingGraph::Point& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

namespace {

const std::string kNotViewed =
    "Please View all the Distributions on the \nView menu before querying results!!";
const std::string kChooseBeam = "Please Choose a beam number before querying results!!";

// The dialog over a document, opened in a recording window, with the user's side of a query.
class ResultsDialog : public testing::Test {
protected:
    void Open() { host.Open(); }

    // Solves the problem and samples both distributions, as showing both diagrams does.
    void Analyse() {
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        ASSERT_TRUE(messages.Messages().empty());
    }

    void Query(const std::string& beam, const std::string& position, const std::string& joint) {
        host.Type(IDC_BEAMNO, beam);
        host.Type(IDC_LENGTH, position);
        host.Type(IDC_NO_JOINT, joint);
        host.Click(IDC_QUERY);
    }

    CBeam& Beam(std::size_t i) { return EditStructure(doc).GetBeams()[i]; }
    CRecordingGraph& MomentGraph() { return host.Graph(IDC_BMNTGRAPH); }
    CRecordingGraph& ShearGraph() { return host.Graph(IDC_SFNTGRAPH); }

    CTrabexDoc doc;
    CResultsDlg dlg{doc};
    CRecordingDialogHost host{dlg};
};

void ExpectRange(const CRecordingGraph::Range& range, const CRecordingGraph::Range& expected) {
    EXPECT_EQ(range.xMin, expected.xMin);
    EXPECT_NEAR(range.xMax, expected.xMax, 1e-9);
    EXPECT_NEAR(range.yMin, expected.yMin, 1e-9);
    EXPECT_NEAR(range.yMax, expected.yMax, 1e-9);
}

// Samples set by hand: the dialog reads the lists as they stand, whatever made them.
void SetSamples(CBeam& beam, std::vector<double> bm, std::vector<double> bmSorted,
                std::vector<double> sf, std::vector<double> sfSorted) {
    beam.SetBM(std::move(bm));
    beam.SetBMSorted(std::move(bmSorted));
    beam.SetSF(std::move(sf));
    beam.SetSFSorted(std::move(sfSorted));
}

TEST_F(ResultsDialog, OpensWithEveryFieldAtZeroAndBothGraphsEmpty) {
    Open();
    EXPECT_TRUE(host.IsOpen());
    for (unsigned nID : {IDC_EDITXmm, IDC_EDITYmm, IDC_BMLENGTH, IDC_SFDISTR, IDC_SHEARSF,
                         IDC_BEAMNO, IDC_BMOM, IDC_LENGTH, IDC_NO_JOINT, IDC_ROTATION, IDC_SF}) {
        EXPECT_EQ(host.Text(nID), "0") << nID;
    }
    EXPECT_TRUE(MomentGraph().IsEmpty());
    EXPECT_TRUE(ShearGraph().IsEmpty());
    EXPECT_EQ(host.Focus(), IDC_BEAMNO);
    EXPECT_TRUE(host.IsFocusTextSelected());
}

// The 5 m cantilever fixed at its left end with 10 kN down at the tip: M(x) = -50 + 10x kNm
// from the fixed end, V = -10 kN all along. A position finds the last station at or before it;
// stations lie 0.01 m apart, added up one by one, so that 2.0 m falls just short of station 200.
struct PositionCase {
    const char* name;
    const char* position;
    const char* moment;
    const char* shear;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class CantileverPositions : public ResultsDialog,
                            public testing::WithParamInterface<PositionCase> {};

TEST_P(CantileverPositions, ReadTheStationAtOrBeforeThePosition) {
    problems::Cantilever(doc);
    Analyse();
    Open();
    Query("1", GetParam().position, "0");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.Text(IDC_BMLENGTH), "5");
    EXPECT_EQ(host.Text(IDC_BMOM), GetParam().moment);
    EXPECT_EQ(host.Text(IDC_SFDISTR), GetParam().shear);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CantileverPositions,
    testing::Values(PositionCase{"end_1", "0", "-50", "-10"},
                    PositionCase{"two_metres_is_station_1_99", "2", "-30.1", "-10"},
                    PositionCase{"between_stations", "3.456", "-15.5", "-10"},
                    PositionCase{"the_length", "5", "0", "-10"},
                    PositionCase{"past_the_end", "5.01", "0", "0"},
                    PositionCase{"negative", "-1", "0", "0"}),
    [](const testing::TestParamInfo<PositionCase>& param) { return param.param.name; });

// A 1 m member has 99 stations: the length itself reads station 0.99, M = -10 + 9.9, and not
// the end-2 entry after it (0 at the tip).
TEST_F(ResultsDialog, ThePositionAtTheLengthReadsTheLastStationNotTheEnd2Entry) {
    problems::Define(doc, {{{100, 100}, {110, 100}, "F", "N"}});
    EditStructure(doc).GetJoints()[1].SetVertLoad(10);
    Analyse();
    ASSERT_EQ(Beam(0).GetBM().size(), 101u);
    Open();
    Query("1", "1", "0");
    EXPECT_EQ(host.Text(IDC_BMOM), "-0.1");
    EXPECT_EQ(host.Text(IDC_SFDISTR), "-10");
}

// A 10 m cantilever in two members, fixed at (100, 100), 10 kN down at (200, 100): member 2 runs
// from 5 m to the tip, so its end 1 carries -50 kNm.
TEST_F(ResultsDialog, SecondBeamWithJointZeroFillsTheBeamAndLeavesTheJointAtZero) {
    problems::Define(doc, {{{100, 100}, {150, 100}, "F", "N"}, {{150, 100}, {200, 100}, "N", "N"}});
    EditStructure(doc).GetJoints()[2].SetVertLoad(10);
    Analyse();
    Open();
    Query("2", "0", "0");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.Text(IDC_BMLENGTH), "5");
    EXPECT_EQ(host.Text(IDC_BMOM), "-50");
    EXPECT_EQ(host.Text(IDC_SFDISTR), "-10");
    EXPECT_EQ(host.Text(IDC_EDITXmm), "0");
    EXPECT_EQ(host.Text(IDC_EDITYmm), "0");
    EXPECT_EQ(host.Text(IDC_ROTATION), "0");
    EXPECT_FALSE(MomentGraph().IsEmpty());
}

TEST_F(ResultsDialog, AJointWithoutABeamNumberIsRefusedAndNothingIsPlotted) {
    problems::Cantilever(doc);
    Analyse();
    Open();
    Query("1", "0", "2");
    ASSERT_EQ(host.Text(IDC_BMLENGTH), "5");
    Query("0", "0", "3");
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kChooseBeam});
    EXPECT_EQ(host.Text(IDC_BMLENGTH), "5");
    for (unsigned nID :
         {IDC_BMOM, IDC_SFDISTR, IDC_SF, IDC_SHEARSF, IDC_EDITXmm, IDC_EDITYmm, IDC_ROTATION}) {
        EXPECT_EQ(host.Text(nID), "0") << nID;
    }
    EXPECT_TRUE(MomentGraph().IsEmpty());
    EXPECT_TRUE(ShearGraph().IsEmpty());
}

// The cantilever's tip: PL³/3EI = 10·125/(3·2000) m down and PL²/2EI = 250/4000 rad clockwise,
// with EI = 200 kN/mm² · 1000 cm⁴ = 2000 kNm². The fixed end has no unknowns at all.
TEST_F(ResultsDialog, AFreeJointShowsMillimetresAndThousandthsAFixedJointZeros) {
    problems::Cantilever(doc);
    Analyse();
    Open();
    Query("1", "0", "2");
    EXPECT_EQ(host.Text(IDC_EDITXmm), "0");
    EXPECT_EQ(host.Text(IDC_EDITYmm), "-208.333");
    EXPECT_EQ(host.Text(IDC_ROTATION), "-62.5");
    Query("1", "0", "1");
    EXPECT_EQ(host.Text(IDC_EDITXmm), "0");
    EXPECT_EQ(host.Text(IDC_EDITYmm), "0");
    EXPECT_EQ(host.Text(IDC_ROTATION), "0");
    EXPECT_TRUE(host.Messages().empty());
}

// A simply supported 5 m beam, pinned at both ends, turned by 12 kNm anticlockwise at its left
// end: that end rotates CL/3EI = 0.01 rad anticlockwise, the other CL/6EI clockwise. Pinned
// joints have no translations.
TEST_F(ResultsDialog, APinnedJointShowsOnlyItsRotation) {
    problems::Define(doc, {{{100, 100}, {150, 100}, "P", "P"}});
    EditStructure(doc).GetJoints()[0].SetCouple(12);
    Analyse();
    Open();
    Query("1", "0", "1");
    EXPECT_EQ(host.Text(IDC_EDITXmm), "0");
    EXPECT_EQ(host.Text(IDC_EDITYmm), "0");
    EXPECT_EQ(host.Text(IDC_ROTATION), "10");
    Query("1", "0", "2");
    EXPECT_EQ(host.Text(IDC_ROTATION), "-5");
    EXPECT_TRUE(host.Messages().empty());
}

// A portal with a fixed and a pinned base, pushed sideways at its top left: every kind of joint
// reads in the dialog as the printed summary prints it, in millimetres and thousandths.
TEST_F(ResultsDialog, EveryJointReadsAsTheSummaryPrintsIt) {
    problems::Define(doc, {{{100, 100}, {100, 200}, "N", "F"},
                           {{100, 100}, {150, 100}, "N", "N"},
                           {{150, 100}, {150, 200}, "N", "P"}});
    EditStructure(doc).GetJoints()[0].SetHorizLoad(10);
    Analyse();
    const std::vector<std::string> summary = ResultSummaryLines(doc.GetStructure());
    const std::vector<CJoint>& joints = doc.GetStructure().GetJoints();
    ASSERT_EQ(joints.size(), 4u);
    ASSERT_EQ(summary.size(), 1 + 2 * 3 + joints.size());
    Open();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const std::string number = std::to_string(joints[i].GetJoint());
        Query("1", "0", number);
        const auto field = [this](unsigned nID) {
            return FormatFixed(ParseNumber(host.Text(nID)).value_or(-1e9), 3);
        };
        EXPECT_EQ("Joint number {" + number + "}, disp. X= {" + field(IDC_EDITXmm) +
                      "} mm, disp. Y= {" + field(IDC_EDITYmm) + "} mm, rotation= {" +
                      field(IDC_ROTATION) + "} rads",
                  summary[1 + 2 * 3 + i]);
    }
    EXPECT_TRUE(host.Messages().empty());
}

// A universal beam in S275 as the cantilever: plastic moment 0.275 kN/mm² · 896 cm³ =
// 246.4 kNm over the 50 kNm at the fixed end; shear capacity 0.275 kN/mm² · 64.6 cm² =
// 1776.5 kN over the 10 kN shear.
TEST_F(ResultsDialog, SafetyFactorsAreCapacityOverTheLargestMomentAndShear) {
    problems::Cantilever(doc);
    CBeamProperties& group = EditStructure(doc).GetProperties()[0];
    group.SetYieldStress(0.275);
    group.SetPlasticModulus(896);
    group.SetArea(64.6);
    Analyse();
    Open();
    Query("1", "2.5", "0");
    EXPECT_EQ(host.Text(IDC_SF), "4.928");
    EXPECT_EQ(host.Text(IDC_SHEARSF), "177.65");
}

TEST_F(ResultsDialog, ABeamWithoutMomentOrShearHasNoSafetyFactor) {
    problems::Define(doc, {{{100, 100}, {140, 100}, "F", "F"}, {{140, 100}, {180, 100}, "N", "F"}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SetSamples(Beam(0), {0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0});
    SetSamples(Beam(1), {1, nan}, {1, nan}, {2e-10, -1e-10}, {-1e-10, 2e-10});
    Open();
    Query("1", "0", "0");
    EXPECT_EQ(host.Text(IDC_SF), "n/a");
    EXPECT_EQ(host.Text(IDC_SHEARSF), "n/a");
    Query("2", "0", "0");
    EXPECT_EQ(host.Text(IDC_SF), "n/a");
    EXPECT_EQ(host.Text(IDC_SHEARSF), "n/a");
    EXPECT_TRUE(host.Messages().empty());
    // "n/a" reads back as no factor: OK closes the dialog.
    ASSERT_TRUE(host.Click(IDOK));
    EXPECT_EQ(host.Result(), IDOK);
}

// Moments from -40 to +25 kNm on a 4 m beam: the moment graph's window is 3 kNm wider than the
// larger of the two, the shear graph's 1 kN wider, both 100 cm longer than the beam. The lines
// close the diagrams on the beam axis.
TEST_F(ResultsDialog, GraphsGetTheirSettingsThenTheClosedOutlines) {
    problems::Define(doc, {{{100, 100}, {140, 100}, "F", "F"}});
    SetSamples(Beam(0), {-40, 0, 25, 10}, {-40, 0, 10, 25}, {5, -7}, {-7, 5});
    Open();
    Query("1", "0", "0");
    EXPECT_TRUE(host.Messages().empty());

    const CRecordingGraph& moments = MomentGraph();
    EXPECT_EQ(moments.GetRange(), (CRecordingGraph::Range{0, 500, -43, 43}));
    EXPECT_EQ(moments.XLabel(), "Beam Length (cm)");
    EXPECT_EQ(moments.YLabel(), "Bending Moment (KNM)");
    EXPECT_EQ(moments.LineColor(), RGB(255, 50, 0));
    EXPECT_EQ(moments.LineColor(), 0x32FFu);
    EXPECT_EQ(moments.LineWidth(), 2);
    const std::vector<CRecordingGraph::Point> bm = moments.Points();
    const std::vector<CRecordingGraph::Point> expectedBm{{0, 0},  {0, -40}, {1, 0}, {2, 25},
                                                         {3, 10}, {4, 0},   {0, 0}};
    ASSERT_EQ(bm.size(), expectedBm.size());
    for (std::size_t i = 0; i < bm.size(); ++i) {
        EXPECT_NEAR(bm[i].x, expectedBm[i].x, 1e-9) << i;
        EXPECT_EQ(bm[i].y, expectedBm[i].y) << i;
    }
    std::vector<std::string> expectedCalls{"ClearGraph", "SetElementLineColor",
                                           "SetXLabel",  "SetYLabel",
                                           "SetRange",   "SetElementWidth"};
    expectedCalls.insert(expectedCalls.end(), expectedBm.size(), "PlotXY");
    EXPECT_EQ(moments.Calls(), expectedCalls);

    const CRecordingGraph& shears = ShearGraph();
    EXPECT_EQ(shears.GetRange(), (CRecordingGraph::Range{0, 500, -8, 8}));
    EXPECT_EQ(shears.XLabel(), "Beam Length (cm)");
    EXPECT_EQ(shears.YLabel(), "Shear Force (KN)");
    EXPECT_EQ(shears.LineColor(), RGB(255, 50, 0));
    EXPECT_EQ(shears.LineWidth(), 2);
    EXPECT_EQ(shears.Points(),
              (std::vector<CRecordingGraph::Point>{{0, 0}, {0, 5}, {1, -7}, {2, 0}, {0, 0}}));

    // The next query starts from empty graphs.
    Query("1", "0", "0");
    EXPECT_EQ(MomentGraph().Points().size(), expectedBm.size());
}

// A 4 m beam sampled by the analysis: its graphs run from 0 to 500 cm and hold one point per
// sample and three more.
TEST_F(ResultsDialog, AFourMetreBeamIsPlottedOverFiveHundredCentimetres) {
    problems::Define(doc, {{{100, 100}, {140, 100}, "F", "N"}});
    EditStructure(doc).GetJoints()[1].SetVertLoad(10);
    Analyse();
    Open();
    Query("1", "0", "0");
    // The fixed end's -40 kNm and the 10 kN shear come out of the solution to within rounding.
    ExpectRange(MomentGraph().GetRange(), {0, 500, -43, 43});
    ExpectRange(ShearGraph().GetRange(), {0, 500, -11, 11});
    EXPECT_EQ(MomentGraph().Points().size(), Beam(0).GetBM().size() + 3);
    EXPECT_EQ(ShearGraph().Points().size(), Beam(0).GetSF().size() + 3);
    EXPECT_NEAR(MomentGraph().Points()[1].y, -40, 1e-9);
    EXPECT_EQ(MomentGraph().Points().back(), (CRecordingGraph::Point{0, 0}));
}

// What the query would read must be there: a frame not yet shown, one without beams, a queried
// beam without samples, or samples too short for the position asked (a length changed since
// they were taken) all read as distributions not yet viewed. The fields keep what was typed.
struct NotViewedCase {
    const char* name;
    void (*setUp)(CTrabexDoc&);
    const char* beam;
    const char* position;
};

void PrintTo(const NotViewedCase& c, std::ostream* os) {
    *os << c.name;
}

class NotViewed : public ResultsDialog, public testing::WithParamInterface<NotViewedCase> {};

TEST_P(NotViewed, TellsTheUserToViewTheDistributionsFirst) {
    GetParam().setUp(doc);
    Open();
    Query(GetParam().beam, GetParam().position, "2");
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kNotViewed});
    EXPECT_FALSE(dlg.m_bDistributionsViewed);
    EXPECT_EQ(host.Text(IDC_BEAMNO), GetParam().beam);
    EXPECT_EQ(host.Text(IDC_LENGTH), GetParam().position);
    EXPECT_EQ(host.Text(IDC_BMOM), "0");
    EXPECT_TRUE(MomentGraph().IsEmpty());
    EXPECT_TRUE(ShearGraph().IsEmpty());
}

void TwoBeams(CTrabexDoc& doc) {
    problems::Define(doc, {{{100, 100}, {150, 100}, "F", "N"}, {{150, 100}, {200, 100}, "N", "F"}});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotViewed,
    testing::Values(
        NotViewedCase{"never_shown", &problems::Cantilever, "1", "1"},
        NotViewedCase{"no_beams", [](CTrabexDoc&) {}, "1", "1"},
        NotViewedCase{"queried_beam_unsampled",
                      [](CTrabexDoc& doc) {
                          TwoBeams(doc);
                          SetSamples(EditStructure(doc).GetBeams()[0], {1, 2}, {1, 2}, {3}, {3});
                      },
                      "2", "1"},
        NotViewedCase{
            "samples_shorter_than_the_position",
            [](CTrabexDoc& doc) {
                TwoBeams(doc);
                SetSamples(EditStructure(doc).GetBeams()[0], {1, 2, 3}, {1, 2, 3}, {4, 5}, {4, 5});
            },
            "1", "0.02"}),
    [](const testing::TestParamInfo<NotViewedCase>& param) { return param.param.name; });

TEST_F(ResultsDialog, SamplesLongEnoughForThePositionAreRead) {
    TwoBeams(doc);
    SetSamples(Beam(0), {1, 2, 3}, {1, 2, 3}, {4, 5}, {4, 5});
    Open();
    Query("1", "0.01", "0");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.Text(IDC_BMOM), "2");
    EXPECT_EQ(host.Text(IDC_SFDISTR), "5");
}

TEST_F(ResultsDialog, ADisplacementVectorTooShortForTheJointIsReportedAndTheGraphsStillCome) {
    problems::Cantilever(doc);
    Analyse();
    EditStructure(doc).GetDisplacements() = math::matrix(1, 1);
    Open();
    Query("1", "0", "2");
    EXPECT_EQ(
        host.Messages(),
        std::vector<std::string>{
            "matrixT::operator(): Index out of range!1 Global Displacement matrix exception!"});
    EXPECT_EQ(host.Text(IDC_EDITYmm), "0");
    EXPECT_EQ(host.Text(IDC_BMOM), "-50");
    EXPECT_FALSE(MomentGraph().IsEmpty());
}

// A field that cannot be read has its prompt and keeps the focus with its text, and the query
// stops: after a full answer for the cantilever's tip, every result field goes back to 0 and
// both graphs stay empty, rather than show numbers for a beam, position or joint the fields no
// longer name.
struct RefusedFieldCase {
    const char* name;
    const char* beam;
    const char* position;
    const char* joint;
    unsigned field;
    const char* prompt;
};

void PrintTo(const RefusedFieldCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedField : public ResultsDialog, public testing::WithParamInterface<RefusedFieldCase> {};

TEST_P(RefusedField, ShowsItsPromptAndNoNewResults) {
    const RefusedFieldCase& c = GetParam();
    problems::Cantilever(doc);
    Analyse();
    Open();
    Query("1", "0", "2");
    ASSERT_EQ(host.Text(IDC_EDITYmm), "-208.333");
    ASSERT_FALSE(MomentGraph().IsEmpty());
    Query(c.beam, c.position, c.joint);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{c.prompt});
    EXPECT_EQ(host.Focus(), c.field);
    EXPECT_TRUE(host.IsFocusTextSelected());
    EXPECT_EQ(host.Text(IDC_BEAMNO), c.beam);
    EXPECT_EQ(host.Text(IDC_LENGTH), c.position);
    EXPECT_EQ(host.Text(IDC_NO_JOINT), c.joint);
    for (unsigned nID : {IDC_EDITXmm, IDC_EDITYmm, IDC_ROTATION, IDC_BMLENGTH, IDC_BMOM,
                         IDC_SFDISTR, IDC_SF, IDC_SHEARSF}) {
        EXPECT_EQ(host.Text(nID), "0") << nID;
    }
    EXPECT_TRUE(MomentGraph().IsEmpty());
    EXPECT_TRUE(ShearGraph().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedField,
    testing::Values(
        RefusedFieldCase{"beam_number", "one", "0", "2", IDC_BEAMNO, "Please enter an integer."},
        RefusedFieldCase{"position", "1", "abc", "1", IDC_LENGTH, "Please enter a number."},
        RefusedFieldCase{"joint_number", "1", "2", "2.5", IDC_NO_JOINT,
                         "Please enter an integer."}),
    [](const testing::TestParamInfo<RefusedFieldCase>& param) { return param.param.name; });

// Once the field is put right, the same query answers in full.
TEST_F(ResultsDialog, ACorrectedFieldAnswersTheQuery) {
    problems::Cantilever(doc);
    Analyse();
    Open();
    Query("1", "abc", "2");
    Query("1", "2.5", "2");
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(host.Text(IDC_BMLENGTH), "5");
    EXPECT_EQ(host.Text(IDC_EDITYmm), "-208.333");
    EXPECT_FALSE(MomentGraph().IsEmpty());
}

TEST(ResultsFromTheSolutionView, TheCommandRunsTheDialogAndRepaintsHoweverItEnds) {
    CTrabexDoc doc;
    problems::Cantilever(doc);
    CRecordingMessageSink messages;
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    CRecordingViewHost window;
    CBendingMom view;
    view.Attach(&window, &doc, &messages);
    window.Dialogs().Expect(IDD_BMDISP, [](CRecordingDialogHost& dialog) {
        dialog.Type(IDC_BEAMNO, "1");
        dialog.Type(IDC_NO_JOINT, "2");
        dialog.Click(IDC_QUERY);
        EXPECT_EQ(dialog.Text(IDC_EDITYmm), "-208.333");
        dialog.Click(IDOK);
    });
    window.Dialogs().Expect(IDD_BMDISP,
                            [](CRecordingDialogHost& dialog) { dialog.Click(IDCANCEL); });
    ASSERT_TRUE(view.OnCmdMsg(ID_RESULTS));
    EXPECT_EQ(window.Invalidations(), std::vector<bool>{true});
    ASSERT_TRUE(view.OnCmdMsg(ID_RESULTS));
    EXPECT_EQ(window.Invalidations(), (std::vector<bool>{true, true}));
    EXPECT_EQ(window.Dialogs().Opened(), (std::vector<unsigned>{IDD_BMDISP, IDD_BMDISP}));
    EXPECT_TRUE(window.Dialogs().AllScriptsUsed());
    EXPECT_TRUE(window.Dialogs().Messages().empty());
}

// The inclined cantilever's moment at its free end is round-off, a few 1e-14 kNm below zero:
// the field reads 0, as the tables and the report read 0.000, never -0.
TEST_F(ResultsDialog, AMomentOfRoundOffReadsZero) {
    std::string error;
    ASSERT_TRUE(LoadProblemFile(
        doc, TRABEX_SOURCE_DIR "/fuzz/corpus/seed-inclined-cantilever-vertical-loads", error))
        << error;
    OrderBeamEnds(doc);
    Analyse();
    const CBeam& beam = doc.GetStructure().GetBeams().at(0);
    const std::vector<double>& moments = beam.GetBM();
    const double atEnd = moments.at(StationIndex(beam.GetLength(), moments.size()));
    EXPECT_LT(atEnd, 0);
    EXPECT_GT(atEnd, -1e-12);
    Open();
    Query("1", FormatNumber(beam.GetLength()), "2");
    EXPECT_EQ(host.Text(IDC_BMOM), "0");
    EXPECT_EQ(host.Text(IDC_BMLENGTH), "6.708");
}

} // namespace
