#include "ReportFigure.h"

#include "document/StructureExtent.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/FigureDC.h"
#include "results/AxialDiagram.h"
#include "results/FrameDrawing.h"
#include "results/LabelPlacer.h"
#include "results/ResultOverlays.h"
#include "results/StructureDiagrams.h"

#include <algorithm>
#include <vector>

namespace {

// Lines and symbols take as many device units per unit of the drawing as on the solution view's
// printed page, where its 1000 units span about eight inches.
constexpr double kStrokeUnitsPerInch = 125.0;
// A figure is drawn no larger than 30 units of the drawing (3 m) to the inch.
constexpr double kLargestUnitsPerInch = 30.0;
// Room around the frame for the diagrams, the arrows and the values, as a share of its larger
// side, and at least this many units of the drawing.
constexpr double kMarginShare = 0.08;
constexpr double kDeflectedMarginShare = 0.14;
constexpr int kLeastMargin = 40;
// The reactions' arrows (42 units) and their values stand further out.
constexpr int kLeastReactionsMargin = 80;

CRect FigureWindow(const CRect& extent, FigureKind kind) {
    const double share = kind == FigureKind::Deflected ? kDeflectedMarginShare : kMarginShare;
    const int least = kind == FigureKind::Reactions ? kLeastReactionsMargin : kLeastMargin;
    const int margin =
        std::max(least, static_cast<int>(share * std::max(extent.Width(), extent.Height())));
    return CRect{extent.left - margin, extent.top - margin, extent.right + margin,
                 extent.bottom + margin};
}

bool ShowsJoints(FigureKind kind) {
    return kind == FigureKind::Model || kind == FigureKind::Reactions;
}

// The note under the drawing: the axial diagram's legend, the deflected shape's magnification.
bool HasNote(FigureKind kind) {
    return kind == FigureKind::Axial || kind == FigureKind::Deflected;
}

bool TakeSamples(FigureKind kind, CTrabexDoc& document) {
    switch (kind) {
    case FigureKind::Moments:
        return document.SampleBendingMoments();
    case FigureKind::Shears:
        return document.SampleShearForces();
    default:
        return true;
    }
}

OverlayChoice OverlaysOf(FigureKind kind, CPoint noteAt) {
    OverlayChoice choice;
    choice.deflectedNoteAt = noteAt;
    switch (kind) {
    case FigureKind::Moments:
        choice.values = DiagramKind::Moments;
        break;
    case FigureKind::Shears:
        choice.values = DiagramKind::Shears;
        break;
    case FigureKind::Axial:
        choice.values = DiagramKind::Axial;
        break;
    case FigureKind::Deflected:
        choice.deflected = true;
        break;
    case FigureKind::Reactions:
        choice.reactions = true;
        break;
    case FigureKind::Model:
        break;
    }
    return choice;
}

void DrawDiagram(CDC& dc, const CStructure& structure, FigureKind kind) {
    switch (kind) {
    case FigureKind::Moments:
        DrawBendingMoments(dc, structure);
        break;
    case FigureKind::Shears:
        DrawShearForces(dc, structure);
        break;
    case FigureKind::Axial:
        DrawAxialDiagram(dc, structure);
        break;
    default:
        break;
    }
}

} // namespace

bool DrawReportFigure(CDC& dc, const CReportPage& page, const CRect& box, FigureKind kind,
                      CTrabexDoc& document) {
    const std::optional<CRect> extent = StructureExtent(document.GetStructure());
    if (!extent) {
        return true;
    }
    if (!TakeSamples(kind, document)) {
        return false;
    }
    const CStructure& structure = document.GetStructure();
    const CSelectObject<CFont> font(dc, CFont::Point(75, "Verdana"));
    const int band = HasNote(kind) ? dc.GetTextExtent("Ag").cy * 3 / 2 : 0;
    CFigureDC figure(
        dc, FigureWindow(*extent, kind), CRect{box.left, box.top, box.right, box.bottom - band},
        page.dotsPerInch / kStrokeUnitsPerInch, page.dotsPerInch / kLargestUnitsPerInch);
    const CSelectObject<CFont> figureFont(figure, CFont::Point(75, "Verdana"));
    // The note sits under the drawing, just above the figure's caption.
    const CPoint notePlace{box.left, box.bottom - band};
    const CPoint noteAt = figure.ToFigure(notePlace);

    std::vector<CRect> frameTexts;
    const FrameTextNote note = [&figure, &frameTexts](CPoint at, const std::string& text) {
        const CSize size = figure.GetTextExtent(text);
        frameTexts.push_back(CRect{at.x, at.y, at.x + size.cx, at.y + size.cy});
    };
    if (ShowsJoints(kind)) {
        DrawJointLabels(figure, structure, note);
    }
    DrawMembersFromPoints(figure, structure, note);
    DrawSupportMarks(figure, structure);
    DrawDiagram(figure, structure, kind);
    if (kind == FigureKind::Axial) {
        DrawAxialLegend(dc, notePlace, dc.GetTextExtent("X").cy * 2 / 3);
    }

    CLabelPlacer placer = MemberPlacer(structure, figure.VisibleWindow());
    for (const CRect& taken : frameTexts) {
        placer.Reserve(taken);
    }
    DrawResultOverlays(figure, structure, OverlaysOf(kind, noteAt), placer);
    return true;
}
