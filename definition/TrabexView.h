#pragma once

#include "platform/DocumentView.h"

class CTrabexDoc;

// The problem-definition view: the frame is clicked in here and the definition stages are run
// from its commands.
class CTrabexView : public CDocumentView<CTrabexDoc> {
public:
    bool OnEraseBkgnd(CDC& dc) override;
    void OnDraw(CDC& dc) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;

    void OnFileNew();

    void OnUpdatePointsDone(CCmdUI& ui);
    void OnUpdateProperties(CCmdUI& ui);
    void OnUpdateJointsMenu(CCmdUI& ui);
    void OnUpdateJointsVerifiedStage(CCmdUI& ui);

    // Beams still have to be created from the clicked points.
    bool m_bCreateBeams = true;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    void DrawBackground(CDC& dc);
    void DrawBeams(CDC& dc);
};
