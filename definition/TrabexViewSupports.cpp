// Supports at the beam ends, and the loads and couples applied at the joints.

#include "TrabexView.h"

#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF kSupportPen = RGB(192, 36, 36);
constexpr COLORREF kSupportFill = RGB(192, 192, 192);
constexpr COLORREF kCouplePen = RGB(0, 153, 255);
constexpr COLORREF kJointLoadPen = RGB(231, 24, 40);

constexpr COLORREF kEndNumber = RGB(0, 128, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr int kSupport = 6;            // half the width of a support symbol
constexpr int kEndNumberRadius = 8;    // an end number stands in a disc this wide each way,
constexpr double kEndNumberSide = 14;  // this far to the side of the beam (clear of a support),
constexpr double kEndNumberAlong = 16; // and this far in from the end, or a third of a short beam

// Where the number of the end at `end` stands: in from that end along the beam, and to the left
// of a column or above any other beam, so that it keeps clear of the beam's own number (right of
// a column, below a beam) and of the joint labels (right of and below their joint).
CPoint EndNumberPlace(CPoint end, CPoint other, bool bColumn) {
    const double dx = static_cast<double>(other.x) - end.x;
    const double dy = static_cast<double>(other.y) - end.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return end;
    }
    const double along = std::min(kEndNumberAlong, length / 3);
    const double ux = dx / length;
    const double uy = dy / length;
    // A unit normal, turned to the left of a column or upward from any other beam.
    double nx = uy;
    double ny = -ux;
    if (bColumn ? nx > 0 : ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    return CPoint{static_cast<int>(std::lround(end.x + along * ux + kEndNumberSide * nx)),
                  static_cast<int>(std::lround(end.y + along * uy + kEndNumberSide * ny))};
}

void DrawEndNumber(CDC& dc, CPoint at, const char* number) {
    dc.Ellipse(at.x - kEndNumberRadius, at.y - kEndNumberRadius, at.x + kEndNumberRadius,
               at.y + kEndNumberRadius);
    // The baseline a little below the centre puts the figure in the middle of the disc.
    dc.TextOut(at.x, at.y + 5, number);
}

// A fixed end is a grey square, a pinned end a grey disc; a normal joint shows nothing.
void DrawEndSupport(CDC& dc, CPoint at, const std::string& condition) {
    const CSymbolScope symbol(dc, at);
    if (condition == "F" || condition == "f") {
        dc.Rectangle(at.x - kSupport, at.y - kSupport, at.x + kSupport, at.y + kSupport);
    } else if (condition == "P" || condition == "p") {
        dc.Ellipse(at.x - kSupport, at.y - kSupport, at.x + kSupport, at.y + kSupport);
    }
}

void Stroke(CDC& dc, CPoint from, CPoint via, CPoint to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(via.x, via.y);
    dc.LineTo(to.x, to.y);
}

void Stroke(CDC& dc, CPoint from, CPoint to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

} // namespace

void CTrabexView::DrawSupports(CDC& dc) {
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kSupportFill));
    DrawEndSupports(dc);
    CSelectObject<CBrush> hollow(dc, CBrush::Hollow());
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 2, kCouplePen});
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    DrawJointLoads(dc);
}

void CTrabexView::DrawEndSupports(CDC& dc) {
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 1, kSupportPen});
    for (const CBeam& beam : GetDocument()->GetStructure().GetBeams()) {
        DrawEndSupport(dc, beam.GetEnd1(), beam.GetEnd1Cond());
        DrawEndSupport(dc, beam.GetEnd2(), beam.GetEnd2Cond());
    }
}

// Green figures in white discs, so that they read over the grid, the loads and the supports.
void CTrabexView::DrawEndNumbers(CDC& dc) {
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 2, kEndNumber});
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kWhite));
    CSelectObject<CFont> font(dc, CFont::Sized(13, "Verdana", 0, 700));
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.SetTextColor(kEndNumber);
    dc.SetBkMode(TRANSPARENT);
    for (const CBeam& beam : GetDocument()->GetStructure().GetBeams()) {
        const bool bColumn = beam.IsVertical();
        {
            const CSymbolScope symbol(dc, beam.GetEnd1());
            DrawEndNumber(dc, EndNumberPlace(beam.GetEnd1(), beam.GetEnd2(), bColumn), "1");
        }
        const CSymbolScope symbol(dc, beam.GetEnd2());
        DrawEndNumber(dc, EndNumberPlace(beam.GetEnd2(), beam.GetEnd1(), bColumn), "2");
    }
}

// Arrows point at the joint in the direction of the load: a positive horizontal load to the
// right, a positive vertical load downward. A couple is a circle round the joint with a head at
// its top, pointing left for a positive (anticlockwise) couple.
void CTrabexView::DrawJointLoads(CDC& dc) {
    const CPen couplePen{PS_SOLID, 2, kCouplePen};
    const CPen loadPen{PS_SOLID, 2, kJointLoadPen};
    for (const CJoint& joint : GetDocument()->GetStructure().GetJoints()) {
        const int x = joint.GetPos().x;
        const int y = joint.GetPos().y;
        const double couple = joint.GetCouple();
        const double horizontal = joint.GetHorizLoad();
        const double vertical = joint.GetVertLoad();
        const CSymbolScope symbol(dc, joint.GetPos());
        dc.SelectObject(couplePen);
        if (couple != 0) {
            const int head = couple > 0 ? 5 : -5;
            dc.Ellipse(x - 10, y - 10, x + 10, y + 10);
            Stroke(dc, {x + head, y - 15}, {x, y - 10}, {x + head, y - 5});
            dc.TextOut(x - 15, y, FormatFixed(couple, 2));
        }
        dc.SelectObject(loadPen);
        if (horizontal < 0) {
            Stroke(dc, {x + 20, y}, {x, y}, {x + 5, y - 5});
            Stroke(dc, {x, y}, {x + 5, y + 5});
            dc.TextOut(x + 40, y, FormatFixed(horizontal, 2));
        }
        if (vertical < 0) {
            Stroke(dc, {x, y + 20}, {x, y}, {x + 5, y + 5});
            Stroke(dc, {x, y}, {x - 5, y + 5});
            dc.TextOut(x, y + 30, FormatFixed(vertical, 2));
        }
        if (horizontal > 0) {
            Stroke(dc, {x - 20, y}, {x, y}, {x - 5, y - 5});
            Stroke(dc, {x, y}, {x - 5, y + 5});
            dc.TextOut(x - 20, y + 10, FormatFixed(horizontal, 2));
        }
        if (vertical > 0) {
            Stroke(dc, {x, y - 20}, {x, y}, {x + 5, y - 5});
            Stroke(dc, {x, y}, {x - 5, y - 5});
            dc.TextOut(x, y - 20, FormatFixed(vertical, 2));
        }
    }
}
