#pragma once

#include "FrameHost.h"
#include "platform/CmdTarget.h"
#include "platform/View.h"
#include "platform/ViewHost.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CMessageSink;
class CTrabexDoc;

// The main frame's logic: the views of the one document (one per class, created on first
// request and kept), which one is shown, and the frame's commands and enable rules.
class CMainFrame : public CCmdTarget {
public:
    CMainFrame(CTrabexDoc& doc, CMessageSink& messages, CFrameHost& host);

    // The definition view, shown from the start.
    void CreateFirstView();

    // Shows the view of class V (or derived), creating it the first time with pane id nPaneId.
    template <class V> void SwitchToView(unsigned nPaneId);

    CView* GetActiveView() const { return m_pActiveView; }
    const std::vector<std::unique_ptr<CView>>& GetViews() const { return m_views; }
    template <class V> V* FindView() const;

    void OnSolveProblem();
    void OnProblemSpecification();
    void OnManual();
    // The Results menu's windows of their own: the host shows them.
    void OnResultTables();
    void OnReport();
    void OnViewToolBar();
    void OnViewStatusBar();

    void OnUpdateSolveProblem(CCmdUI& ui);
    void OnUpdateNewProblem(CCmdUI& ui);
    void OnUpdateResults(CCmdUI& ui);
    void OnUpdateResultWindows(CCmdUI& ui);
    void OnUpdateDefineLoad(CCmdUI& ui);
    void OnUpdateViewToolBar(CCmdUI& ui);
    void OnUpdateViewStatusBar(CCmdUI& ui);

    // The zoom of the picture: the definition and the solution views zoom, the manual does not.
    void OnZoomIn() { ZoomActiveView(ZoomStep::In); }
    void OnZoomOut() { ZoomActiveView(ZoomStep::Out); }
    void OnZoomFit() { ZoomActiveView(ZoomStep::Fit); }
    void OnUpdateZoom(CCmdUI& ui);

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    CView& AddView(std::unique_ptr<CView> view, unsigned nPaneId);
    void Activate(CView& view);
    bool ActiveViewZooms() const;
    void ZoomActiveView(ZoomStep step);

    CTrabexDoc& m_doc;
    CMessageSink& m_messages;
    CFrameHost& m_host;
    std::vector<std::unique_ptr<CView>> m_views; // in creation order
    CView* m_pActiveView = nullptr;
};

template <class V> V* CMainFrame::FindView() const {
    for (const auto& view : m_views) {
        if (auto* found = dynamic_cast<V*>(view.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class V> void CMainFrame::SwitchToView(unsigned nPaneId) {
    if (dynamic_cast<V*>(m_pActiveView) != nullptr) {
        return;
    }
    CView* pNew = FindView<V>();
    if (pNew == nullptr) {
        pNew = &AddView(std::make_unique<V>(), nPaneId);
        pNew->OnInitialUpdate();
    }
    Activate(*pNew);
}
