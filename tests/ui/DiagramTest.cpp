#include "analysis/Structure.h"
#include "platform/MessageSink.h"
#include "results/StructureDiagrams.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ostream>

static void PrintTo(const CPoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

namespace {

constexpr COLORREF kFill = RGB(255, 252, 128);

// A member whose analysis is taken as done: its end moments are set by hand.
struct Member {
    CPoint end1;
    CPoint end2;
    double length;
    double m1;
    double m2;
};

// A copied beam leaves its analysis results behind, so the end moments are set on the beams
// where they finally live.
CStructure Frame(const std::vector<Member>& members) {
    CStructure structure;
    std::vector<CBeam>& beams = structure.GetBeams();
    for (const Member& m : members) {
        beams.emplace_back(static_cast<int>(beams.size()) + 1, m.end1, m.end2);
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        beams[i].SetLength(members[i].length);
        beams[i].GetEndForces()(2, 0) = members[i].m1;
        beams[i].GetEndForces()(5, 0) = members[i].m2;
    }
    return structure;
}

// The 5 m cantilever fixed at its left end: M1 = -50 kNm, M2 = 0, no member loads. Its moment
// rises linearly from -50 to 0 and its shear is -10 kN all along. Scale factors: 50 * 0.75^6
// lies in [5.5, 9], so f = 0.75^6 = 0.177978515625 and the fixed end's ordinate is
// 2 * f * 50 = 17.797...; for the shear 10 * 0.75 = 7.5, so f = 0.75 and the ordinate is 15.
CStructure Cantilever(CPoint end1 = {100, 100}, CPoint end2 = {150, 100}, double length = 5.0) {
    return Frame({{end1, end2, length, -50, 0}});
}

// As the solution view draws a diagram: the samples are taken first, then drawn.
void DrawMoments(CDC& dc, CStructure& structure) {
    structure.SampleBendingMoments();
    DrawBendingMoments(dc, structure);
}

void DrawShears(CDC& dc, CStructure& structure) {
    structure.SampleShearForces();
    DrawShearForces(dc, structure);
}

std::vector<CPoint> OnlyPolygon(const CRecordingDC& dc) {
    const auto polygons = dc.OpsOfKind(DrawKind::Polygon);
    EXPECT_EQ(polygons.size(), 1u);
    return polygons.empty() ? std::vector<CPoint>{} : polygons.front()->points;
}

TEST(BendingMomentDiagram, CantileverPolygonStartsAtTheFixedEndAboutEighteenUnitsUp) {
    CStructure structure = Cantilever();
    CRecordingDC dc;
    DrawMoments(dc, structure);
    const std::vector<CPoint> points = OnlyPolygon(dc);
    // End 1, then 17.797 units above it (a hogging moment is drawn above a horizontal member),
    // then the first station 0.1 units along with -49.9 kNm: 17.76 up, cut toward zero.
    ASSERT_EQ(points.size(), 504u); // 500 stations, the two ends, end 1 and the closing vertex
    EXPECT_EQ(points[0], (CPoint{100, 100}));
    EXPECT_EQ(points[1], (CPoint{100, 82}));
    EXPECT_EQ(points[2], (CPoint{100, 82}));
    // Station 2.55 m: -24.5 kNm, 8.72 units up, 25.5 units along.
    EXPECT_EQ(points[256], (CPoint{125, 91}));
    // The last sample (M2 = 0) sits on the member, and the polygon closes on the member 50.2
    // units along (positions are accumulated one step past the last sample).
    EXPECT_EQ(points[502], (CPoint{150, 100}));
    EXPECT_EQ(points[503], (CPoint{150, 100}));
}

TEST(ShearForceDiagram, CantileverPolygonIsFifteenUnitsUpAndClosesAtEndTwo) {
    CStructure structure = Cantilever();
    CRecordingDC dc;
    DrawShears(dc, structure);
    const std::vector<CPoint> points = OnlyPolygon(dc);
    // One vertex per station position up to 5 m: 500 of them, after the two at end 1.
    ASSERT_EQ(points.size(), 503u);
    EXPECT_EQ(points[0], (CPoint{100, 100}));
    EXPECT_EQ(points[1], (CPoint{100, 85}));
    EXPECT_EQ(points[2], (CPoint{100, 85}));
    // Five hundred additions of 0.01 fall just short of 5, and the cut toward zero shows it.
    EXPECT_EQ(points[501], (CPoint{149, 85}));
    EXPECT_EQ(points[502], (CPoint{150, 100}));
}

TEST(ShearForceDiagram, ClosesAtEndTwoWhereTheMomentPolygonRunsOn) {
    // The steep 5.099 m member is drawn as vertical; its moment polygon closes 51.1 units down,
    // its shear polygon at end 2 itself.
    CStructure structure = Cantilever({100, 100}, {110, 150}, 5.099);
    CRecordingDC dc;
    DrawShears(dc, structure);
    const std::vector<CPoint> points = OnlyPolygon(dc);
    ASSERT_EQ(points.size(), 512u); // 509 stations
    EXPECT_EQ(points.back(), (CPoint{110, 150}));
}

struct MemberCase {
    const char* name;
    CPoint end1;
    CPoint end2;
    double length;
    CPoint firstOrdinate; // vertex 1: the ordinate at end 1
    CPoint atStation255;  // vertex 256: station 2.55 m
    CPoint closing;
};

// The cantilever's moments drawn on members of every class. Ordinates: 17.797 at end 1 and
// 8.721 at 2.55 m (8.897 on the 5.099 m member). Inclined members of 5 m along a 30-40-50
// triangle have cx = 0.6 and cy = 0.8.
const MemberCase kMembers[] = {
    // Drawn to the left of a vertical member for hogging: x1 + 17.797, running down 10 per m.
    {"vertical", {100, 100}, {100, 150}, 5.0, {117, 100}, {108, 125}, {100, 150}},
    // 10 units wide and 50 high counts as inclined too, but the vertical test wins; the
    // closing vertex lies one step past the 509th station, 51.1 units down.
    {"steep", {100, 100}, {110, 150}, 5.099, {117, 100}, {108, 125}, {110, 151}},
    // End 2 lower on the screen: (x1 - d*cy, y1 + d*cx) and
    // (x1 + (25.5*0.6 - d*0.8), y1 + (d*0.6 + 25.5*0.8)).
    {"falling", {100, 100}, {130, 140}, 5.0, {114, 89}, {122, 115}, {130, 140}},
    // End 2 higher: (x1 + d*cy, y1 + d*cx) and (x1 + (25.5*0.6 + d*0.8), y1 + (d*0.6 - 25.5*0.8)).
    {"rising", {100, 140}, {130, 100}, 5.0, {85, 129}, {108, 114}, {130, 100}},
    // Near the top edge the hogging ordinate goes negative: 5 - 17.797 = -12.797 cuts to -12.
    {"horizontal", {0, 5}, {50, 5}, 5.0, {0, -12}, {25, -3}, {50, 5}},
};

class MomentOnMember : public testing::TestWithParam<MemberCase> {};

TEST_P(MomentOnMember, VerticesFollowTheMemberClass) {
    const MemberCase& c = GetParam();
    CStructure structure = Cantilever(c.end1, c.end2, c.length);
    CRecordingDC dc;
    DrawMoments(dc, structure);
    const std::vector<CPoint> points = OnlyPolygon(dc);
    ASSERT_GT(points.size(), 256u);
    EXPECT_EQ(points.front(), c.end1);
    EXPECT_EQ(points[1], c.firstOrdinate);
    EXPECT_EQ(points[256], c.atStation255);
    EXPECT_EQ(points.back(), c.closing);
}

INSTANTIATE_TEST_SUITE_P(Classes, MomentOnMember, testing::ValuesIn(kMembers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DiagramDrawing, FillsWithTheDiagramBrushAndTheCurrentPenAndRestoresBoth) {
    const CPen callersPen{PS_SOLID, 3, RGB(1, 2, 3)};
    const CBrush callersBrush = CBrush::Solid(RGB(4, 5, 6));
    for (const bool moments : {true, false}) {
        CStructure structure =
            Frame({{{100, 100}, {150, 100}, 5.0, -50, 0}, {{150, 100}, {150, 150}, 5.0, 20, -10}});
        CRecordingDC dc;
        dc.SelectObject(callersPen);
        dc.SelectObject(callersBrush);
        const DrawState before = dc.State();
        moments ? DrawMoments(dc, structure) : DrawShears(dc, structure);
        const auto polygons = dc.OpsOfKind(DrawKind::Polygon);
        ASSERT_EQ(polygons.size(), 2u);
        for (const DrawOp* op : polygons) {
            EXPECT_EQ(op->state.brush, CBrush::Solid(kFill));
            EXPECT_EQ(op->state.pen, callersPen);
        }
        EXPECT_EQ(dc.State(), before);
    }
}

// A simply supported 4 m beam under 10 kN/m: R1 = 20 kN, midspan moment wL^2/8 = 20 kNm.
// 20 * 0.75^3 = 8.4375, so f = 0.421875 and the sagging peak is drawn 16.875 units below.
TEST(BendingMomentDiagram, SaggingIsDrawnBelowAHorizontalMember) {
    CStructure structure = Frame({{{100, 100}, {140, 100}, 4.0, 0, 0}});
    CBeam& beam = structure.GetBeams().front();
    CPureLoads load;
    load.m_dUniformLoad = 10;
    load.m_dUniformFrom = 0;
    load.m_dUniformTo = 4;
    beam.GetLoads().push_back(load);
    beam.GetSimpleReactions()(0, 0) = 20;
    beam.GetSimpleReactions()(1, 0) = 20;
    CRecordingDC dc;
    DrawMoments(dc, structure);
    const std::vector<CPoint> points = OnlyPolygon(dc);
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](CPoint a, CPoint b) { return a.y < b.y; });
    EXPECT_EQ(top->y, 100);
    EXPECT_EQ(bottom->y, 116);
    // The drawn ordinate reaches 16 units where 20x - 5x^2 >= 16 / 0.84375, that is for
    // 1.545 m <= x <= 2.455 m: a band centred on midspan, 15.4 to 24.6 units along.
    std::vector<int> deepest;
    for (const CPoint& p : points) {
        if (p.y == 116) {
            deepest.push_back(p.x);
        }
    }
    EXPECT_EQ(deepest.front(), 115);
    EXPECT_EQ(deepest.back(), 124);
}

// Sway: one free joint at the cantilever's tip, fixed at (100, 100).
struct SwayCase {
    const char* name;
    double dx, dy, rotation;
    CPoint tip;
};

const SwayCase kSways[] = {
    // Largest translation 0.2083 m: g = 10, the tip moves 2.08 units down (y is up in D).
    {"tip_drops", 0.0, -0.2083333, -0.0625, {150, 102}},
    // 0.004 m scales by 1000 to 4 units; 0.001 m up moves the tip one unit up the screen.
    {"small_sway", 0.004, 0.001, 0.0, {154, 99}},
    // At least 2 m is drawn as it stands: 2.5 units right, cut to 2.
    {"large_sway", 2.5, 0.0, 0.0, {152, 100}},
    // Nothing moved: drawn unscaled, no endless scaling.
    {"at_rest", 0.0, 0.0, 0.0, {150, 100}},
};

CStructure SwayFrame(double dx, double dy, double rotation, const char* tipSupport = "N") {
    CStructure structure = Cantilever();
    CJoint tip(2, CPoint{150, 100}, tipSupport);
    tip.SetDofOrdinal(1);
    structure.GetDofJoints() = {tip};
    math::matrix& d = structure.GetDisplacements();
    d.SetSize(3, 1);
    d(0, 0) = dx;
    d(1, 0) = dy;
    d(2, 0) = rotation;
    return structure;
}

class SwayOfTip : public testing::TestWithParam<SwayCase> {};

TEST_P(SwayOfTip, ChordRunsFromTheFixedEndToTheDisplacedTip) {
    const SwayCase& c = GetParam();
    CStructure structure = SwayFrame(c.dx, c.dy, c.rotation);
    CRecordingDC dc;
    CRecordingMessageSink messages;
    const DrawState before = dc.State();
    DrawSwayDisplacements(dc, structure, messages);
    EXPECT_TRUE(messages.Messages().empty());
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points, (std::vector<CPoint>{{100, 100}, c.tip}));
    EXPECT_EQ(lines[0]->state.pen, (CPen{PS_SOLID, 2, RGB(10, 10, 245)}));
    EXPECT_EQ(dc.State(), before);
}

