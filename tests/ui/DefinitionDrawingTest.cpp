#include "DefinitionFixture.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

const CPen kMajor{PS_SOLID, 1, RGB(20, 20, 255)};
const CPen kMid{PS_SOLID, 1, RGB(255, 20, 20)};
const CPen kMinor{PS_SOLID, 1, RGB(255, 128, 90)};

bool IsHorizontal(const DrawOp& op) {
    return op.points[0].y == op.points[1].y;
}

// Client area 1000 x 700: drawing area (40, 40)-(960, 660); nx = 92 and ny = 62, so the grid
// runs from x = 40 to 920 and from y = 660 up to 40. Major lines every 100 pixels, mid lines
// 50 past them, minor lines every 10.
TEST(DefinitionDrawing, GridOfA1000By700Window) {
    DefinitionFixture f;
    CRecordingDC dc;
    f.view.OnEraseBkgnd(dc);
    EXPECT_EQ(f.doc.DrawingOrigin(), (CPoint{40, 660}));

    std::vector<int> majorY, majorX;
    std::set<int> midY, midX, minorY;
    int horizontal = 0;
    int vertical = 0;
    for (const DrawOp* line : dc.OpsOfKind(DrawKind::Line)) {
        const DrawOp& op = *line;
        if (IsHorizontal(op)) {
            ++horizontal;
            EXPECT_EQ(op.points[0].x, 40);
            EXPECT_EQ(op.points[1].x, 920);
            if (op.state.pen == kMajor) {
                majorY.push_back(op.points[0].y);
            } else if (op.state.pen == kMid) {
                midY.insert(op.points[0].y);
            } else {
                EXPECT_EQ(op.state.pen, kMinor);
                minorY.insert(op.points[0].y);
            }
        } else {
            ++vertical;
            EXPECT_EQ(op.points[0].y, 660);
            EXPECT_EQ(op.points[1].y, 40);
            if (op.state.pen == kMajor) {
                majorX.push_back(op.points[0].x);
            } else if (op.state.pen == kMid) {
                midX.insert(op.points[0].x);
            }
        }
    }
    EXPECT_EQ(majorY, (std::vector<int>{660, 560, 460, 360, 260, 160, 60}));
    EXPECT_EQ(majorX, (std::vector<int>{40, 140, 240, 340, 440, 540, 640, 740, 840}));
    EXPECT_EQ(midY, (std::set<int>{610, 510, 410, 310, 210, 110}));
    EXPECT_EQ(midX, (std::set<int>{90, 190, 290, 390, 490, 590, 690, 790, 890}));
    EXPECT_EQ(minorY.count(650), 1u);
    EXPECT_EQ(minorY.count(40), 1u);
    EXPECT_EQ(minorY.count(30), 0u);
    // Horizontal: 7 majors, ten lines above each of the six lower ones, two above y = 60.
    EXPECT_EQ(horizontal, 7 + 6 * 10 + 2);
    // Vertical: 9 majors, eleven lines right of x = 40 ... 740, eight right of x = 840.
    EXPECT_EQ(vertical, 9 + 8 * 11 + 8);

    struct Label {
        const char* text;
        CPoint at;
    };
    for (const Label& l : {Label{"0", {30, 650}}, Label{"60", {30, 50}}, Label{"10", {140, 665}},
                           Label{"80", {840, 665}}, Label{"RealBeam Size is: 0 ", {120, 50}}}) {
        SCOPED_TRACE(l.text);
        std::vector<CPoint> at;
        for (const DrawOp& op : dc.Ops()) {
            if (op.kind == DrawKind::Text && op.text == l.text) {
                at.push_back(op.points[0]);
                EXPECT_EQ(op.state.textAlign, TA_CENTER | TA_TOP);
                EXPECT_EQ(op.state.textColor, RGB(0, 0, 230));
                EXPECT_EQ(op.state.bkMode, OPAQUE);
                EXPECT_EQ(op.state.bkColor, RGB(255, 255, 255));
                EXPECT_TRUE(op.state.font.IsDefault());
            }
        }
        EXPECT_NE(std::find(at.begin(), at.end(), l.at), at.end());
    }
    // Only the vertical lines reach 70 and 80 m.
    EXPECT_EQ(dc.FindText("70")->points[0], (CPoint{740, 665}));
    EXPECT_EQ(dc.FindText("90"), nullptr);
    EXPECT_EQ(dc.State().pen, CPen{});
    EXPECT_TRUE(dc.State().font.IsDefault());
}

