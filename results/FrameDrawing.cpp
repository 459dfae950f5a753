#include "FrameDrawing.h"

#include "analysis/Structure.h"
#include "model/EndCondition.h"
#include "platform/DC.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr COLORREF kMemberColour = RGB(196, 19, 142);
constexpr int kMemberPenWidth = 3;
constexpr COLORREF kJointLabelColour = RGB(255, 0, 0);
constexpr COLORREF kSupportGrey = RGB(192, 192, 192);
constexpr int kSupportHalf = 6;

// Positions come from the problem file; a member label far off the screen must still be a
// defined number.
int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Where a member's number goes: beside the middle of a vertical or horizontal member, and a
// quarter of the way along an inclined one, just off its lower or upper side. The divisions
// truncate toward zero, as integer division does.
CPoint LabelPosition(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x1 == x2) {
        const std::int64_t d = y1 - y2;
        return CPoint{ToInt(x1 + 8), ToInt(d < 0 ? y1 + (-d) / 2 : y1 - d / 2)};
    }
    if (y1 == y2) {
        const std::int64_t d = x1 - x2;
        return CPoint{ToInt(d < 0 ? x1 + (-d) / 2 : x2 + d / 2), ToInt(y1 + 8)};
    }
    const std::int64_t h = std::llabs((x2 - x1) / 2);
    const std::int64_t v = std::llabs((y1 - y2) / 2);
    return CPoint{ToInt(x1 < x2 ? x1 + h / 2 : x1 - h / 2),
                  ToInt(y2 > y1 ? y1 + v / 2 + 8 : y1 - v / 2 - 8)};
}

void DrawSupportMark(CDC& dc, const std::string& condition, CPoint end) {
    const CSymbolScope symbol(dc, end);
    const int left = end.x - kSupportHalf;
    const int top = end.y - kSupportHalf;
    const int right = end.x + kSupportHalf;
    const int bottom = end.y + kSupportHalf;
    if (IsFixed(condition)) {
        dc.Rectangle(left, top, right, bottom);
    } else if (IsPinned(condition)) {
        dc.Ellipse(left, top, right, bottom);
    }
}

} // namespace

void DrawJointLabels(CDC& dc, const CStructure& structure, const FrameTextNote& noteText) {
    const COLORREF saved = dc.GetTextColor();
    dc.SetTextColor(kJointLabelColour);
    dc.SetBkMode(TRANSPARENT);
    for (const CJoint& joint : structure.GetJoints()) {
        const std::string label = "J" + std::to_string(joint.GetJoint());
        dc.TextOut(joint.GetPos().x, joint.GetPos().y, label);
        noteText(joint.GetPos(), label);
    }
    dc.SetTextColor(saved);
    dc.SetBkMode(OPAQUE);
}

void DrawMember(CDC& dc, CPoint from, CPoint to, int n, const FrameTextNote& noteText) {
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    {
        CSelectObject<CPen> pen(dc, CPen{PS_SOLID, kMemberPenWidth, kMemberColour});
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
        const CPoint label = LabelPosition(from.x, from.y, to.x, to.y);
        const std::string number = " " + std::to_string(n);
        {
            // The number keeps its distance from the member at any zoom.
            const CSymbolScope symbol(dc, from, to);
            dc.TextOut(label.x, label.y, number);
        }
        noteText(label, number);
    }
    dc.SetBkMode(previousMode);
}

void DrawMembersFromPoints(CDC& dc, const CStructure& structure, const FrameTextNote& noteText) {
    const std::vector<CPoint>& points = structure.GetPoints();
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        DrawMember(dc, points[k], points[k + 1], static_cast<int>(k / 2 + 1), noteText);
    }
}

void DrawSupportMarks(CDC& dc, const CStructure& structure) {
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kSupportGrey));
    for (const CBeam& beam : structure.GetBeams()) {
        DrawSupportMark(dc, beam.GetEnd1Cond(), beam.GetEnd1());
        DrawSupportMark(dc, beam.GetEnd2Cond(), beam.GetEnd2());
    }
}
