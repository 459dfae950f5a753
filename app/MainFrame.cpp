/*
 * Keeps the frame's views, one per class, owned in m_views in creation order, and tracks which one
 * is shown. Commands switch between the definition, solution and manual views, and zoom commands
 * go to the shown view's host window. AddView makes a view's window through the host, attaches the
 * message sink, and gives each view the document or the manual's file list. Activate swaps
 * visibility and pane ids so that the shown view always holds AFX_IDW_PANE_FIRST. The update
 * handlers enable commands from the document's flags and from the class of the active view.
 */
#include "MainFrame.h"

#include "ManualView1.h"
#include "definition/TrabexView.h"
#include "document/TrabexDoc.h"
#include "results/BendingMom.h"

// The three references are held, not copied, so the document, the sink and the host must outlive
// the frame.
CMainFrame::CMainFrame(CTrabexDoc& doc, CMessageSink& messages, CFrameHost& host)
    : m_doc(doc), m_messages(messages), m_host(host) {}

std::span<const CCmdEntry> CMainFrame::GetMessageMap() const {
    // Built once and kept for the whole run, since the returned span points into it. ID_NEWPROBLEM
    // and ID_Problem run the same handler. The result-window commands share one enable rule, and
    // so do the three zoom commands.
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_MOMENTS, &CMainFrame::OnSolveProblem),
        CCmdEntry::Update(ID_MOMENTS, &CMainFrame::OnUpdateSolveProblem),
        CCmdEntry::Command(ID_NEWPROBLEM, &CMainFrame::OnProblemSpecification),
        CCmdEntry::Update(ID_NEWPROBLEM, &CMainFrame::OnUpdateNewProblem),
        CCmdEntry::Command(ID_Problem, &CMainFrame::OnProblemSpecification),
        CCmdEntry::Command(ID_MANUAL, &CMainFrame::OnManual),
        CCmdEntry::Update(ID_RESULTS, &CMainFrame::OnUpdateResults),
        CCmdEntry::Command(ID_RESULT_TABLES, &CMainFrame::OnResultTables),
        CCmdEntry::Update(ID_RESULT_TABLES, &CMainFrame::OnUpdateResultWindows),
        CCmdEntry::Command(ID_REPORT, &CMainFrame::OnReport),
        CCmdEntry::Update(ID_REPORT, &CMainFrame::OnUpdateResultWindows),
        CCmdEntry::Update(ID_DEFINE_LOAD, &CMainFrame::OnUpdateDefineLoad),
        CCmdEntry::Command(ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolBar),
        CCmdEntry::Update(ID_VIEW_TOOLBAR, &CMainFrame::OnUpdateViewToolBar),
        CCmdEntry::Command(ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar),
        CCmdEntry::Update(ID_VIEW_STATUS_BAR, &CMainFrame::OnUpdateViewStatusBar),
        CCmdEntry::Command(ID_ZOOM_IN, &CMainFrame::OnZoomIn),
        CCmdEntry::Update(ID_ZOOM_IN, &CMainFrame::OnUpdateZoom),
        CCmdEntry::Command(ID_ZOOM_OUT, &CMainFrame::OnZoomOut),
        CCmdEntry::Update(ID_ZOOM_OUT, &CMainFrame::OnUpdateZoom),
        CCmdEntry::Command(ID_ZOOM_FIT, &CMainFrame::OnZoomFit),
        CCmdEntry::Update(ID_ZOOM_FIT, &CMainFrame::OnUpdateZoom),
    };
    return map;
}

void CMainFrame::CreateFirstView() {
    // A second call does nothing once any view exists.
    if (!m_views.empty()) {
        return;
    }
    // Set directly rather than through Activate: there is no old view to hide, and the pane id is
    // already the first-pane one.
    CView& view = AddView(std::make_unique<CTrabexView>(), AFX_IDW_PANE_FIRST);
    m_pActiveView = &view;
    m_host.ShowViewWindow(view, true);
    // The layout is recalculated last, so the shown and initialised view fills the client area.
    view.OnInitialUpdate();
    m_host.RecalcLayout();
}

CView& CMainFrame::AddView(std::unique_ptr<CView> view, unsigned nPaneId) {
    // The reference is taken before the move empties the pointer. It stays valid as m_views grows,
    // because reallocation moves only the owning pointers.
    CView& added = *view;
    m_views.push_back(std::move(view));
    added.SetDlgCtrlID(nPaneId);
    added.Attach(m_host.CreateViewWindow(added), &m_messages);
    // Only document views receive the document. The manual view receives the host's list of places
    // to look instead.
    if (auto* pDocView = dynamic_cast<CDocumentView<CTrabexDoc>*>(&added)) {
        pDocView->SetDocument(&m_doc);
    }
    if (auto* pManual = dynamic_cast<CManualView1*>(&added)) {
        pManual->SetManualFiles(m_host.ManualFiles());
    }
    return added;
}

