#include "BendingMom.h"

#include "ResultsDlg.h"
#include "StructureDiagrams.h"
#include "analysis/LinearTheory.h"
#include "document/AnalyseProblem.h"
#include "document/StructureExtent.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "res/resource.h"

#include <optional>
#include <string>

namespace {

constexpr COLORREF kBackground = RGB(113, 220, 225);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTitleBlue = RGB(0, 0, 255);
constexpr COLORREF kWarningRed = RGB(200, 0, 0);

// Every page is drawn on 1000 x 1000 logical units, whatever the printer.
constexpr int kPageUnits = 1000;

} // namespace

std::span<const CCmdEntry> CBendingMom::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_BMD, &CBendingMom::OnBmd),
        CCmdEntry::Command(ID_SFD, &CBendingMom::OnSfd),
        CCmdEntry::Command(ID_DISP, &CBendingMom::OnDisp),
        CCmdEntry::Command(ID_RESULTS, &CBendingMom::OnResults),
        CCmdEntry::Command(ID_AXIAL, &CBendingMom::OnAxial),
        CCmdEntry::Command(ID_DEFLECTED, &CBendingMom::OnDeflected),
        CCmdEntry::Command(ID_REACTIONS, &CBendingMom::OnReactions),
        CCmdEntry::Command(ID_DIAGRAM_VALUES, &CBendingMom::OnDiagramValues),
        CCmdEntry::Update(ID_AXIAL, &CBendingMom::OnUpdateResultsMenu),
        CCmdEntry::Update(ID_DEFLECTED, &CBendingMom::OnUpdateResultsMenu),
        CCmdEntry::Update(ID_REACTIONS, &CBendingMom::OnUpdateResultsMenu),
        CCmdEntry::Update(ID_DIAGRAM_VALUES, &CBendingMom::OnUpdateResultsMenu),
        CCmdEntry::Command(ID_FILE_PRINT, &CBendingMom::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_DIRECT, &CBendingMom::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_PREVIEW, &CBendingMom::OnFilePrintPreview),
    };
    return map;
}

const CStructure& CBendingMom::Structure() const {
    return GetDocument()->GetStructure();
}

// The erase and the printed page share one background: a printer gets no erase of its own.
std::optional<CRect> CBendingMom::GetDrawingExtent() const {
    if (GetDocument() == nullptr) {
        return std::nullopt;
    }
    return StructureExtent(GetDocument()->GetStructure());
}

bool CBendingMom::OnEraseBkgnd(CDC& dc) {
    DrawBackground(dc);
    return true;
}

void CBendingMom::DrawBackground(CDC& dc) {
    dc.FillSolidRect(GetClientRect(), kBackground);
    {
        CSelectObject<CFont> font(dc, CFont::Point(100, "Verdana"));
        dc.SetBkColor(kWhite);
        dc.SetTextColor(kTitleBlue);
        dc.TextOut(200, 10, "Structural Distributions Of Interest");
    }
    dc.SetTextColor(kBlack);
}

void CBendingMom::OnDraw(CDC& dc) {
    if (dc.IsPrinting()) {
        DrawBackground(dc);
    }
    if (GetDocument() == nullptr) {
        return;
    }
    CSelectObject<CFont> font(dc, CFont::Point(90, "Verdana"));
    DrawStructure(dc, *GetDocument());
    dc.SetBkColor(kWhite);
    DrawSolution(dc);
}

// A failure in the solution clears m_bLoadsComplete, so later repaints stop right after the
// numbering. A refused solution leaves no results, not even earlier ones: the failing repaint
// shows the chosen diagram's title over no diagram.
void CBendingMom::DrawSolution(CDC& dc) {
    const AnalysisOutcome outcome =
        SolveProblem(*GetDocument(), Messages(), [&dc](AnalysisStage stage) {
            if (stage == AnalysisStage::ElementStiffness) {
                dc.TextOut(500, 500, "Good work!!");
            }
        });
    if (outcome == AnalysisOutcome::NotRun) {
        return;
    }
    const bool solved = outcome == AnalysisOutcome::Solved;
    if (!m_bShowBMD && !m_bShowSway && !m_bShowSFD && !m_bShowAxial && !m_bShowDeflected) {
        DrawSolvedBanner(dc);
    }
    if (m_bShowBMD) {
        ShowBendingMoments(dc, solved);
    }
    if (m_bShowSway) {
        ShowSwayDisplacements(dc, solved);
    }
    if (m_bShowSFD) {
        ShowShearForces(dc, solved);
    }
    if (m_bShowAxial) {
        ShowAxialForces(dc, solved);
    }
    if (m_bShowDeflected) {
        DrawTitle(dc, "Structure Deflected Shape:");
    }
    if (solved && GetDocument()->Flags().m_bLoadsComplete) {
        DrawLinearTheoryWarning(dc);
        DrawResultOverlays(dc);
    }
}

