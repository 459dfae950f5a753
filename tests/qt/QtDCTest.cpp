/*
 * Draws through CQtDC onto a white 400×300 image and checks the pixels. BoundsOf finds the box of
 * the pixels that pass a colour test, and Canvas wraps a QPainter in a CQtDC for one drawing pass.
 * Each test compares that box, or single pixels, with positions worked out from the text extent,
 * the font's ascent or the mapping. Tolerances of one or two pixels absorb rounding and
 * anti-aliased edges.
 */
#include "qt/QtDC.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The smallest rectangle holding every pixel that satisfies the test (right/bottom inclusive).
QRect BoundsOf(const QImage& image, const std::function<bool(QColor)>& test) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y))) {
                // A null QRect united with another rect gives that rect, so the first hit starts
                // the box. If no pixel passes, the box stays null and isEmpty() is true, which the
                // transparent-mode test relies on.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

bool NotWhite(QColor c) {
    return c != QColor(Qt::white);
}

bool Reddish(QColor c) {
    // Pure red passes, while red blended with white, such as (255, 128, 128), fails on green and
    // blue.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool Blueish(QColor c) {
    return c.blue() > 150 && c.red() < 120 && c.green() < 120;
}

struct Canvas {
    QImage image{400, 300, QImage::Format_RGB32};
    // QImage leaves its pixels uninitialised, so the fill is needed for NotWhite to see only what
    // was drawn.
    Canvas() { image.fill(Qt::white); }
    template <class Draw> void Paint(Draw draw) {
        QPainter painter(&image);
        CQtDC dc(painter);
        draw(dc);
    }
};

struct AlignCase {
    const char* name;
    unsigned align;
    // Where the cell of text drawn at (200, 150) must lie, given its extent (w, h).
    std::function<QRect(int w, int h)> expected;
};

// Opaque red background: the cell is exactly the red-and-black area.
TEST(QtDC, TextCellFollowsTheAlignment) {
    // The ascent is read on a 1×1 probe with the same default font and rounded to the nearest
    // pixel: 14.8 becomes 15.3 and truncates to 15. The baseline case then expects the cell's top
    // at 150 - 15 = 135.
    const int ascent = static_cast<int>(QFontMetricsF([] {
                                            QImage probe(1, 1, QImage::Format_RGB32);
                                            QPainter painter(&probe);
                                            return CQtDC(painter).Resolve(CFont{});
                                        }())
                                            .ascent() +
                                        0.5);
    // With an extent of w = 40, centre_top expects the left edge at 180. An odd w loses half a
    // pixel to integer division, which the tolerance of 1 covers.
    const AlignCase cases[] = {
        {"left_top", TA_LEFT | TA_TOP, [](int w, int h) { return QRect(200, 150, w, h); }},
        {"centre_top", TA_CENTER | TA_TOP,
         [](int w, int h) { return QRect(200 - w / 2, 150, w, h); }},
        {"right_top", TA_RIGHT | TA_TOP, [](int w, int h) { return QRect(200 - w, 150, w, h); }},
        {"left_bottom", TA_LEFT | TA_BOTTOM,
         [](int w, int h) { return QRect(200, 150 - h, w, h); }},
        {"left_baseline", TA_LEFT | TA_BASELINE,
         [ascent](int w, int h) { return QRect(200, 150 - ascent, w, h); }},
    };
    for (const AlignCase& c : cases) {
        Canvas canvas;
        CSize extent;
        canvas.Paint([&](CDC& dc) {
            // The red background fills the whole cell, not only the glyphs, so the non-white box
            // is the cell.
            dc.SetBkColor(RGB(255, 0, 0));
            dc.SetTextAlign(c.align);
            extent = dc.GetTextExtent("Hxg");
            dc.TextOut(200, 150, "Hxg");
        });
        const QRect expected = c.expected(extent.cx, extent.cy);
        const QRect cell = BoundsOf(canvas.image, NotWhite);
        EXPECT_NEAR(cell.left(), expected.left(), 1) << c.name;
        EXPECT_NEAR(cell.top(), expected.top(), 1) << c.name;
        // QRect's right() is left + width - 1, so a cell 40 wide starting at 200 ends at 239 on
        // both sides of the comparison.
        EXPECT_NEAR(cell.right(), expected.right(), 1) << c.name;
        EXPECT_NEAR(cell.bottom(), expected.bottom(), 1) << c.name;
        // The top-left corner of the cell is background, not glyph, so it must be red.
        EXPECT_TRUE(Reddish(canvas.image.pixelColor(cell.topLeft()))) << c.name;
    }
}

TEST(QtDC, DefaultFontIsDejaVuSansSixteenPixelsOnScreen) {
    Canvas canvas;
    canvas.Paint([](CDC& dc) {
        // The cast holds because Canvas::Paint always passes a CQtDC.
        const QFont font = static_cast<CQtDC&>(dc).Resolve(CFont{});
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_GT(dc.GetTextExtent("H").cy, 16);
        EXPECT_LT(dc.GetTextExtent("H").cy, 22);
    });
}

TEST(QtDC, VerdanaResolvesToAnInstalledFace) {
    Canvas canvas;
    canvas.Paint([](CDC& dc) {
        const QFont font = static_cast<CQtDC&>(dc).Resolve(CFont::Point(90, "Verdana"));
        // When Verdana is not installed, the expected face is the fallback.
        const QString expected = QFontDatabase::hasFamily("Verdana") ? "Verdana" : "DejaVu Sans";
        EXPECT_EQ(QFontInfo(font).family(), expected);
        EXPECT_EQ(font.pixelSize(), 12); // 9 points at 96 dots per inch
    });
}

// Colour, alignment and mode are set once and hold for later texts; transparent mode
// leaves the cell unpainted.
TEST(QtDC, TextStatePersistsUntilChanged) {
    Canvas canvas;
    canvas.Paint([](CDC& dc) {
        dc.SetTextColor(RGB(0, 0, 255));
        dc.SetBkColor(RGB(255, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(100, 20, "HHH");
        dc.TextOut(300, 200, "HHH");
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 255));
        EXPECT_EQ(dc.GetTextAlign(), TA_RIGHT | TA_TOP);
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    });
    // The copy is the lower-right quarter (x 200–399, y 150–299), which holds only the second
    // text. Its box is in the copy's own coordinates, so 200 is added back.
    const QRect second = BoundsOf(canvas.image.copy(200, 150, 200, 150), NotWhite);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NEAR(200 + second.right(), 299, 2); // right-aligned on x = 300
    // No red anywhere shows the transparent mode held for both texts.
    EXPECT_TRUE(BoundsOf(canvas.image, Reddish).isEmpty());
    EXPECT_FALSE(BoundsOf(canvas.image.copy(200, 150, 200, 150), Blueish).isEmpty());
    // The first text, right-aligned on x = 100, lies in the upper-left quarter. Blue there and in
    // the lower-right quarter shows the colour held for both.
    EXPECT_FALSE(BoundsOf(canvas.image.copy(0, 0, 200, 150), Blueish).isEmpty());
}

TEST(QtDC, UpwardTextRisesFromItsPoint) {
    Canvas canvas;
    CSize extent;
    canvas.Paint([&](CDC& dc) {
        dc.SetBkColor(RGB(255, 0, 0));
        CSelectObject<CFont> font(dc, CFont::Sized(14, "Verdana", 900));
        extent = dc.GetTextExtent("Height in metres");
        dc.TextOut(100, 250, "Height in metres");
    });
    const QRect cell = BoundsOf(canvas.image, NotWhite);
    EXPECT_NEAR(cell.left(), 100, 1);
    // The text rises from (100, 250): its cell starts at x = 100 and ends on row 249, just above
    // the point.
    EXPECT_NEAR(cell.bottom(), 249, 1);
    // Turned upward, the cell's height on the image is the text's length, extent.cx, and its width
    // is the text's height.
    EXPECT_NEAR(cell.height(), extent.cx, 2);
    EXPECT_NEAR(cell.width(), extent.cy, 2);
    EXPECT_NEAR(extent.cy, 14, 1); // a positive height is the whole cell
}

TEST(QtDC, IsotropicMappingKeepsTheAspectAnchoredTopLeft) {
    Canvas canvas;
    CSize unmapped;
    CSize mapped;
    canvas.Paint([&](CDC& dc) {
        unmapped = dc.GetTextExtent("HHHH");
        dc.SetIsotropicMapping(CSize{1000, 1000}, CSize{400, 300});
        // 1000×1000 units onto 400×300 pixels takes the smaller scale, 300/1000 = 0.3 pixels per
        // unit. The 400-pixel width then spans 400 / 0.3 ≈ 1333 units, anchored at (0, 0).
        EXPECT_EQ(dc.DPtoLP(CRect{0, 0, 400, 300}), (CRect{0, 0, 1333, 1000}));
        mapped = dc.GetTextExtent("HHHH");
        dc.FillSolidRect(CRect{0, 0, 1000, 1000}, RGB(0, 200, 0));
    });
    // 0.3 device pixels per unit: 1000 units fill 300 pixels both ways.
    EXPECT_EQ(canvas.image.pixelColor(299, 299), QColor(0, 200, 0));
    EXPECT_EQ(canvas.image.pixelColor(0, 0), QColor(0, 200, 0));
    // Column 301 lies past the 300 pixels that 1000 units cover.
    EXPECT_EQ(canvas.image.pixelColor(301, 10), QColor(Qt::white));
    // A point-size font keeps its size on the device, so it spans more logical units.
    EXPECT_NEAR(mapped.cy * 0.3, unmapped.cy, unmapped.cy * 0.1);
}

TEST(QtDC, ShapesCoverTheirBoxWithoutTheRightAndBottomEdges) {
    Canvas canvas;
    canvas.Paint([](CDC& dc) {
        CSelectObject<CBrush> brush(dc, CBrush::Solid(RGB(192, 192, 192)));
        CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 1, RGB(0, 0, 0)});
        // The box covers pixels 10 to 19: black outline on 10 and 19, grey fill at 15, and 20 left
        // white.
        dc.Rectangle(10, 10, 20, 20);
        dc.MoveTo(50, 50);
        dc.LineTo(90, 50);
        CSelectObject<CBrush> red(dc, CBrush::Solid(RGB(255, 0, 0)));
        // (135, 135) lies beyond the slanted side, where x + y = 240, so it stays white.
        dc.Polygon({CPoint{100, 100}, CPoint{140, 100}, CPoint{100, 140}});
        CSelectObject<CBrush> hollow(dc, CBrush::Hollow());
        // The hollow brush leaves the inside white. The pen draws the leftmost point of the
        // outline at (200, 120), the middle of rows 100 to 140.
        dc.Ellipse(200, 100, 240, 140);
    });
    EXPECT_EQ(canvas.image.pixelColor(105, 105), QColor(255, 0, 0));
    EXPECT_EQ(canvas.image.pixelColor(135, 135), QColor(Qt::white));
    EXPECT_EQ(canvas.image.pixelColor(220, 120), QColor(Qt::white)); // hollow inside
    EXPECT_EQ(canvas.image.pixelColor(200, 120), QColor(Qt::black));
    EXPECT_EQ(canvas.image.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(canvas.image.pixelColor(19, 19), QColor(Qt::black));
    EXPECT_EQ(canvas.image.pixelColor(15, 15), QColor(192, 192, 192));
    EXPECT_EQ(canvas.image.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(canvas.image.pixelColor(70, 50), QColor(Qt::black));
}

} // namespace