// The shown view always carries the first-pane id; the one it replaces takes over its old id.
void CMainFrame::Activate(CView& view) {
    // The new view's id is read before it is overwritten. Example: the definition view holds
    // AFX_IDW_PANE_FIRST and the solution view was created with 2; after Activate(solution), the
    // solution view holds AFX_IDW_PANE_FIRST and the definition view holds 2.
    CView* pOld = m_pActiveView;
    m_pActiveView = &view;
    m_host.ShowViewWindow(view, true);
    if (pOld != nullptr) {
        m_host.ShowViewWindow(*pOld, false);
        pOld->SetDlgCtrlID(view.GetDlgCtrlID());
    }
    view.SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    m_host.RecalcLayout();
}

void CMainFrame::OnSolveProblem() {
    // The 2 applies only when the solution view is first created; later switches keep the id left
    // by earlier swaps.
    SwitchToView<CBendingMom>(2);
}

void CMainFrame::OnProblemSpecification() {
    if (dynamic_cast<CTrabexView*>(m_pActiveView) != nullptr) {
        return;
    }
    SwitchToView<CTrabexView>(1);
}

void CMainFrame::OnManual() {
    SwitchToView<CManualView1>(3);
}

void CMainFrame::OnResultTables() {
    m_host.ShowResultTables();
}

void CMainFrame::OnReport() {
    m_host.ShowReport();
}

void CMainFrame::OnViewToolBar() {
    // Toggles the bar by reading its current state from the host.
    m_host.ShowBar(ID_VIEW_TOOLBAR, !m_host.IsBarVisible(ID_VIEW_TOOLBAR));
}

void CMainFrame::OnViewStatusBar() {
    m_host.ShowBar(ID_VIEW_STATUS_BAR, !m_host.IsBarVisible(ID_VIEW_STATUS_BAR));
}

void CMainFrame::OnUpdateSolveProblem(CCmdUI& ui) {
    // Solving needs points complete, loads defined, supports defined and loads complete. The New
    // Problem rule below is the same minus loads complete.
    ui.Enable(m_doc.Flags().m_bPointsComplete && m_doc.Flags().m_bLoadsDefined &&
              m_doc.Flags().m_bSupportsDefined && m_doc.Flags().m_bLoadsComplete);
}

void CMainFrame::OnUpdateNewProblem(CCmdUI& ui) {
    ui.Enable(m_doc.Flags().m_bPointsComplete && m_doc.Flags().m_bLoadsDefined &&
              m_doc.Flags().m_bSupportsDefined);
}

void CMainFrame::OnUpdateResults(CCmdUI& ui) {
    // Enabled only while the solution view is shown and both diagram flags are set.
    ui.Enable(dynamic_cast<CBendingMom*>(m_pActiveView) != nullptr && m_doc.Flags().m_bBMDShown &&
              m_doc.Flags().m_bSFDShown);
}

// Offered with the rest of the Results menu: from the solution view, under its rule.
void CMainFrame::OnUpdateResultWindows(CCmdUI& ui) {
    // Null when the shown view is not the solution view, which disables both result windows.
    const auto* solution = dynamic_cast<const CBendingMom*>(m_pActiveView);
    ui.Enable(solution != nullptr && solution->OffersResults());
}

void CMainFrame::OnUpdateDefineLoad(CCmdUI& ui) {
    ui.Enable(dynamic_cast<CTrabexView*>(m_pActiveView) != nullptr &&
              m_doc.Flags().m_bPropertiesDefined);
}

void CMainFrame::OnUpdateViewToolBar(CCmdUI& ui) {
    ui.Enable(true);
    // A check of 1 marks the menu item checked; 0 clears it.
    ui.SetCheck(m_host.IsBarVisible(ID_VIEW_TOOLBAR) ? 1 : 0);
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI& ui) {
    ui.Enable(true);
    ui.SetCheck(m_host.IsBarVisible(ID_VIEW_STATUS_BAR) ? 1 : 0);
}

bool CMainFrame::ActiveViewZooms() const {
    // Every other view class, the manual included, does not zoom.
    return dynamic_cast<CTrabexView*>(m_pActiveView) != nullptr ||
           dynamic_cast<CBendingMom*>(m_pActiveView) != nullptr;
}

void CMainFrame::ZoomActiveView(ZoomStep step) {
    // A view without a host window ignores zoom.
    if (ActiveViewZooms() && m_pActiveView->GetHost() != nullptr) {
        m_pActiveView->GetHost()->Zoom(step);
    }
}

void CMainFrame::OnUpdateZoom(CCmdUI& ui) {
    // Uses the same test as ZoomActiveView, so an enabled zoom command always reaches a view that
    // zooms.
    ui.Enable(ActiveViewZooms());
}