// A line on the drawing rather than a box: the view repaints often, and the warning belongs
// to the results it stands beside. It sits under the deflected shape's note and is kept clear
// of the values placed over the frame.
void CBendingMom::DrawLinearTheoryWarning(CDC& dc) {
    const std::optional<std::string> warning = LinearTheoryWarning(Structure());
    if (!warning) {
        return;
    }
    constexpr CPoint kWarningAt{200, 96};
    const COLORREF colour = dc.SetTextColor(kWarningRed);
    dc.TextOut(kWarningAt.x, kWarningAt.y, *warning);
    dc.SetTextColor(colour);
    NoteFrameText(dc, kWarningAt, *warning);
}

void CBendingMom::DrawTitle(CDC& dc, const char* title) {
    CSelectObject<CFont> font(dc, CFont::Point(100, "Verdana"));
    dc.SetBkColor(kWhite);
    dc.SetTextColor(kTitleBlue);
    dc.TextOut(200, 50, title);
}

// A sample too large to be a number refuses the solution, as the analysis refuses results
// that are not finite.
void CBendingMom::RefuseResults() {
    Messages().Show(kResultsNotFinite);
    GetDocument()->RefuseResults();
}

// A diagram is drawn from samples taken afresh; samples that are not all finite draw nothing.
void CBendingMom::ShowBendingMoments(CDC& dc, bool solved) {
    DrawTitle(dc, "Structure Bending Moment Distribution:");
    if (!solved) {
        return;
    }
    if (!GetDocument()->SampleBendingMoments()) {
        RefuseResults();
        return;
    }
    DrawBendingMoments(dc, Structure());
}

void CBendingMom::ShowShearForces(CDC& dc, bool solved) {
    DrawTitle(dc, "Structure Shear Force Distribution:");
    if (!solved) {
        return;
    }
    if (!GetDocument()->SampleShearForces()) {
        RefuseResults();
        return;
    }
    DrawShearForces(dc, Structure());
}

void CBendingMom::ShowSwayDisplacements(CDC& dc, bool solved) {
    DrawTitle(dc, "Structure Sway Displacements:");
    if (solved) {
        DrawSwayDisplacements(dc, Structure(), Messages());
    }
}

void CBendingMom::OnBmd() {
    m_bShowAxial = false;
    m_bShowDeflected = false;
    m_bShowBMD = true;
    m_bShowSway = false;
    m_bShowSFD = false;
    if (GetDocument() != nullptr) {
        GetDocument()->MarkBendingMomentsShown();
    }
    Invalidate(true);
}

void CBendingMom::OnSfd() {
    m_bShowAxial = false;
    m_bShowDeflected = false;
    m_bShowSFD = true;
    if (GetDocument() != nullptr) {
        GetDocument()->MarkShearForcesShown();
    }
    m_bShowBMD = false;
    m_bShowSway = false;
    Invalidate(true);
}

void CBendingMom::OnDisp() {
    m_bShowAxial = false;
    m_bShowDeflected = false;
    m_bShowBMD = false;
    m_bShowSFD = false;
    m_bShowSway = true;
    Invalidate(true);
}

// However the dialog ends, the view repaints: the analysis runs again on what the frame is now.
void CBendingMom::OnResults() {
    if (GetDocument() != nullptr) {
        CResultsDlg dlg(*GetDocument());
        dlg.DoModal(GetDialogRunner());
    }
    Invalidate(true);
}

// The view is one page long.
bool CBendingMom::OnPreparePrinting(CPrintInfo& info) {
    info.SetMaxPage(1);
    return CView::OnPreparePrinting(info);
}

void CBendingMom::OnBeginPrinting(CDC& /*dc*/, CPrintInfo& /*info*/) {}

void CBendingMom::OnPrint(CDC& dc, CPrintInfo& info) {
    m_rectPrint = info.m_rectDraw;
    dc.SetIsotropicMapping(CSize{kPageUnits, kPageUnits},
                           CSize{m_rectPrint.right, m_rectPrint.bottom});
    m_rectPrint = dc.DPtoLP(m_rectPrint);
    CView::OnPrint(dc, info);
}

void CBendingMom::OnEndPrinting(CDC& /*dc*/, CPrintInfo& /*info*/) {}
