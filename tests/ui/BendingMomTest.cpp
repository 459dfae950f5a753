/*
 * Drives the solution view against a recording host, message sink and drawing context, then checks
 * the recorded operations' texts, positions, colours and the drawing state left behind. The
 * SolutionView fixture attaches the view to an empty document before each test; the test then
 * defines a problem and renders by erasing and drawing, as a window repaint does. Parameterised
 * suites cover the three diagram commands and where a member's number sits for six directions.
 * Other tests cover support symbols, lengths under a comma locale, printing, the results dialog,
 * the oversized-displacement warning and print commands handed to the host.
 */
#include "BendingMomProblems.h"

#include "res/resource.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>
#include <vector>

// gtest prints a value through a PrintTo overload for its type, so a failed CPoint comparison
// reads as (x, y) instead of raw bytes.
static void PrintTo(const CPoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

namespace {

// Colours and fonts the view is expected to select, compared by value with the state recorded at
// each operation.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const CFont kTitleFont = CFont::Point(100, "Verdana");
const CFont kBodyFont = CFont::Point(90, "Verdana");

class SolutionView : public testing::Test {
protected:
    // The view is attached before any problem is defined, so it reads the document as it stands at
    // each render.
    void SetUp() override { view.Attach(&host, &doc, &messages); }

    // One repaint as the window makes it: erase, then draw.
    void Render() {
        dc.Clear();
        view.OnEraseBkgnd(dc);
        view.OnDraw(dc);
    }

    CTrabexDoc doc;
    // A 1000 by 700 client area: centred texts sit at x 500, half its width, and the listed
    // lengths at x 840, 160 in from its right edge.
    CRecordingViewHost host{CRect{0, 0, 1000, 700}};
    CRecordingMessageSink messages;
    CBendingMom view;
    CRecordingDC dc;
};

TEST_F(SolutionView, BackgroundFillsTheClientAreaUnderItsTitle) {
    EXPECT_TRUE(view.OnEraseBkgnd(dc));
    const auto fills = dc.OpsOfKind(DrawKind::FillRect);
    // One fill only, covering the whole client area from (0, 0) to (1000, 700).
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->points, (std::vector<CPoint>{{0, 0}, {1000, 700}}));
    EXPECT_EQ(fills[0]->fillColor, RGB(113, 220, 225));
    const DrawOp* title = dc.FindText("Structural Distributions Of Interest");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (CPoint{200, 10}));
    EXPECT_EQ(title->state.font, kTitleFont);
    EXPECT_EQ(title->state.textColor, kBlue);
    EXPECT_EQ(title->state.bkColor, kWhite);
    // After erasing, the view has put the default font and black text back, so it does not leak
    // what it selected into the draw that follows.
    EXPECT_TRUE(dc.State().font.IsDefault());
    EXPECT_EQ(dc.State().textColor, kBlack);
}

TEST_F(SolutionView, WithNoDiagramChosenTheSolutionIsConfirmed) {
    problems::Cantilever(doc);
    Render();
    const DrawOp* good = dc.FindText("Good work!!");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->points.front(), (CPoint{500, 500}));
    EXPECT_EQ(good->state.font, kBodyFont);
    const DrawOp* first = dc.FindText("Structural Stiffness Matrix Calculated");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points.front(), (CPoint{10, 40}));
    const DrawOp* second = dc.FindText("Trabex version 2.5 solved problem in 0.256 seconds");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points.front(), (CPoint{500, 140}));
    EXPECT_EQ(second->state.textColor, RGB(221, 19, 74));
    // Only the horizontal bits are compared, since the alignment may also carry vertical flags.
    EXPECT_EQ(second->state.textAlign & TA_HORIZONTAL_MASK, unsigned{TA_CENTER});
    EXPECT_TRUE(dc.OpsOfKind(DrawKind::Polygon).empty());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(doc.Flags().m_bSolved);
    // Every font, pen and brush of the repaint has been put back.
    EXPECT_EQ(dc.State().font, CFont{});
    EXPECT_EQ(dc.State().pen, CPen{});
    EXPECT_EQ(dc.State().brush, CBrush{});
}

// What one diagram command is expected to produce on the cantilever: its title, how many diagram
// polygons and sway chords are drawn, and the document flags it sets.
struct DiagramCommand {
    const char* name;
    unsigned id;
    const char* title;
    std::size_t polygons;
    std::size_t swayChords;
    bool bmdShown;
    bool sfdShown;
    CPoint firstOrdinate; // the diagram's vertex at the fixed end
};

