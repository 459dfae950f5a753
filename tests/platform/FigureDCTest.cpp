#include "platform/FigureDC.h"
#include "testsupport/RecordingDC.h"

#include <gtest/gtest.h>

#include <vector>

// A figure drawn into a box of a page: positions scaled and centred, strokes and sized text at
// the page's own weight, extents told in the figure's units.

namespace {

// Keeps the positions between units that reach it, which a plain recording cuts.
class CExactRecordingDC : public CRecordingDC {
public:
    using CRecordingDC::CRecordingDC;
    void PolygonF(const std::vector<CPointF>& points) override { polygons.push_back(points); }
    std::vector<std::vector<CPointF>> polygons;
};

} // namespace

TEST(FigureDC, MapsTheWindowIntoTheBoxCentredAtOneScale) {
    CRecordingDC page(true, 600);
    // 200 x 100 units into a 1000 x 1000 box: 5 units a unit, centred vertically.
    CFigureDC figure(page, CRect{100, 50, 300, 150}, CRect{0, 2000, 1000, 3000}, 4.8, 50);
    EXPECT_DOUBLE_EQ(figure.Scale(), 5.0);
    EXPECT_EQ(figure.ToTarget(CPoint{100, 50}), (CPoint{0, 2250}));
    EXPECT_EQ(figure.ToTarget(CPoint{300, 150}), (CPoint{1000, 2750}));
    EXPECT_EQ(figure.ToFigure(CPoint{500, 2500}), (CPoint{200, 100}));
    EXPECT_EQ(figure.VisibleWindow(), (CRect{100, 0, 300, 200}));
    figure.MoveTo(100, 50);
    figure.LineTo(300, 150);
    ASSERT_EQ(page.Ops().size(), 1u);
    EXPECT_EQ(page.Ops()[0].points, (std::vector<CPoint>{{0, 2250}, {1000, 2750}}));
}

TEST(FigureDC, ASmallFigureIsDrawnNoLargerThanItsLargestScale) {
    CRecordingDC page(true, 600);
    CFigureDC figure(page, CRect{0, 0, 10, 10}, CRect{0, 0, 1000, 1000}, 4.8, 20);
    EXPECT_DOUBLE_EQ(figure.Scale(), 20.0);
    EXPECT_EQ(figure.ToTarget(CPoint{0, 0}), (CPoint{400, 400}));
}

TEST(FigureDC, StrokesAndSizedTextKeepThePagesWeightAndExtentsAreInFigureUnits) {
    CRecordingDC page(true, 600);
    CFigureDC figure(page, CRect{0, 0, 100, 100}, CRect{0, 0, 1000, 1000}, 4.8, 50);
    const CPen previous = figure.SelectObject(CPen{PS_SOLID, 3, RGB(1, 2, 3)});
    EXPECT_EQ(page.State().pen.width, 14); // 3 x 4.8, not 3 x 10
    figure.SelectObject(CPen{PS_SOLID, 1, 0});
    EXPECT_EQ(page.State().pen.width, 1); // the thinnest line stays the thinnest
    figure.SelectObject(previous);
    figure.SelectObject(CFont::Sized(-10, "Verdana"));
    EXPECT_EQ(page.State().font.height, -48);
    figure.SelectObject(CFont::Point(90, "Verdana"));
    EXPECT_EQ(page.State().font.pointSize10, 90);
    // The recording gives 8 units a character: 32 page units are 3.2 figure units, rounded up.
    EXPECT_EQ(figure.GetTextExtent("abcd").cx, 4);
}

TEST(FigureDC, PositionsBetweenUnitsReachThePageUncut) {
    CExactRecordingDC page(true, 600);
    CFigureDC figure(page, CRect{0, 0, 100, 100}, CRect{0, 0, 1000, 1000}, 4.8, 50);
    figure.PolygonF({{0.25, 0.5}, {10.25, 0.5}, {10.25, 7.75}});
    ASSERT_EQ(page.polygons.size(), 1u);
    EXPECT_DOUBLE_EQ(page.polygons[0][0].x, 2.5);
    EXPECT_DOUBLE_EQ(page.polygons[0][2].y, 77.5);
}
