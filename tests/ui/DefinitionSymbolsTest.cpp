#include "DefinitionFixture.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const CPen kLoadPen{PS_SOLID, 2, RGB(248, 1, 45)};
const CBrush kLoadFill = CBrush::Solid(RGB(0, 0, 255));

using Points = std::vector<CPoint>;

CPureLoads Uniform(double w, double from, double to) {
    CPureLoads set;
    set.m_dUniformLoad = w;
    set.m_dUniformFrom = from;
    set.m_dUniformTo = to;
    return set;
}

CPureLoads Point(double p, double at) {
    CPureLoads set;
    set.m_dPointLoad = p;
    set.m_dPointPos = at;
    return set;
}

// One beam between a and b with its length from the points and the given load sets.
void AddBeam(CTrabexDoc& doc, CPoint a, CPoint b, const std::vector<CPureLoads>& sets) {
    auto& beams = EditStructure(doc).GetBeams();
    CBeam& beam = beams.emplace_back(static_cast<int>(beams.size()) + 1, a, b);
    beam.ComputeLength();
    beam.GetLoads() = sets;
}

// The lines (from, to), rectangles and polygons (their corners) and texts (their reference
// point) of a drawing, in order.
struct Shape {
    DrawKind kind;
    Points points;
    std::string text;
    friend bool operator==(const Shape&, const Shape&) = default;
};

std::vector<Shape> Shapes(const CRecordingDC& dc) {
    std::vector<Shape> shapes;
    for (const DrawOp& op : dc.Ops()) {
        shapes.push_back(Shape{op.kind, op.points, op.text});
    }
    return shapes;
}

void PrintTo(const Shape& s, std::ostream* os) {
    *os << static_cast<int>(s.kind) << " " << s.text;
    for (const CPoint& p : s.points) {
        *os << " (" << p.x << ", " << p.y << ")";
    }
}

Shape Line(CPoint a, CPoint b) {
    return {DrawKind::Line, {a, b}, {}};
}
Shape Rect(CPoint a, CPoint b) {
    return {DrawKind::Rectangle, {a, b}, {}};
}
Shape Text(CPoint at, std::string text) {
    return {DrawKind::Text, {at}, std::move(text)};
}

// The member loads of one set on one beam, as drawn.
std::vector<Shape> MemberLoadShapes(CPoint a, CPoint b, const CPureLoads& set) {
    DefinitionFixture f;
    AddBeam(f.doc, a, b, {set});
    CRecordingDC dc;
    f.view.DrawMemberLoads(dc);
    for (const DrawOp& op : dc.Ops()) {
        EXPECT_EQ(op.state.pen, kLoadPen);
        EXPECT_EQ(op.state.brush, kLoadFill);
        if (op.kind == DrawKind::Text) {
            EXPECT_EQ(op.state.textColor, RGB(0, 0, 0));
            EXPECT_EQ(op.state.bkMode, TRANSPARENT);
        }
    }
    EXPECT_EQ(dc.State().pen, CPen{});
    EXPECT_EQ(dc.State().brush, CBrush{});
    return Shapes(dc);
}