TEST(DefinitionDrawing, TitlesAndCaptions) {
    DefinitionFixture f;
    f.host.SetClientRect(CRect{0, 0, 800, 600});
    CRecordingDC dc;
    f.view.OnEraseBkgnd(dc);
    const auto fills = dc.OpsOfKind(DrawKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->points, (std::vector<CPoint>{{0, 0}, {800, 600}}));
    EXPECT_EQ(fills[0]->fillColor, RGB(255, 255, 255));
    // Drawing area (40, 40)-(760, 560): titles centred on it, the upward caption at its middle.
    struct Title {
        const char* text;
        CPoint at;
        CFont font;
    };
    for (const Title& t : {Title{"Structural Steel Analysis & Design Frame-Works:",
                                 {400, 12},
                                 CFont::Point(90, "Verdana")},
                           Title{"Width in metres", {400, 574}, CFont::Point(90, "Verdana")},
                           Title{"Height in metres", {0, 300}, CFont::Sized(14, "Verdana", 900)}}) {
        const DrawOp* op = dc.FindText(t.text);
        ASSERT_NE(op, nullptr) << t.text;
        EXPECT_EQ(op->points[0], t.at) << t.text;
        EXPECT_EQ(op->state.font, t.font) << t.text;
        EXPECT_EQ(op->state.textAlign, TA_CENTER | TA_TOP);
        EXPECT_EQ(op->state.textColor, RGB(0, 0, 230));
    }
    EXPECT_EQ(f.doc.DrawingOrigin(), (CPoint{40, 560}));
}

// The number stands beside the middle of a column, below the middle of a level beam and a
// quarter of the way along an inclined one, 8 pixels off it.
TEST(DefinitionDrawing, BeamNumbers) {
    struct Case {
        const char* name;
        CPoint a, b;
        CPoint label;
    };
    const Case cases[] = {
        {"vertical", {300, 100}, {300, 400}, {308, 250}},
        {"vertical, drawn upward", {300, 400}, {300, 100}, {308, 250}},
        {"horizontal", {100, 500}, {400, 500}, {250, 508}},
        {"horizontal, drawn leftward", {400, 500}, {100, 500}, {250, 508}},
        {"inclined", {100, 500}, {300, 300}, {150, 442}},
        {"inclined, falling to the left", {300, 300}, {100, 500}, {250, 358}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefinitionFixture f;
        CRecordingDC dc;
        f.view.DrawBeam(c.a.x, c.a.y, c.b.x, c.b.y, 7, dc);
        const auto lines = dc.OpsOfKind(DrawKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points, (std::vector<CPoint>{c.a, c.b}));
        EXPECT_EQ(lines[0]->state.pen, (CPen{PS_SOLID, 3, RGB(128, 64, 64)}));
        const DrawOp* number = dc.FindText(" 7");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->points[0], c.label);
        EXPECT_EQ(number->state.bkMode, TRANSPARENT);
        EXPECT_EQ(dc.State().bkMode, TRANSPARENT);
        EXPECT_EQ(dc.State().pen, CPen{});
    }
}