INSTANTIATE_TEST_SUITE_P(Displacements, SwayOfTip, testing::ValuesIn(kSways),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SwayDiagram, LeavesTheStoredDrawPointsAlone) {
    CStructure structure = SwayFrame(0.004, 0.001, 0.0);
    CBeam& beam = structure.GetBeams().front();
    // Draw points as a damaged file might bring them: they must neither move nor be used.
    beam.GetDraw1() = CPoint{7, 8};
    beam.GetDraw2() = CPoint{9, 10};
    CRecordingDC dc;
    CRecordingMessageSink messages;
    DrawSwayDisplacements(dc, structure, messages);
    DrawSwayDisplacements(dc, structure, messages);
    EXPECT_EQ(beam.GetDraw1(), (CPoint{7, 8}));
    EXPECT_EQ(beam.GetDraw2(), (CPoint{9, 10}));
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->points, (std::vector<CPoint>{{100, 100}, {154, 99}}));
}

TEST(SwayDiagram, EveryFreeJointAtAPositionMovesEveryEndThere) {
    // Two free joints at the tip, as a file may hold them, and a second member from the tip.
    CStructure structure =
        Frame({{{100, 100}, {150, 100}, 5.0, -50, 0}, {{150, 100}, {200, 100}, 5.0, -50, 0}});
    CJoint first(2, CPoint{150, 100}, "N");
    first.SetDofOrdinal(1);
    CJoint second(3, CPoint{150, 100}, "N");
    second.SetDofOrdinal(2);
    structure.GetDofJoints() = {first, second};
    math::matrix& d = structure.GetDisplacements();
    d.SetSize(6, 1);
    d(0, 0) = 0.004;
    d(1, 0) = 0.001;
    d(3, 0) = 0.002;
    d(4, 0) = 0.003;
    CRecordingDC dc;
    CRecordingMessageSink messages;
    DrawSwayDisplacements(dc, structure, messages);
    EXPECT_TRUE(messages.Messages().empty());
    // 0.004 m scales by 1000: the tip moves 4 + 2 units right and 1 + 3 units up.
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<CPoint>{{100, 100}, {156, 96}}));
    EXPECT_EQ(lines[1]->points, (std::vector<CPoint>{{156, 96}, {200, 100}}));
}

