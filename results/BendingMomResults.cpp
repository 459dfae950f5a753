/*
 * Adds the Results menu's handlers to the solution view. The axial and deflected diagrams are
 * exclusive with the moment, shear and sway diagrams, while reactions and values are switched on
 * and off as overlays. Each handler only changes flags and invalidates, and the next repaint draws
 * from them. OffersResults decides whether the menu's items are enabled. DrawResultOverlays
 * reserves the frame texts noted during drawing in a label placer, so that overlay labels keep
 * clear of them.
 */
#include "BendingMom.h"

#include "AxialDiagram.h"
#include "LabelPlacer.h"
#include "ResultOverlays.h"
#include "document/TrabexDoc.h"
#include "platform/CmdUI.h"
#include "platform/DC.h"
#include "res/resource.h"

// The Results menu's drawings in the solution view: the axial-force diagram and the deflected
// shape beside the other diagrams, and the reactions and the diagrams' values over them.

void CBendingMom::ShowOnly(bool CBendingMom::*diagram) {
    // Clears all five exclusive diagram flags before setting the chosen one through the member
    // pointer, so exactly one diagram shows afterwards; the reaction and value toggles are left as
    // they are.
    m_bShowBMD = false;
    m_bShowSFD = false;
    m_bShowSway = false;
    m_bShowAxial = false;
    m_bShowDeflected = false;
    this->*diagram = true;
    Invalidate(true);
}

void CBendingMom::OnAxial() {
    ShowOnly(&CBendingMom::m_bShowAxial);
}

void CBendingMom::OnDeflected() {
    ShowOnly(&CBendingMom::m_bShowDeflected);
}

// A toggle: choosing it again hides the reactions, and the diagram shown does not change.
void CBendingMom::OnReactions() {
    m_bShowReactions = !m_bShowReactions;
    Invalidate(true);
}

void CBendingMom::OnDiagramValues() {
    m_bShowValues = !m_bShowValues;
    Invalidate(true);
}

// The loads are complete and the view has run the analysis on them; a refused solution clears
// the loads' completion.
bool CBendingMom::OffersResults() const {
    const CTrabexDoc* doc = GetDocument();
    return doc != nullptr && doc->Flags().m_bSolved && doc->Flags().m_bLoadsComplete;
}

// Enabling depends only on OffersResults, not on the item. The check mark comes from the item's
// own flag, and any other number falls to the default and stays unchecked.
void CBendingMom::OnUpdateResultsMenu(CCmdUI& ui) {
    ui.Enable(OffersResults());
    bool on = false;
    switch (ui.m_nID) {
    case ID_AXIAL:
        on = m_bShowAxial;
        break;
    case ID_DEFLECTED:
        on = m_bShowDeflected;
        break;
    case ID_REACTIONS:
        on = m_bShowReactions;
        break;
    case ID_DIAGRAM_VALUES:
        on = m_bShowValues;
        break;
    default:
        break;
    }
    ui.SetCheck(on ? 1 : 0);
}

void CBendingMom::ShowAxialForces(CDC& dc, bool solved) {
    DrawTitle(dc, "Structure Axial Force Distribution:");
    if (solved) {
        DrawAxialForces(dc, Structure());
    }
}

// Printing draws in m_rectPrint, which OnPrint has converted to logical units; the screen uses the
// client area.
CRect CBendingMom::DrawingBounds(const CDC& dc) const {
    return dc.IsPrinting() ? m_rectPrint : GetClientRect();
}

// True when anything will be drawn over the frame. Values count only beside the moment or shear
// diagram, the only cases besides the axial one in which DrawResultOverlays chooses values.
bool CBendingMom::ShowsOverlays() const {
    return m_bShowReactions || m_bShowAxial || m_bShowDeflected ||
           (m_bShowValues && (m_bShowBMD || m_bShowSFD));
}

// Records the text's measured rectangle only when overlays will be drawn, the only case in which
// DrawResultOverlays reads m_frameTexts.
void CBendingMom::NoteFrameText(const CDC& dc, CPoint at, const std::string& text) {
    if (ShowsOverlays()) {
        const CSize extent = dc.GetTextExtent(text);
        m_frameTexts.push_back(CRect{at.x, at.y, at.x + extent.cx, at.y + extent.cy});
    }
}

void CBendingMom::DrawResultOverlays(CDC& dc) {
    if (!ShowsOverlays()) {
        return;
    }
    // Every recorded frame text is reserved before any label is placed, so the placer's labels
    // keep off the warning and the other texts NoteFrameText noted.
    CLabelPlacer placer = FramePlacer(Structure(), DrawingBounds(dc));
    for (const CRect& taken : m_frameTexts) {
        placer.Reserve(taken);
    }
    // The axial diagram takes precedence: while it shows, its values are chosen even with
    // m_bShowValues off. Otherwise the moment diagram is checked before the shear one, and with
    // neither shown, choice.values stays empty.
    OverlayChoice choice{m_bShowReactions, m_bShowDeflected, std::nullopt, kDeflectedNoteAt};
    if (m_bShowAxial) {
        choice.values = DiagramKind::Axial;
    } else if (m_bShowValues && (m_bShowBMD || m_bShowSFD)) {
        choice.values = m_bShowBMD ? DiagramKind::Moments : DiagramKind::Shears;
    }
    ::DrawResultOverlays(dc, Structure(), choice, placer);
}