// Through the cantilever: the moment's ordinate at the fixed end is 2 * 0.75^6 * 50 = 17.8
// units above the member, the shear's 2 * 0.75 * 10 = 15.
const DiagramCommand kCommands[] = {
    {"bending", ID_BMD, "Structure Bending Moment Distribution:", 1, 0, true, false, {100, 82}},
    {"shear", ID_SFD, "Structure Shear Force Distribution:", 1, 0, false, true, {100, 85}},
    {"sway", ID_DISP, "Structure Sway Displacements:", 0, 1, false, false, {}},
};

class DiagramOnCommand : public SolutionView, public testing::WithParamInterface<DiagramCommand> {};

TEST_P(DiagramOnCommand, RepaintsWithItsTitleAndItsDiagramOnly) {
    const DiagramCommand& c = GetParam();
    problems::Cantilever(doc);
    ASSERT_TRUE(view.OnCmdMsg(c.id));
    // The command asks for exactly one repaint, with the background erased.
    EXPECT_EQ(host.Invalidations(), std::vector<bool>{true});
    EXPECT_EQ(doc.Flags().m_bBMDShown, c.bmdShown);
    EXPECT_EQ(doc.Flags().m_bSFDShown, c.sfdShown);
    // Exactly one of the view's own flags is set, the one matching the command; the document's
    // flags only record that a diagram has been shown.
    EXPECT_EQ(view.m_bShowBMD, c.id == ID_BMD);
    EXPECT_EQ(view.m_bShowSFD, c.id == ID_SFD);
    EXPECT_EQ(view.m_bShowSway, c.id == ID_DISP);

    Render();
    const DrawOp* title = dc.FindText(c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (CPoint{200, 50}));
    EXPECT_EQ(title->state.font, kTitleFont);
    EXPECT_EQ(title->state.textColor, kBlue);
    EXPECT_EQ(title->state.bkColor, kWhite);
    // Once a diagram is chosen, the analysis confirmation texts are no longer drawn.
    EXPECT_EQ(dc.FindText("Structural Stiffness Matrix Calculated"), nullptr);
    const auto polygons = dc.OpsOfKind(DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), c.polygons);
    if (!polygons.empty()) {
        // Only the second vertex is compared, against the fixed-end ordinate worked out above the
        // table.
        EXPECT_EQ(polygons[0]->points[1], c.firstOrdinate);
        EXPECT_EQ(polygons[0]->state.font, kBodyFont);
    }
    std::size_t chords = 0;
    // Sway chords are told apart from the members by their pen, solid, width 2 and blue.
    for (const DrawOp* line : dc.OpsOfKind(DrawKind::Line)) {
        chords += line->state.pen == CPen{PS_SOLID, 2, RGB(10, 10, 245)} ? 1 : 0;
    }
    EXPECT_EQ(chords, c.swayChords);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(dc.State().font, CFont{});
    EXPECT_EQ(dc.State().pen, CPen{});
    EXPECT_EQ(dc.State().brush, CBrush{});
}

INSTANTIATE_TEST_SUITE_P(Commands, DiagramOnCommand, testing::ValuesIn(kCommands),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SolutionView, ShearAfterBendingReplacesTheDiagramAndKeepsBothShown) {
    problems::Cantilever(doc);
    view.OnBmd();
    // The shear diagram replaces the moment diagram on screen, but the document keeps both shown
    // flags set.
    view.OnSfd();
    Render();
    EXPECT_EQ(dc.FindText("Structure Bending Moment Distribution:"), nullptr);
    EXPECT_NE(dc.FindText("Structure Shear Force Distribution:"), nullptr);
    EXPECT_TRUE(doc.Flags().m_bBMDShown);
    EXPECT_TRUE(doc.Flags().m_bSFDShown);
    // Switching to sway clears the view's shear flag while the document's record of the shear
    // having been shown stays.
    view.OnDisp();
    EXPECT_FALSE(view.m_bShowSFD);
    EXPECT_TRUE(doc.Flags().m_bSFDShown);
}

