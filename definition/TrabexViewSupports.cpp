// Supports at the beam ends, and the loads and couples applied at the joints.

#include "TrabexView.h"

#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <string>

namespace {

constexpr COLORREF kSupportPen = RGB(192, 36, 36);
constexpr COLORREF kSupportFill = RGB(192, 192, 192);
constexpr COLORREF kCouplePen = RGB(0, 153, 255);
constexpr COLORREF kJointLoadPen = RGB(231, 24, 40);

constexpr int kSupport = 6; // half the width of a support symbol

// A fixed end is a grey square, a pinned end a grey disc; a normal joint shows nothing.
void DrawEndSupport(CDC& dc, CPoint at, const std::string& condition) {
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
