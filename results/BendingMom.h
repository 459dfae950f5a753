#pragma once

#include "FrameDrawing.h"
#include "platform/DocumentView.h"

#include <string>
#include <vector>

class CStructure;
class CTrabexDoc;

// The solution view: runs the analysis on every repaint and draws the frame with the
// distribution the user picked. It keeps no results of its own: what a repaint computes stays in
// the document's structure for the results dialog and the printed summary.
class CBendingMom : public CDocumentView<CTrabexDoc> {
public:
    bool OnEraseBkgnd(CDC& dc) override;
    void OnDraw(CDC& dc) override;
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnBeginPrinting(CDC& dc, CPrintInfo& info) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    void OnEndPrinting(CDC& dc, CPrintInfo& info) override;
    std::optional<CRect> GetDrawingExtent() const override;

    void OnBmd();
    void OnSfd();
    void OnDisp();
    void OnResults();
    // The Results menu: two more diagrams, and the reactions and the diagrams' values over
    // whatever is shown.
    void OnAxial();
    void OnDeflected();
    void OnReactions();
    void OnDiagramValues();
    void OnUpdateResultsMenu(CCmdUI& ui);
    // Whether the Results menu is offered: the rule of its every item, here and in the frame's
    // windows of results.
    bool OffersResults() const;

    // The steps of a repaint, in the order OnDraw runs them.
    void DrawBackground(CDC& dc);
    void DrawStructure(CDC& dc, CTrabexDoc& document);
    void DrawJointLabels(CDC& dc);
    void DrawBeam(int x1, int y1, int x2, int y2, int n, CDC& dc);
    void DrawSolution(CDC& dc);
    // A diagram of a problem that was not solved shows its title alone.
    void ShowBendingMoments(CDC& dc, bool solved = true);
    void ShowShearForces(CDC& dc, bool solved = true);
    void ShowSwayDisplacements(CDC& dc, bool solved = true);
    void ShowAxialForces(CDC& dc, bool solved = true);
    // The deflected shape, the reactions and the values on the diagram shown, as they are
    // switched on, with one placer for all their labels.
    void DrawResultOverlays(CDC& dc);

    bool m_bShowSFD = false;
    bool m_bShowBMD = false;
    bool m_bShowSway = false;
    bool m_bShowAxial = false;
    bool m_bShowDeflected = false;
    bool m_bShowReactions = false;
    bool m_bShowValues = false;
    CRect m_rectPrint;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    const CStructure& Structure() const;
    void DrawTitle(CDC& dc, const char* title);
    void DrawLinearTheoryWarning(CDC& dc);
    void RefuseResults();
    void ShowOnly(bool CBendingMom::*diagram);
    bool ShowsOverlays() const;
    // Where the frame's own texts went, so that the values written over it keep clear of them.
    void NoteFrameText(const CDC& dc, CPoint at, const std::string& text);
    FrameTextNote NoteFrameTexts(const CDC& dc);
    std::vector<CRect> m_frameTexts;
    CRect DrawingBounds(const CDC& dc) const;
};