TEST_F(SolutionView, DrawsMembersNumbersJointsLengthsAndSupports) {
    // A fixed-based column under a beam pinned at its far end.
    problems::Define(doc, {{{100, 100}, {100, 150}, "n", "f"}, {{100, 100}, {130, 140}, "N", "p"}});
    Render();
    const auto members = dc.OpsOfKind(DrawKind::Line);
    ASSERT_GE(members.size(), 2u);
    // Members are drawn in definition order, at the document's own coordinates.
    EXPECT_EQ(members[0]->points, (std::vector<CPoint>{{100, 100}, {100, 150}}));
    EXPECT_EQ(members[1]->points, (std::vector<CPoint>{{100, 100}, {130, 140}}));
    EXPECT_EQ(members[0]->state.pen, (CPen{PS_SOLID, 3, RGB(196, 19, 142)}));

    const DrawOp* joint = dc.FindText("J2");
    ASSERT_NE(joint, nullptr);
    // J2 is the column's foot, drawn at its own point in red over a transparent background.
    EXPECT_EQ(joint->points.front(), (CPoint{100, 150}));
    EXPECT_EQ(joint->state.textColor, RGB(255, 0, 0));
    EXPECT_EQ(joint->state.bkMode, TRANSPARENT);

    // Lengths 5 m and the 30-40-50 triangle's 5 m, listed 160 units in from the right.
    struct Listed {
        const char* text;
        CPoint at;
    };
    // Lengths are listed 15 units apart, starting level with y 100.
    for (const Listed& l : {Listed{"Beam 1 is 5.000 metres", {840, 100}},
                            Listed{"Beam 2 is 5.000 metres", {840, 115}}}) {
        const DrawOp* line = dc.FindText(l.text);
        ASSERT_NE(line, nullptr) << l.text;
        EXPECT_EQ(line->points.front(), l.at);
        EXPECT_EQ(line->state.bkColor, RGB(5, 194, 101));
        EXPECT_EQ(line->state.bkMode, OPAQUE);
    }

    // The column's foot is fixed: a square; the beam's far end pinned: a circle.
    const auto squares = dc.OpsOfKind(DrawKind::Rectangle);
    const auto circles = dc.OpsOfKind(DrawKind::Ellipse);
    ASSERT_EQ(squares.size(), 1u);
    ASSERT_EQ(circles.size(), 1u);
    // Each symbol is a 12-unit box centred on its joint: (100, 150) ± 6 for the square, (130, 140)
    // ± 6 for the circle.
    EXPECT_EQ(squares[0]->points, (std::vector<CPoint>{{94, 144}, {106, 156}}));
    EXPECT_EQ(circles[0]->points, (std::vector<CPoint>{{124, 134}, {136, 146}}));
    EXPECT_EQ(squares[0]->state.brush, CBrush::Solid(RGB(192, 192, 192)));
    // The grey support brush has been put back after drawing.
    EXPECT_EQ(dc.State().brush, CBrush{});
}

TEST_F(SolutionView, AHalfEnteredMemberHidesTheFrameButNotTheAnalysisTexts) {
    problems::Cantilever(doc);
    // A lone point with no second end leaves a member half entered, which suppresses the whole
    // frame but not the analysis texts.
    EditStructure(doc).GetPoints().push_back(CPoint{200, 200});
    Render();
    EXPECT_TRUE(dc.OpsOfKind(DrawKind::Line).empty());
    EXPECT_TRUE(dc.OpsOfKind(DrawKind::Rectangle).empty());
    EXPECT_EQ(dc.FindText("J1"), nullptr);
    EXPECT_EQ(dc.FindText("Beam 1 is 5.000 metres"), nullptr);
    EXPECT_NE(dc.FindText("Good work!!"), nullptr);
    EXPECT_NE(dc.FindText("Structural Stiffness Matrix Calculated"), nullptr);
}