TEST(SwayDiagram, SupportedJointsDoNotMove) {
    // A pinned tip has only a rotation: its chord is the member itself.
    CStructure structure = SwayFrame(0.5, 0.5, 0.01, "P");
    CRecordingDC dc;
    CRecordingMessageSink messages;
    DrawSwayDisplacements(dc, structure, messages);
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points, (std::vector<CPoint>{{100, 100}, {150, 100}}));
}

TEST(SwayDiagram, AnOrdinalOutsideTheDisplacementsIsReportedAndNothingIsDrawn) {
    struct Case {
        int ordinal;
    };
    // Ordinal 2 reads rows 3 and 4 of a 3-row vector; ordinal 0 would read row -3.
    for (const Case c : {Case{2}, Case{0}}) {
        CStructure structure = SwayFrame(0.1, 0.1, 0.0);
        structure.GetDofJoints().front().SetDofOrdinal(c.ordinal);
        CRecordingDC dc;
        CRecordingMessageSink messages;
        const DrawState before = dc.State();
        DrawSwayDisplacements(dc, structure, messages);
        EXPECT_EQ(messages.Messages(),
                  std::vector<std::string>{
                      "matrixT::operator(): Index out of range!Global Displacement matrix "
                      "exception!"});
        EXPECT_TRUE(dc.Ops().empty());
        EXPECT_EQ(dc.State(), before);
        EXPECT_EQ(structure.GetBeams().front().GetDraw2(), (CPoint{150, 100}));
    }
}

TEST(DrawSolvedBanner, WritesBothLinesAndRestoresTheFont) {
    CRecordingDC dc;
    DrawSolvedBanner(dc);
    const DrawOp* first = dc.FindText("Structural Stiffness Matrix Calculated");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points.front(), (CPoint{10, 40}));
    EXPECT_TRUE(first->state.font.IsDefault());
    const DrawOp* second = dc.FindText("Trabex version 2.5 solved problem in 0.256 seconds");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points.front(), (CPoint{500, 140}));
    EXPECT_EQ(second->state.font, CFont::Point(100, "Verdana"));
    EXPECT_EQ(second->state.textAlign, static_cast<unsigned>(TA_CENTER));
    EXPECT_EQ(second->state.textColor, RGB(221, 19, 74));
    EXPECT_TRUE(dc.State().font.IsDefault());
    EXPECT_EQ(dc.State().textColor, RGB(221, 19, 74));
}

} // namespace