// Positions worked out between units land where they lie once the drawing is magnified, and are
// cut to whole units toward zero at one pixel to the unit, as the views always drew them.
TEST(QtDC, PositionsBetweenUnitsAreDrawnWhereTheyLieWhenMagnified) {
    const std::vector<CPointF> square{{10.6, 10.6}, {20.6, 10.6}, {20.6, 20.6}, {10.6, 20.6}};
    const auto paint = [&square](bool magnified) {
        Canvas canvas;
        canvas.Paint([&](CDC& dc) {
            if (magnified) {
                // 100 units onto 1000 pixels is 10 pixels per unit.
                dc.SetIsotropicMapping(CSize{100, 100}, CSize{1000, 1000});
            }
            // The null pen keeps an outline from widening the box beyond the fill.
            CSelectObject<CPen> pen(dc, CPen{PS_NULL, 1, 0});
            CSelectObject<CBrush> brush(dc, CBrush::Solid(RGB(0, 0, 200)));
            dc.PolygonF(square);
        });
        // An exact colour match leaves out blended edge pixels.
        return BoundsOf(canvas.image, [](QColor c) { return c == QColor(0, 0, 200); });
    };
    // At one pixel to the unit, 10.6 is cut to 10.
    EXPECT_EQ(paint(false).left(), 10);
    // 10.6 units at 10 pixels each: from pixel 106, where cut corners would start at 100.
    EXPECT_NEAR(paint(true).left(), 106, 1);
    EXPECT_NEAR(paint(true).top(), 106, 1);
}
