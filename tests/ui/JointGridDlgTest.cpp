#include "definition/JointGridDlg.h"
#include "document/TrabexDoc.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kUpdated = "*N.B: Joint Data has been updated!!";

// The origin at (40, 400), the drawing area from (40, 40) to (960, 400): 92 m across, 36 m up.
constexpr CRect kArea{40, 40, 960, 400};

struct Problem {
    CTrabexDoc doc;
    Problem() {
        doc.SetDrawingOrigin(CPoint{40, 400});
        EditFlags(doc).m_bShowJointLabels = true;
        EditStructure(doc).GetJoints() = {CJoint(1, {163, 288}, "N"), CJoint(2, {40, 400}, "N"),
                                          CJoint(3, {340, 350}, "N")};
    }
    std::vector<CPoint> Positions() const {
        std::vector<CPoint> positions;
        for (const CJoint& joint : doc.GetStructure().GetJoints()) {
            positions.push_back(joint.GetPos());
        }
        return positions;
    }
};

struct Fixture {
    Problem problem;
    CJointGridDlg dlg{problem.doc, kArea};
    CRecordingDialogHost host{dlg};
    Fixture() { host.Open(); }
    CRecordingGrid& Grid() { return host.Grid(IDC_GRIDctrl); }
};

TEST(JointGridDlg, OpensWithOkAndUpdateDisabled) {
    Fixture f;
    EXPECT_FALSE(f.host.IsEnabled(IDOK));
    EXPECT_FALSE(f.host.IsEnabled(IDC_UpdateJts));
    EXPECT_FALSE(f.host.Click(IDC_UpdateJts));
    EXPECT_FALSE(f.host.Click(IDOK));
    EXPECT_EQ(f.Grid().GetRowCount(), 0);
}

// A pixel is a tenth of a metre, and the grid shows every joint to the tenth.
TEST(JointGridDlg, QueryShowsTenthsOfAMetreFromTheOrigin) {
    Fixture f;
    EditStructure(f.problem.doc).GetJoints().emplace_back(4, CPoint{33, 407}, "N");
    f.host.Click(IDC_QueryJts);
    EXPECT_EQ(f.Grid().Heading(0), "X axis");
    EXPECT_EQ(f.Grid().Heading(1), "Y axis");
    ASSERT_EQ(f.Grid().GetRowCount(), 4);
    const std::pair<const char*, const char*> cells[] = {
        {"12.3", "11.2"}, {"0", "0"}, {"30", "5"}, {"-0.7", "-0.7"}}; // 7 px left and below
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(f.Grid().Text(row, 0), cells[row].first) << row;
        EXPECT_EQ(f.Grid().Text(row, 1), cells[row].second) << row;
    }
    EXPECT_TRUE(f.host.IsEnabled(IDC_UpdateJts));
    EXPECT_FALSE(f.host.IsEnabled(IDOK));
}

// Query, Update and OK with no cell touched leave every joint where it was, a level beam level:
// joints on odd pixels, on both sides of the origin, and one far out to the right.
TEST(JointGridDlg, UpdateOfAnUneditedGridMovesNothing) {
    Problem problem;
    EditStructure(problem.doc).GetJoints() = {CJoint(1, {288, 172}, "N"),
                                              CJoint(2, {959, 172}, "N"), CJoint(3, {41, 399}, "N"),
                                              CJoint(4, {197, 41}, "N"), CJoint(5, {40, 400}, "N")};
    const auto before = problem.Positions();
    CJointGridDlg dlg(problem.doc, kArea);
    CRecordingDialogHost host(dlg);
    host.Open();
    host.Click(IDC_QueryJts);
    EXPECT_EQ(host.Grid(IDC_GRIDctrl).Text(0, 0), "24.8");
    EXPECT_EQ(host.Grid(IDC_GRIDctrl).Text(0, 1), "22.8");
    host.Click(IDC_UpdateJts);
    host.Click(IDOK);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kUpdated});
    EXPECT_EQ(host.Result(), IDOK);
    EXPECT_EQ(problem.Positions(), before);
}

// A typed value finer than a pixel lands on the nearest pixel, not on the one toward the origin.
struct NearestPixelCase {
    const char* x;
    const char* y;
    CPoint expected;
};

TEST(JointGridDlg, ATypedValueFinerThanAPixelGoesToTheNearestPixel) {
    const NearestPixelCase cases[] = {
        {"24.84", "11.26", {288, 287}}, // 248.4 px down to 248, 112.6 up to 113
        {"24.86", "11.24", {289, 288}}, // 248.6 up, 112.4 down
        {"0.04", "0.049", {40, 400}},   // less than half a pixel from the origin: on it
        {"92.04", "35.96", {960, 40}},  // rounded onto the area's edges, so inside
        {"3.05001", "7", {71, 330}},    // just past half a pixel
    };
    for (const NearestPixelCase& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        Fixture f;
        f.host.Click(IDC_QueryJts);
        f.Grid().Type(1, 0, c.x);
        f.Grid().Type(1, 1, c.y);
        f.host.Click(IDC_UpdateJts);
        EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kUpdated});
        EXPECT_EQ(f.problem.Positions()[1], c.expected);
    }
}