// After verification: beams from the point list with their numbers, joint labels in light
// blue on a transparent background, and the list of lengths in black on white, 15 pixels apart
// from y = 100, centred 160 pixels left of the client's right edge.
TEST(DefinitionDrawing, VerifiedStructureTexts) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {300, 300}, {300, 300}, {300, 133}});
    f.view.OnPointsDone();
    const CRecordingDC dc = f.VerifyAndRepaint();
    EXPECT_TRUE(dc.OpsOfKind(DrawKind::Ellipse).empty());
    const DrawOp* count = dc.FindText("Number Of Joints = 3");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->points[0], (CPoint{635, 45}));
    EXPECT_EQ(count->state.textAlign, TA_CENTER | TA_TOP);
    EXPECT_EQ(count->state.textColor, RGB(0, 0, 230));

    const auto beams = OpsAfter(dc, DrawKind::Line, "Number Of Joints = 3");
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[1]->points, (std::vector<CPoint>{{300, 300}, {300, 133}}));
    EXPECT_EQ(dc.FindText(" 1")->points[0], (CPoint{200, 308}));
    EXPECT_EQ(dc.FindText(" 2")->points[0], (CPoint{308, 217}));
    EXPECT_EQ(dc.FindText(" 2")->state.textColor, RGB(0, 0, 230));

    const DrawOp* joint = dc.FindText("J3");
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->points[0], (CPoint{300, 133}));
    EXPECT_EQ(joint->state.textColor, RGB(0, 149, 250));
    EXPECT_EQ(joint->state.bkMode, TRANSPARENT);

    // 200 pixels and 167 pixels: 20.000 m and 16.700 m.
    const DrawOp* first = dc.FindText("Beam 1 is 20.000 metres");
    const DrawOp* second = dc.FindText("Beam 2 is 16.700 metres");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->points[0], (CPoint{840, 100}));
    EXPECT_EQ(second->points[0], (CPoint{840, 115}));
    EXPECT_EQ(second->state.textColor, RGB(0, 0, 0));
    EXPECT_EQ(second->state.bkColor, RGB(255, 255, 255));
    EXPECT_EQ(second->state.bkMode, OPAQUE);
    EXPECT_EQ(second->state.textAlign, TA_CENTER | TA_TOP);
    // The background, with the beam count, comes before the pass that made the beams.
    EXPECT_NE(dc.FindText("RealBeam Size is: 0 "), nullptr);
    EXPECT_NE(f.Repaint().FindText("RealBeam Size is: 2 "), nullptr);
}

// Before verification each joint is a red circle 10 pixels across, filled with the context's
// brush; the click marks were 12 across.
TEST(DefinitionDrawing, JointCirclesBeforeVerification) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {300, 300}, {300, 300}, {300, 133}});
    const CRecordingDC dc = f.Repaint();
    const auto circles = dc.OpsOfKind(DrawKind::Ellipse);
    ASSERT_EQ(circles.size(), 3u);
    for (const DrawOp* circle : circles) {
        EXPECT_EQ(circle->points[1].x - circle->points[0].x, 10);
        EXPECT_EQ(circle->points[1].y - circle->points[0].y, 10);
        EXPECT_EQ(circle->state.pen, (CPen{PS_SOLID, 3, RGB(255, 0, 0)}));
        EXPECT_EQ(circle->state.brush, CBrush{});
    }
    EXPECT_EQ(circles[2]->points, (std::vector<CPoint>{{295, 128}, {305, 138}}));
    const auto marks = f.host.Window().OpsOfKind(DrawKind::Ellipse);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0]->points[1].x - marks[0]->points[0].x, 12);
}

// A page is the screen picture on 1000 logical units across its smaller side.
TEST(DefinitionDrawing, PrintsTheScreenPictureOnA1000UnitPage) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {300, 300}});
    f.view.OnPointsDone();
    EditFlags(f.doc).m_bJointsVerified = true;
    CRecordingDC dc(true);
    CPrintInfo info;
    info.m_rectDraw = CRect{0, 0, 4800, 6600};
    f.view.OnPrint(dc, info);
    // 4800 device units across 1000 logical ones: 4.8 per unit.
    EXPECT_EQ(dc.DPtoLP(CRect{0, 0, 4800, 6600}), (CRect{0, 0, 1000, 1375}));
    ASSERT_NE(dc.FindText("Width in metres"), nullptr);
    EXPECT_EQ(dc.FindText("Width in metres")->points[0], (CPoint{500, 674}));
    EXPECT_NE(dc.FindText("Beam 1 is 20.000 metres"), nullptr);
    EXPECT_EQ(dc.OpsOfKind(DrawKind::FillRect).size(), 1u);
}

} // namespace
