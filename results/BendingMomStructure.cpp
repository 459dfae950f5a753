#include "BendingMom.h"

#include "FrameDrawing.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <string>

// The frame as the solution view shows it under the diagrams: members, their numbers, the joint
// labels, the list of member lengths and the support marks.

namespace {

constexpr COLORREF kLengthListBack = RGB(5, 194, 101);

} // namespace

void CBendingMom::DrawStructure(CDC& dc, CTrabexDoc& document) {
    const CRect reference = dc.IsPrinting() ? m_rectPrint : GetClientRect();
    const int listX = reference.right - 160;
    const CStructure& structure = document.GetStructure();
    const std::vector<CPoint>& points = structure.GetPoints();
    // Points come in pairs, one pair per member; a half-entered member means nothing is drawn.
    if (points.empty() || points.size() % 2 != 0) {
        return;
    }
    m_frameTexts.clear();
    DrawJointLabels(dc);
    DrawMembersFromPoints(dc, structure, NoteFrameTexts(dc));
    const std::vector<CBeam>& beams = structure.GetBeams();
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::string text = "Beam " + std::to_string(beams[i].GetBeam()) + " is " +
                                 FormatFixed(beams[i].GetLength(), 3) + " metres";
        dc.SetBkColor(kLengthListBack);
        dc.TextOut(listX, 100 + 15 * static_cast<int>(i), text);
    }
    DrawSupportMarks(dc, structure);
}

void CBendingMom::DrawJointLabels(CDC& dc) {
    ::DrawJointLabels(dc, Structure(), NoteFrameTexts(dc));
}

void CBendingMom::DrawBeam(int x1, int y1, int x2, int y2, int n, CDC& dc) {
    DrawMember(dc, CPoint{x1, y1}, CPoint{x2, y2}, n, NoteFrameTexts(dc));
}

FrameTextNote CBendingMom::NoteFrameTexts(const CDC& dc) {
    return [this, &dc](CPoint at, const std::string& text) { NoteFrameText(dc, at, text); };
}
