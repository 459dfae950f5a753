/*
 * Paints each figure twice through CQtDC onto a white 400×300 image: once with an identity
 * CViewTransform and once zoomed three times with the origin at (10, 20). ColourBounds then
 * compares the box of the kRed pixels with the expected one. The expected boxes show positions
 * mapped to 3·p plus the offset, while pen widths, symbols drawn inside a CSymbolScope, and text
 * keep their zoom-1 size.
 */
#include "ColourBounds.h"
#include "qt/QtDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

// A zoomed context moves what it draws and keeps pens, symbols and text at their size.

namespace {

// 0xffff0000 is opaque red in QRgb's alpha-red-green-blue layout.
constexpr QRgb kRed = 0xffff0000;

// Zoom 3 with the problem's origin drawn at (10, 20).
CViewTransform ZoomThree() {
    CViewTransform t;
    // Together these map (x, y) to (3x + 10, 3y + 20), as the expected boxes bear out: (10, 10)
    // lands on (40, 50).
    t.ZoomAbout(3, 0, 0);
    t.SetOffset(10, 20);
    return t;
}

template <class Draw> QImage Paint(const CViewTransform& t, Draw draw) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtDC dc(painter, false, t);
    draw(dc);
    return image;
}

struct FigureCase {
    const char* name;
    std::function<void(CDC&)> draw;
    QRect atZoomOne; // what the figure covers at zoom 1
    QRect atZoomThree;
};

TEST(QtDCZoom, PositionsAreMappedAndSizesKept) {
    const CPen thin{PS_SOLID, 1, RGB(255, 0, 0)};
    const CPen thick{PS_SOLID, 3, RGB(255, 0, 0)};
    const FigureCase cases[] = {
        {"a one-unit line grows along and stays one pixel across",
         [&](CDC& dc) {
             CSelectObject<CPen> pen(dc, thin);
             dc.MoveTo(10, 10);
             dc.LineTo(50, 10);
         },
         QRect(QPoint(10, 10), QPoint(50, 10)), QRect(QPoint(40, 50), QPoint(160, 50))},
        {"a three-unit line stays three pixels across",
         [&](CDC& dc) {
             CSelectObject<CPen> pen(dc, thick);
             dc.MoveTo(20, 30);
             dc.LineTo(20, 60);
         },
         QRect(QPoint(19, 29), QPoint(21, 60)), QRect(QPoint(69, 109), QPoint(71, 200))},
        {"a symbol keeps its size round its anchor's new place",
         [&](CDC& dc) {
             CSelectObject<CPen> pen(dc, thin);
             CSelectObject<CBrush> brush(dc, CBrush::Hollow());
             const CSymbolScope symbol(dc, CPoint{50, 50});
             dc.Rectangle(44, 44, 56, 56);
         },
         QRect(QPoint(44, 44), QPoint(55, 55)), QRect(QPoint(154, 164), QPoint(165, 175))},
        {"after the symbol, positions are mapped again",
         [&](CDC& dc) {
             CSelectObject<CPen> pen(dc, thin);
             { const CSymbolScope symbol(dc, CPoint{50, 50}); }
             dc.Rectangle(10, 10, 20, 20);
         },
         QRect(QPoint(10, 10), QPoint(19, 19)), QRect(QPoint(40, 50), QPoint(69, 79))},
        {"a bar along a stretch grows along it and keeps its thickness across",
         [&](CDC& dc) {
             CSelectObject<CPen> pen(dc, thin);
             CSelectObject<CBrush> brush(dc, CBrush::Hollow());
             const CSymbolScope symbol(dc, CPoint{10, 60}, CPoint{50, 60});
             dc.Rectangle(10, 50, 50, 60);
         },
         QRect(QPoint(10, 50), QPoint(49, 59)), QRect(QPoint(40, 190), QPoint(159, 199))},
        {"a filled rectangle spans the mapped corners",
         [&](CDC& dc) {
             dc.FillSolidRect(CRect{0, 0, 10, 5}, RGB(255, 0, 0));
         },
         QRect(0, 0, 10, 5), QRect(10, 20, 30, 15)},
    };
    for (const FigureCase& c : cases) {
        EXPECT_EQ(ColourBounds(Paint(CViewTransform{}, c.draw), kRed), c.atZoomOne) << c.name;
        EXPECT_EQ(ColourBounds(Paint(ZoomThree(), c.draw), kRed), c.atZoomThree) << c.name;
    }
}

// Text is placed at the mapped point in the font's own size.
TEST(QtDCZoom, TextKeepsItsSize) {
    auto draw = [](CDC& dc) {
        dc.SetTextColor(RGB(255, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(20, 20, "J12");
    };
    const QRect plain = ColourBounds(Paint(CViewTransform{}, draw), kRed);
    const QRect zoomed = ColourBounds(Paint(ZoomThree(), draw), kRed);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(zoomed.size(), plain.size());
    // Only the place changes: (20, 20) maps to (3·20 + 10, 3·20 + 20) = (70, 80).
    EXPECT_EQ(zoomed.topLeft() - plain.topLeft(), QPoint(70 - 20, 80 - 20));
}

} // namespace