TEST_F(SolutionView, LengthsKeepTheirDecimalPointUnderACommaLocale) {
    // setlocale returns null when the locale is not installed, so the test is skipped instead of
    // failing.
    if (std::setlocale(LC_ALL, "de_DE.utf8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    problems::Define(doc, {{{100, 100}, {120, 130}, "F", "N"}});
    Render();
    // The C locale is restored right after rendering, so no later test runs under the comma
    // locale.
    std::setlocale(LC_ALL, "C");
    // sqrt(20^2 + 30^2) / 10 = 3.6056 m
    EXPECT_NE(dc.FindText("Beam 1 is 3.606 metres"), nullptr);
}

// One member direction: its two ends and where its number's text is expected to start.
struct LabelCase {
    const char* name;
    CPoint from;
    CPoint to;
    CPoint label;
};

// Integer halves truncate toward zero: -43 / 2 is -21, so a quarter of the run is 10.
const LabelCase kLabels[] = {
    {"down", {100, 100}, {100, 151}, {108, 125}},
    {"up", {100, 151}, {100, 100}, {108, 126}},
    {"right", {100, 100}, {151, 100}, {125, 108}},
    {"left", {161, 100}, {100, 100}, {130, 108}},
    {"falling", {100, 100}, {141, 161}, {110, 123}},
    {"rising_back", {143, 161}, {100, 100}, {133, 138}},
};

class MemberLabel : public SolutionView, public testing::WithParamInterface<LabelCase> {};

TEST_P(MemberLabel, SitsBesideTheMember) {
    const LabelCase& c = GetParam();
    // Opaque is set first, so the checks can show DrawBeam draws its label transparently and then
    // puts the caller's mode back.
    dc.SetBkMode(OPAQUE);
    // The member is drawn with number 7, whose label text is " 7", with its leading space.
    view.DrawBeam(c.from.x, c.from.y, c.to.x, c.to.y, 7, dc);
    const DrawOp* label = dc.FindText(" 7");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->points.front(), c.label);
    EXPECT_EQ(label->state.bkMode, TRANSPARENT);
    EXPECT_EQ(dc.State().bkMode, OPAQUE);
    EXPECT_EQ(dc.State().pen, CPen{});
}

INSTANTIATE_TEST_SUITE_P(Directions, MemberLabel, testing::ValuesIn(kLabels),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SolutionView, APrintedPageIsTheScreenOnAThousandUnitsSquare) {
    problems::Cantilever(doc);
    view.OnBmd();
    CRecordingDC printer(true);
    CPrintInfo info;
    ASSERT_TRUE(view.OnPreparePrinting(info));
    // The whole view prints on a single page.
    EXPECT_EQ(info.GetMaxPage(), 1u);
    // A 4800 x 6600 dot page: 4.8 dots per unit, so the page is 1000 x 1375 units.
    info.m_rectDraw = CRect{0, 0, 4800, 6600};
    view.OnPrint(printer, info);
    EXPECT_EQ(view.m_rectPrint, (CRect{0, 0, 1000, 1375}));
    ASSERT_FALSE(printer.OpsOfKind(DrawKind::FillRect).empty());
    EXPECT_NE(printer.FindText("Structural Distributions Of Interest"), nullptr);
    EXPECT_NE(printer.FindText("Structure Bending Moment Distribution:"), nullptr);
    const DrawOp* length = printer.FindText("Beam 1 is 5.000 metres");
    ASSERT_NE(length, nullptr);
    // The length is listed at the same (840, 100) as on screen, so printing reuses the screen's
    // layout in thousand-unit coordinates.
    EXPECT_EQ(length->points.front(), (CPoint{840, 100}));
    EXPECT_EQ(printer.OpsOfKind(DrawKind::Polygon).size(), 1u);
}

TEST_F(SolutionView, ResultsCommandOpensTheResultsDialogAndRepaintsAfterIt) {
    problems::Cantilever(doc);
    ASSERT_TRUE(view.OnCmdMsg(ID_RESULTS));
    // The command opens exactly one dialog, the results dialog, and requests one erasing repaint
    // after it.
    EXPECT_EQ(host.Dialogs().Opened(), std::vector<unsigned>{IDD_BMDISP});
    EXPECT_EQ(host.Invalidations(), std::vector<bool>{true});
    // No diagram is chosen by the results command.
    EXPECT_FALSE(view.m_bShowBMD || view.m_bShowSFD || view.m_bShowSway);
}

// The cantilever's tip drops P L³ / (3 E I) = P / 48 m: 0.208 m under 10 kN, 208.3 m under
// 10 000 kN, more than the 5 m the frame measures. The warning is a line on the drawing under
// every diagram, repaint after repaint, and never a box.
TEST_F(SolutionView, AJointMovingFurtherThanTheFrameIsWarnedOfOnTheDrawing) {
    const std::string warning =
        "Warning: a joint moves 208.3 m, more than the 5 m the frame measures across: linear "
        "theory no longer holds.";
    problems::Cantilever(doc);
    Render();
    EXPECT_EQ(dc.FindText(warning), nullptr);
    // The numbering holds copies of the joints; a changed load is numbered afresh.
    EditStructure(doc).GetJoints()[1].SetVertLoad(10000);
    EditStructure(doc).ResetNumbering();
    // The first render draws no diagram, then two with moments: the warning must be on the drawing
    // each time, with or without a diagram.
    for (const bool moments : {false, true, true}) {
        view.m_bShowBMD = moments;
        Render();
        const DrawOp* line = dc.FindText(warning);
        ASSERT_NE(line, nullptr);
        // The warning stands at the same place, colour and font on every repaint.
        EXPECT_EQ(line->points.front(), (CPoint{200, 96}));
        EXPECT_EQ(line->state.textColor, RGB(200, 0, 0));
        EXPECT_EQ(line->state.font, kBodyFont);
        EXPECT_EQ(moments, !dc.OpsOfKind(DrawKind::Polygon).empty());
    }
    // The warning is only drawn; the message sink stays empty.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SolutionView, PrintAndPreviewGoToTheHost) {
    ASSERT_TRUE(view.OnCmdMsg(ID_FILE_PRINT));
    ASSERT_TRUE(view.OnCmdMsg(ID_FILE_PRINT_PREVIEW));
    // Print goes to the host as false and preview as true, in the order the commands were given.
    EXPECT_EQ(host.PrintRequests(), (std::vector<bool>{false, true}));
}

} // namespace
