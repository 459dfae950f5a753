// The picture of the definition view: background, metre grid, beams, joints and their texts,
// and the printed page.

#include "TrabexView.h"

#include "document/TrabexDoc.h"
#include "model/DrawingScale.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

constexpr COLORREF kTitleBlue = RGB(0, 0, 230);
constexpr COLORREF kMajorGrid = RGB(20, 20, 255);
constexpr COLORREF kMidGrid = RGB(255, 20, 20);
constexpr COLORREF kMinorGrid = RGB(255, 128, 90);
constexpr COLORREF kBeamBrown = RGB(128, 64, 64);
constexpr COLORREF kJointRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A minor grid line every metre, a mid one at 5 m and a major one every 10 m.
constexpr int kMinorStep = kPixelsPerMetre;
constexpr int kMidStep = 5 * kPixelsPerMetre;
constexpr int kMajorStep = 10 * kPixelsPerMetre;

// Every page is drawn on 1000 x 1000 logical units, whatever the printer.
constexpr int kPageUnits = 1000;

} // namespace

void CTrabexView::DrawBackground(CDC& dc) {
    const CRect area = DrawingArea();
    const int centreX = (area.left + area.right) / 2;
    const int centreY = (area.top + area.bottom) / 2;
    {
        CSelectObject<CFont> font(dc, CFont::Point(90, "Verdana"));
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetTextColor(kTitleBlue);
        dc.TextOut(centreX, 12, "Structural Steel Analysis & Design Frame-Works:");
        dc.TextOut(centreX, area.bottom + 14, "Width in metres");
        CSelectObject<CFont> upward(dc, CFont::Sized(14, "Verdana", 900));
        dc.TextOut(0, centreY, "Height in metres");
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetDrawingOrigin(CPoint{area.left, area.bottom});
    }
    DrawGrid(dc, area);
}

// The grid runs from the origin (area.left, area.bottom) to x = 10 nx and up to
// area.bottom - 10 ny. A line drawn at k = 100 (or 110) lies on a later line and is drawn over.
void CTrabexView::DrawGrid(CDC& dc, const CRect& area) {
    const int nx = (area.right - area.left) / kMinorStep;
    const int ny = (area.bottom - area.top) / kMinorStep;
    const int right = kMinorStep * nx;
    const int top = area.bottom - kMinorStep * ny;
    const CPen major{PS_SOLID, 1, kMajorGrid};
    const CPen mid{PS_SOLID, 1, kMidGrid};
    const CPen minor{PS_SOLID, 1, kMinorGrid};
    auto penFor = [&](int k) -> const CPen& { return k == kMidStep ? mid : minor; };

    dc.MoveTo(area.left, area.bottom);
    CSelectObject<CPen> previous(dc, major);
    for (int y = area.bottom; y >= top; y -= kMajorStep) {
        dc.TextOut(area.left - 10, y - 10, std::to_string((area.bottom - y) / kMinorStep));
        dc.MoveTo(area.left, y);
        dc.LineTo(right, y);
        for (int k = kMinorStep; k <= kMajorStep; k += kMinorStep) {
            if (y - k >= top) {
                dc.SelectObject(penFor(k));
                dc.MoveTo(area.left, y - k);
                dc.LineTo(right, y - k);
            }
        }
        dc.SelectObject(major);
    }
    dc.MoveTo(area.left, area.bottom);
    for (int x = area.left; x <= right; x += kMajorStep) {
        dc.TextOut(x, area.bottom + 5, std::to_string((x - area.left) / kMinorStep));
        dc.MoveTo(x, area.bottom);
        dc.LineTo(x, top);
        for (int k = kMinorStep; k <= kMajorStep + kMinorStep; k += kMinorStep) {
            if (x + k <= right) {
                dc.SelectObject(penFor(k));
                dc.MoveTo(x + k, area.bottom);
                dc.LineTo(x + k, top);
            }
        }
        dc.SelectObject(major);
    }
    const std::size_t beams =
        GetDocument() != nullptr ? GetDocument()->GetStructure().GetBeams().size() : 0;
    dc.TextOut(120, 50, "RealBeam Size is: " + std::to_string(beams) + " ");
}

// The number stands beside the middle of a column, below the middle of a horizontal beam, and
// a quarter of the way along an inclined one, 8 pixels off the line. Divisions truncate.
void CTrabexView::DrawBeam(int x1, int y1, int x2, int y2, int nBeam, CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 3, kBeamBrown});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    CPoint label;
    if (x1 == x2) {
        const int d = y1 - y2;
        label = d < 0 ? CPoint{x1 + 8, y1 + (-d) / 2} : CPoint{x1 + 8, y1 - d / 2};
    } else if (y1 == y2) {
        const int d = x1 - x2;
        label = d < 0 ? CPoint{x1 + (-d) / 2, y1 + 8} : CPoint{x2 + d / 2, y1 + 8};
    } else {
        const int hx = std::abs((x2 - x1) / 2);
        const int hy = std::abs((y1 - y2) / 2);
        label.x = x1 < x2 ? x1 + hx / 2 : x1 - hx / 2;
        label.y = y2 > y1 ? y1 + hy / 2 + 8 : y1 - hy / 2 - 8;
    }
    // The number keeps its distance from the line at any zoom.
    const CSymbolScope symbol(dc, CPoint{x1, y1}, CPoint{x2, y2});
    dc.TextOut(label.x, label.y, " " + std::to_string(nBeam));
}

// Beam k + 1 between points 2k and 2k + 1, as they were clicked.
void CTrabexView::DrawBeamsFromPoints(CDC& dc) {
    const std::vector<CPoint>& points = GetDocument()->GetStructure().GetPoints();
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        DrawBeam(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y,
                 static_cast<int>(k / 2 + 1), dc);
    }
}

void CTrabexView::DrawJointLabels(CDC& dc) {
    for (const CJoint& joint : GetDocument()->GetStructure().GetJoints()) {
        const CPoint at = joint.GetPos();
        dc.TextOut(at.x, at.y, "J" + std::to_string(joint.GetJoint()));
    }
}

// Before the joints are verified each one is marked by a circle 10 pixels across, filled with
// the context's current brush.
void CTrabexView::DrawJointMarks(CDC& dc) {
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 3, kJointRed});
    for (const CJoint& joint : GetDocument()->GetStructure().GetJoints()) {
        const CPoint at = joint.GetPos();
        const CSymbolScope symbol(dc, at);
        dc.Ellipse(at.x - 5, at.y - 5, at.x + 5, at.y + 5);
    }
}

void CTrabexView::DrawBeamLengths(CDC& dc) {
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kWhite);
    const int x = GetClientRect().right - 160;
    int y = 100;
    for (const CBeam& beam : GetDocument()->GetStructure().GetBeams()) {
        dc.TextOut(x, y,
                   "Beam " + std::to_string(beam.GetBeam()) + " is " +
                       FormatFixed(beam.GetLength(), 3) + " metres");
        y += 15;
    }
}

// The page shows the screen picture, laid out on the view's client area and scaled so that
// 1000 logical units span the page's smaller side.
void CTrabexView::OnPrint(CDC& dc, CPrintInfo& info) {
    dc.SetIsotropicMapping(CSize{kPageUnits, kPageUnits},
                           CSize{info.m_rectDraw.right, info.m_rectDraw.bottom});
    CView::OnPrint(dc, info);
}