TEST(JointGridDlg, UpdateMovesTheJointsToTheCellsAndVerifiesThem) {
    Fixture f;
    f.host.Click(IDC_QueryJts);
    f.Grid().Type(2, 0, "30.56");
    f.Grid().Type(2, 1, "6");
    f.host.Click(IDC_UpdateJts);
    EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kUpdated});
    // (163, 288), shown as 12.3 and 11.2, stays; 30.56 m is 305.6 px, the nearest pixel 306.
    EXPECT_EQ(f.problem.Positions(), (std::vector<CPoint>{{163, 288}, {40, 400}, {346, 340}}));
    EXPECT_TRUE(f.problem.doc.Flags().m_bJointsVerified);
    EXPECT_TRUE(f.problem.doc.Flags().m_bShowJointLabels);
    EXPECT_TRUE(f.host.IsEnabled(IDOK));

    f.host.Click(IDOK);
    EXPECT_EQ(f.host.Result(), IDOK);
    EXPECT_FALSE(f.problem.doc.Flags().m_bShowJointLabels);
}

TEST(JointGridDlg, CancelAfterUpdateKeepsTheMovesAndTheLabels) {
    Problem problem;
    {
        CJointGridDlg dlg(problem.doc, kArea);
        CRecordingDialogHost host(dlg);
        host.Open();
        host.Click(IDC_QueryJts);
        host.Grid(IDC_GRIDctrl).Type(0, 0, "16");
        host.Click(IDC_UpdateJts);
        host.Click(IDCANCEL);
        EXPECT_EQ(host.Result(), IDCANCEL);
    }
    EXPECT_EQ(problem.Positions()[0], (CPoint{200, 288}));
    EXPECT_TRUE(problem.doc.Flags().m_bJointsVerified);
    EXPECT_TRUE(problem.doc.Flags().m_bShowJointLabels);
    // The next opening starts with OK disabled again.
    CJointGridDlg again(problem.doc, kArea);
    CRecordingDialogHost host(again);
    host.Open();
    EXPECT_FALSE(host.IsEnabled(IDOK));
}

struct RefusedCase {
    const char* name;
    int row;
    int column;
    const char* text;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"x_text", 1, 0, "abc", "*N.B: The X cordinate of joint 2 must be a number!!"},
    {"y_empty", 2, 1, "", "*N.B: The Y cordinate of joint 3 must be a number!!"},
    {"y_infinite", 0, 1, "inf", "*N.B: The Y cordinate of joint 1 must be a number!!"},
    {"x_past_right", 0, 0, "92.1",
     "*N.B: The X cordinate of joint 1 must lie within the drawing area, from 0 to 92 metres!!"},
    // 920.6 px, whose nearest pixel lies one past the edge.
    {"x_rounded_past_right", 0, 0, "92.06",
     "*N.B: The X cordinate of joint 1 must lie within the drawing area, from 0 to 92 metres!!"},
    {"x_left_of_origin", 2, 0, "-0.5",
     "*N.B: The X cordinate of joint 3 must lie within the drawing area, from 0 to 92 metres!!"},
    {"y_below_origin", 1, 1, "-1",
     "*N.B: The Y cordinate of joint 2 must lie within the drawing area, from 0 to 36 metres!!"},
    {"y_above_top", 1, 1, "36.1",
     "*N.B: The Y cordinate of joint 2 must lie within the drawing area, from 0 to 36 metres!!"},
    {"huge", 1, 0, "1e300",
     "*N.B: The X cordinate of joint 2 must lie within the drawing area, from 0 to 92 metres!!"},
};

TEST(JointGridDlg, UpdateRefusesABadCellAndMovesNothing) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const auto before = f.problem.Positions();
        f.host.Click(IDC_QueryJts);
        f.Grid().Type(0, 0, "20"); // a good change, refused with the rest
        f.Grid().Type(c.row, c.column, c.text);
        f.host.Click(IDC_UpdateJts);
        EXPECT_EQ(f.host.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.Grid().Focus(), (std::pair{c.row, c.column}));
        EXPECT_EQ(f.problem.Positions(), before);
        EXPECT_FALSE(f.problem.doc.Flags().m_bJointsVerified);
        EXPECT_FALSE(f.host.IsEnabled(IDOK));
    }
}

TEST(JointGridDlg, TheEdgesOfTheDrawingAreaAreInside) {
    Fixture f;
    f.host.Click(IDC_QueryJts);
    f.Grid().Type(0, 0, "92");
    f.Grid().Type(0, 1, "36");
    f.host.Click(IDC_UpdateJts);
    EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kUpdated});
    EXPECT_EQ(f.problem.Positions()[0], (CPoint{960, 40}));
}

TEST(JointGridDlg, UpdateRefusesTwoJointsOnOnePosition) {
    Fixture f;
    const auto before = f.problem.Positions();
    f.host.Click(IDC_QueryJts);
    f.Grid().Type(2, 0, "12.3"); // where joint 1 stands
    f.Grid().Type(2, 1, "11.2");
    f.host.Click(IDC_UpdateJts);
    EXPECT_EQ(f.host.Messages(),
              std::vector<std::string>{"*N.B: Joints 1 and 3 cannot lie on one position!!"});
    EXPECT_EQ(f.Grid().Focus(), (std::pair{2, 0}));
    EXPECT_EQ(f.problem.Positions(), before);
}

// A joint whose row the grid does not have keeps its place.
TEST(JointGridDlg, UpdateReadsOnlyTheRowsTheGridHas) {
    Fixture f;
    f.host.Click(IDC_QueryJts);
    f.Grid().SetRowCount(2);
    f.Grid().Type(1, 0, "1");
    f.host.Click(IDC_UpdateJts);
    EXPECT_EQ(f.problem.Positions(), (std::vector<CPoint>{{163, 288}, {50, 400}, {340, 350}}));
}

} // namespace
