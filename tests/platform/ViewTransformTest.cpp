#include "platform/ViewTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The window pixel whose centre lies on the centre of a problem pixel, as a user pointing at
// that spot of the frame would hit it.
CPoint PixelOver(const CViewTransform& t, CPoint problem) {
    return CPoint{static_cast<int>(std::floor((problem.x + 0.5) * t.Zoom() + t.OffsetX())),
                  static_cast<int>(std::floor((problem.y + 0.5) * t.Zoom() + t.OffsetY()))};
}

CViewTransform Zoomed(double zoom, double x, double y) {
    CViewTransform t;
    t.ZoomAbout(zoom, 0, 0);
    t.SetOffset(x, y);
    return t;
}

TEST(ViewTransform, ZoomOneWithoutOffsetChangesNoPosition) {
    const CViewTransform t;
    EXPECT_TRUE(t.IsIdentity());
    for (const CPoint p : {CPoint{0, 0}, CPoint{40, 660}, CPoint{-7, 12345}, CPoint{959, 1}}) {
        EXPECT_EQ(t.ToWindow(p), p);
        EXPECT_EQ(t.ToProblem(p), p);
    }
}

// Pointing at the same spot of the frame gives the same stored point at any zoom and offset
// (zoom 1 and more, where a problem pixel is at least a window pixel wide), and drawing then
// clicking that point lands on the pixel the point is drawn at.
TEST(ViewTransform, AClickStoresThePointItLandsOnAtAnyZoom) {
    std::mt19937 random(25);
    std::uniform_int_distribution<int> coordinate(-2000, 4000);
    std::uniform_real_distribution<double> zoom(1.0, CViewTransform::kMaxZoom);
    std::uniform_real_distribution<double> offset(-5000, 5000);
    for (int n = 0; n < 2000; ++n) {
        const CViewTransform t = Zoomed(zoom(random), offset(random), offset(random));
        const CPoint p{coordinate(random), coordinate(random)};
        ASSERT_EQ(t.ToProblem(PixelOver(t, p)), p) << t.ToText();
    }
    const CViewTransform whole = Zoomed(3, -120, 40);
    EXPECT_EQ(whole.ToWindow(CPoint{100, 420}), (CPoint{180, 1300}));
    // The three window pixels a problem pixel covers at zoom 3 all belong to it.
    for (int dx : {0, 1, 2}) {
        EXPECT_EQ(whole.ToProblem(CPoint{180 + dx, 1302}), (CPoint{100, 420}));
    }
    EXPECT_EQ(whole.ToProblem(CPoint{183, 1302}), (CPoint{101, 420}));
}

struct ZoomCase {
    const char* name;
    double start;
    double factor;
    double expected;
};

TEST(ViewTransform, ZoomKeepsThePointUnderTheMouseWithinTheLimits) {
    const ZoomCase cases[] = {
        {"in", 1, 1.25, 1.25},
        {"out", 2, 0.8, 1.6},
        {"past the largest", 30, 2, CViewTransform::kMaxZoom},
        {"past the smallest", 0.3, 0.5, CViewTransform::kMinZoom},
        {"a nonsense factor changes nothing", 2, -1, 2},
        {"nor does an endless one", 2, INFINITY, 2},
    };
    for (const ZoomCase& c : cases) {
        CViewTransform t = Zoomed(c.start, 30, -50);
        const double mouseX = 317;
        const double mouseY = 211;
        const double problemX = (mouseX - t.OffsetX()) / t.Zoom();
        const double problemY = (mouseY - t.OffsetY()) / t.Zoom();
        t.ZoomAbout(c.factor, mouseX, mouseY);
        EXPECT_DOUBLE_EQ(t.Zoom(), c.expected) << c.name;
        EXPECT_NEAR(problemX * t.Zoom() + t.OffsetX(), mouseX, 1e-9) << c.name;
        EXPECT_NEAR(problemY * t.Zoom() + t.OffsetY(), mouseY, 1e-9) << c.name;
    }
}

struct FitCase {
    const char* name;
    CRect extent;
    CSize window;
    double zoom;
};

TEST(ViewTransform, FitFramesTheExtentWithItsMarginAndCentresIt) {
    const FitCase cases[] = {
        // The portal frame, 12 m by 5 m, in a window 1000 x 600: the width decides.
        {"wide", CRect{100, 370, 220, 420}, CSize{1000, 600}, (1000 - 80) / 120.0},
        {"tall", CRect{100, 100, 120, 400}, CSize{1000, 600}, (600 - 80) / 300.0},
        {"a lone point zooms in as far as allowed", CRect{50, 50, 50, 50}, CSize{800, 600},
         CViewTransform::kMaxZoom},
        {"a level line takes its width", CRect{0, 200, 400, 200}, CSize{800, 600},
         (800 - 80) / 400.0},
        {"a huge frame zooms out only so far", CRect{0, 0, 100000, 100000}, CSize{800, 600},
         CViewTransform::kMinZoom},
    };
    for (const FitCase& c : cases) {
        CViewTransform t;
        t.Fit(c.extent, c.window, 40);
        EXPECT_DOUBLE_EQ(t.Zoom(), c.zoom) << c.name;
        const double centreX = (c.extent.left + c.extent.right) / 2.0;
        const double centreY = (c.extent.top + c.extent.bottom) / 2.0;
        EXPECT_NEAR(centreX * t.Zoom() + t.OffsetX(), c.window.cx / 2.0, 1e-9) << c.name;
        EXPECT_NEAR(centreY * t.Zoom() + t.OffsetY(), c.window.cy / 2.0, 1e-9) << c.name;
    }
    CViewTransform untouched = Zoomed(2, 5, 6);
    untouched.Fit(CRect{0, 0, 10, 10}, CSize{60, 600}, 40);
    EXPECT_EQ(untouched, Zoomed(2, 5, 6)) << "no room inside the margins";
}

TEST(ViewTransform, TextForTheSettingsStoreReadsBackOrNotAtAll) {
    const CViewTransform t = Zoomed(2.5, -137.25, 61);
    EXPECT_EQ(t.ToText(), "2.5 -137.25 61");
    EXPECT_EQ(CViewTransform::FromText(t.ToText()), t);
    EXPECT_EQ(CViewTransform::FromText("  1.25   0 -3 "), Zoomed(1.25, 0, -3));
    for (const char* bad : {"", "2.5", "2.5 1", "2.5 1 2 3", "2,5 1 2", "0 0 0", "100 0 0",
                            "nan 0 0", "2 inf 0", "2 0 1e300", "two 0 0"}) {
        EXPECT_FALSE(CViewTransform::FromText(bad).has_value()) << bad;
    }
}

} // namespace
