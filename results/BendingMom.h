#pragma once

#include "platform/DocumentView.h"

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

    bool m_bShowSFD = false;
    bool m_bShowBMD = false;
    bool m_bShowSway = false;
    CRect m_rectPrint;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    const CStructure& Structure() const;
    void DrawTitle(CDC& dc, const char* title);
    void RefuseResults();
};
