/*
 * Supplies the view's default handlers and passes window requests to the host given to Attach;
 * while there is none, each request does nothing or answers empty.
 */
#include "View.h"

#include "DC.h"
#include "ViewHost.h"

void CView::Attach(CViewHost* pHost, CMessageSink* pMessages) {
    m_pHost = pHost;
    m_pMessages = pMessages;
}

CMessageSink& CView::Messages() {
    // Without a sink, messages go to the view's own null sink, so callers never check for one.
    return m_pMessages != nullptr ? *m_pMessages : m_noMessages;
}

CDialogRunner* CView::GetDialogRunner() const {
    return m_pHost;
}

CRect CView::GetClientRect() const {
    return m_pHost != nullptr ? m_pHost->GetClientRect() : CRect{};
}

void CView::Invalidate(bool bErase) {
    if (m_pHost != nullptr) {
        m_pHost->Invalidate(bErase);
    }
}

void CView::OnInitialUpdate() {
    Invalidate(true);
}

bool CView::OnEraseBkgnd(CDC& dc) {
    dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
    return true;
}

void CView::OnLButtonDown(unsigned /*nFlags*/, CPoint /*point*/) {}

bool CView::OnPreparePrinting(CPrintInfo& /*info*/) {
    return true;
}

void CView::OnBeginPrinting(CDC& /*dc*/, CPrintInfo& /*info*/) {}

// Prints each page by the same OnDraw as the screen.
void CView::OnPrint(CDC& dc, CPrintInfo& /*info*/) {
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC& /*dc*/, CPrintInfo& /*info*/) {}

void CView::OnFilePrint() {
    if (m_pHost != nullptr) {
        // false asks for printing, true for the preview.
        m_pHost->PrintView(*this, false);
    }
}

void CView::OnFilePrintPreview() {
    if (m_pHost != nullptr) {
        m_pHost->PrintView(*this, true);
    }
}