// A 20 m horizontal beam from (100, 300) to (300, 300): 10 pixels to the metre from x = 100.
TEST(DefinitionSymbols, LoadsOnAHorizontalBeam) {
    const CPoint a{100, 300}, b{300, 300};
    EXPECT_EQ(MemberLoadShapes(a, b, Uniform(5, 2, 6)),
              (std::vector<Shape>{Rect({120, 290}, {160, 300}), Text({160, 290}, "5.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Uniform(-5, 2, 6)),
              (std::vector<Shape>{Rect({120, 300}, {160, 310}), Text({160, 310}, "-5.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Point(10, 3)),
              (std::vector<Shape>{Line({130, 270}, {130, 300}), Line({124, 294}, {130, 300}),
                                  Line({130, 300}, {136, 294}), Text({130, 270}, "10.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Point(-10, 3)),
              (std::vector<Shape>{Line({130, 330}, {130, 300}), Line({124, 306}, {130, 300}),
                                  Line({130, 300}, {136, 306}), Text({130, 330}, "-10.00")}));
    // Measured from end 1 whichever way the beam runs.
    EXPECT_EQ(MemberLoadShapes(b, a, Point(10, 3))[0], Line({270, 270}, {270, 300}));
    // A zero load draws nothing; the uniform bar comes before the arrow.
    CPureLoads both = Uniform(5, 2, 6);
    both.m_dPointLoad = 10;
    both.m_dPointPos = 3;
    const std::vector<Shape> shapes = MemberLoadShapes(a, b, both);
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(shapes[0].kind, DrawKind::Rectangle);
    EXPECT_TRUE(MemberLoadShapes(a, b, CPureLoads{}).empty());
}

// A 30 m column from (200, 100) down to (200, 400): a positive load comes from the left.
TEST(DefinitionSymbols, LoadsOnAVerticalBeam) {
    const CPoint a{200, 100}, b{200, 400};
    EXPECT_EQ(MemberLoadShapes(a, b, Point(4, 10)),
              (std::vector<Shape>{Line({170, 200}, {200, 200}), Line({194, 194}, {200, 200}),
                                  Line({200, 200}, {194, 206}), Text({170, 200}, "4.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Point(-4, 10)),
              (std::vector<Shape>{Line({230, 200}, {200, 200}), Line({206, 194}, {200, 200}),
                                  Line({200, 200}, {206, 206}), Text({230, 200}, "-4.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Uniform(2, 5, 15)),
              (std::vector<Shape>{Rect({190, 150}, {200, 250}), Text({190, 250}, "2.00")}));
    EXPECT_EQ(MemberLoadShapes(a, b, Uniform(-2, 5, 15)),
              (std::vector<Shape>{Rect({200, 150}, {210, 250}), Text({210, 250}, "-2.00")}));
}

// A 50 m member rising from (100, 400) to (400, 0): cos 0.6, sin 0.8, 6 and 8 pixels per metre
// across and up. A global load of 3 kN/m over 10 to 20 m sits on the part's higher end
// (x 160 to 220, top at y 240); a global point load of 7 at 25 m stands over (250, 200).
TEST(DefinitionSymbols, GlobalLoadsOnAnInclinedBeam) {
    const CPoint a{100, 400}, b{400, 0};
    CPureLoads set;
    set.m_dGlobalUniformLoad = 3;
    set.m_dGlobalUniformFrom = 10;
    set.m_dGlobalUniformTo = 20;
    set.m_dGlobalPointLoad = 7;
    set.m_dGlobalPointPos = 25;
    EXPECT_EQ(MemberLoadShapes(a, b, set),
              (std::vector<Shape>{Rect({160, 230}, {220, 240}), Text({160, 230}, "3.00"),
                                  Line({250, 170}, {250, 200}), Line({244, 194}, {250, 200}),
                                  Line({250, 200}, {256, 194}), Text({250, 170}, "7.00")}));
    // Negative: the bar hangs below the part's lower end, (160, 320) to (220, 330).
    set.m_dGlobalUniformLoad = -3;
    set.m_dGlobalPointLoad = 0;
    EXPECT_EQ(MemberLoadShapes(a, b, set),
              (std::vector<Shape>{Rect({160, 320}, {220, 330}), Text({220, 330}, "-3.00")}));
}

// The same member with local loads, at right angles to it on its upper side: u = (0.6, -0.8)
// along it, n = (-0.8, -0.6). 10 kN at 5 m: tip (130, 360), tail (106, 342), head strokes from
// (128.8, 351.6) and to (121.6, 361.2). 2 kN/m from 5 to 10 m: the band (130, 360), (160, 320),
// (152, 314), (122, 354), label at (137, 334).
TEST(DefinitionSymbols, LocalLoadsOnAnInclinedBeam) {
    const CPoint a{100, 400}, b{400, 0};
    CPureLoads set = Point(10, 5);
    set.m_dUniformLoad = 2;
    set.m_dUniformFrom = 5;
    set.m_dUniformTo = 10;
    set.m_dGlobalPointLoad = 1;
    set.m_dGlobalPointPos = 0;
    const std::vector<Shape> shapes = MemberLoadShapes(a, b, set);
    ASSERT_EQ(shapes.size(), 4u + 4u + 2u);
    // Global loads first, then the local point load, then the local uniform load.
    EXPECT_EQ(shapes[3], Text({100, 370}, "1.00"));
    EXPECT_EQ(std::vector<Shape>(shapes.begin() + 4, shapes.end()),
              (std::vector<Shape>{
                  Line({130, 360}, {106, 342}), Line({128, 351}, {130, 360}),
                  Line({130, 360}, {121, 361}), Text({106, 342}, "10.00"),
                  Shape{DrawKind::Polygon, {{130, 360}, {160, 320}, {152, 314}, {122, 354}}, {}},
                  Text({137, 334}, "2.00")}));
    // A negative value puts the symbols on the lower side.
    const std::vector<Shape> below = MemberLoadShapes(a, b, Point(-10, 5));
    EXPECT_EQ(below[0], Line({130, 360}, {154, 378}));
}

// A steep member whose upper end is on the right, (112, 100) to (100, 116): 2 m, cos 0.6,
// sin 0.8. The arrow of 10 kN at 1 m stands on its middle, (106, 108), on its upper side.
TEST(DefinitionSymbols, LocalLoadsFollowAMemberLeaningLeft) {
    const std::vector<Shape> shapes = MemberLoadShapes({112, 100}, {100, 116}, Point(10, 1));
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0], Line({106, 108}, {82, 90}));
    EXPECT_EQ(shapes[3], Text({82, 90}, "10.00"));
}

// A length typed as 0 m, or a position far beyond the member, makes no coordinate undefined:
// what cannot be placed is held at the edge of a range every drawing backend takes.
TEST(DefinitionSymbols, ImpossiblePositionsStayDrawable) {
    DefinitionFixture f;
    CPureLoads set;
    set.m_dGlobalUniformLoad = 3;
    set.m_dGlobalUniformFrom = 0;
    set.m_dGlobalUniformTo = 2;
    set.m_dGlobalPointLoad = 7;
    set.m_dGlobalPointPos = 0;
    set.m_dPointLoad = 1;
    set.m_dPointPos = 1e300;
    AddBeam(f.doc, {100, 400}, {400, 0}, {set});
    EditStructure(f.doc).GetBeams()[0].SetLength(0);
    CRecordingDC dc;
    f.view.DrawMemberLoads(dc);
    ASSERT_EQ(dc.Ops().size(), 2u + 4u + 4u);
    for (const DrawOp& op : dc.Ops()) {
        for (const CPoint& p : op.points) {
            EXPECT_LE(std::abs(p.x), 10000000);
            EXPECT_LE(std::abs(p.y), 10000000);
        }
    }
    // The bar's corners: 0 m of 0 m is no number and is held at 0; 2 m of 0 m lies infinitely
    // far right of and above end 1.
    EXPECT_EQ(dc.Ops()[0].points, (Points{{0, -10000000}, {10000000, -10000000}}));
}

// A fixed end is a grey square, a pinned end a grey disc, both 12 pixels across; "p" and "f"
// count as "P" and "F".
TEST(DefinitionSymbols, Supports) {
    struct Case {
        const char* end1;
        const char* end2;
        std::vector<Shape> shapes;
    };
    const Case cases[] = {
        {"F", "F", {Rect({94, 294}, {106, 306}), Rect({294, 294}, {306, 306})}},
        {"p", "N", {Shape{DrawKind::Ellipse, {{94, 294}, {106, 306}}, {}}}},
        {"N", "f", {Rect({294, 294}, {306, 306})}},
        {"x", "n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end1) + c.end2);
        DefinitionFixture f;
        AddBeam(f.doc, {100, 300}, {300, 300}, {});
        EditStructure(f.doc).GetBeams()[0].SetEnd1Cond(c.end1);
        EditStructure(f.doc).GetBeams()[0].SetEnd2Cond(c.end2);
        CRecordingDC dc;
        f.view.DrawSupports(dc);
        EXPECT_EQ(Shapes(dc), c.shapes);
        for (const DrawOp& op : dc.Ops()) {
            EXPECT_EQ(op.state.pen, (CPen{PS_SOLID, 1, RGB(192, 36, 36)}));
            EXPECT_EQ(op.state.brush, CBrush::Solid(RGB(192, 192, 192)));
        }
        EXPECT_EQ(dc.State().pen, CPen{});
        EXPECT_EQ(dc.State().brush, CBrush{});
        EXPECT_EQ(dc.State().bkMode, TRANSPARENT);
        EXPECT_EQ(dc.State().textAlign, TA_RIGHT | TA_BASELINE);
    }
}

// Arrows point at the joint (200, 200) in the direction of the load; labels end at the given
// points, on their baseline.
TEST(DefinitionSymbols, JointLoadsAndCouples) {
    struct Case {
        const char* name;
        double horizontal, vertical, couple;
        std::vector<Shape> shapes;
    };
    const Shape circle{DrawKind::Ellipse, {{190, 190}, {210, 210}}, {}};
    const Case cases[] = {
        {"vertical 20",
         0,
         20,
         0,
         {Line({200, 180}, {200, 200}), Line({200, 200}, {205, 195}), Line({200, 200}, {195, 195}),
          Text({200, 180}, "20.00")}},
        {"vertical -20",
         0,
         -20,
         0,
         {Line({200, 220}, {200, 200}), Line({200, 200}, {205, 205}), Line({200, 200}, {195, 205}),
          Text({200, 230}, "-20.00")}},
        {"horizontal -3",
         -3,
         0,
         0,
         {Line({220, 200}, {200, 200}), Line({200, 200}, {205, 195}), Line({200, 200}, {205, 205}),
          Text({240, 200}, "-3.00")}},
        {"horizontal 3",
         3,
         0,
         0,
         {Line({180, 200}, {200, 200}), Line({200, 200}, {195, 195}), Line({200, 200}, {195, 205}),
          Text({180, 210}, "3.00")}},
        {"couple 5",
         0,
         0,
         5,
         {circle, Line({205, 185}, {200, 190}), Line({200, 190}, {205, 195}),
          Text({185, 200}, "5.00")}},
        {"couple -5",
         0,
         0,
         -5,
         {circle, Line({195, 185}, {200, 190}), Line({200, 190}, {195, 195}),
          Text({185, 200}, "-5.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefinitionFixture f;
        CJoint& joint = EditStructure(f.doc).GetJoints().emplace_back(1, CPoint{200, 200}, "N");
        joint.SetHorizLoad(c.horizontal);
        joint.SetVertLoad(c.vertical);
        joint.SetCouple(c.couple);
        CRecordingDC dc;
        f.view.DrawSupports(dc);
        EXPECT_EQ(Shapes(dc), c.shapes);
        const CPen pen{PS_SOLID, 2, c.couple != 0 ? RGB(0, 153, 255) : RGB(231, 24, 40)};
        for (const DrawOp& op : dc.Ops()) {
            EXPECT_EQ(op.state.pen, pen);
            EXPECT_TRUE(op.state.brush.hollow);
            EXPECT_EQ(op.state.textAlign, TA_RIGHT | TA_BASELINE);
            EXPECT_EQ(op.state.bkMode, TRANSPARENT);
        }
    }
}

// Member loads appear once the loads are complete; supports and joint loads on every repaint,
// their labels black after the verified structure's length list.
TEST(DefinitionSymbols, MemberLoadsOnlyAfterLoadsComplete) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {300, 300}});
    f.view.OnPointsDone();
    f.VerifyAndRepaint();
    auto& beam = EditStructure(f.doc).GetBeams()[0];
    beam.GetLoads().push_back(Point(10, 3));
    beam.GetLoads().push_back(Uniform(5, 2, 6));
    beam.SetEnd1Cond("F");
    EditStructure(f.doc).GetJoints()[1].SetVertLoad(20);

    CRecordingDC before = f.Repaint();
    EXPECT_EQ(before.FindText("10.00"), nullptr);
    EXPECT_EQ(before.OpsOfKind(DrawKind::Rectangle).size(), 1u);
    ASSERT_NE(before.FindText("20.00"), nullptr);
    EXPECT_EQ(before.FindText("20.00")->state.textColor, RGB(0, 0, 0));

    f.view.OnLoadsComplete();
    CRecordingDC after = f.Repaint();
    ASSERT_NE(after.FindText("10.00"), nullptr);
    EXPECT_EQ(after.FindText("10.00")->state.textAlign, TA_CENTER | TA_TOP);
    EXPECT_NE(after.FindText("5.00"), nullptr);
    EXPECT_EQ(after.OpsOfKind(DrawKind::Rectangle).size(), 2u);
}

} // namespace
