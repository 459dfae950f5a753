#pragma once

#include "View.h"

// A view of a document of type TDocument, which is handed in and never owned.
template <class TDocument> class CDocumentView : public CView {
public:
    using CView::Attach;
    void Attach(CViewHost* pHost, TDocument* pDocument, CMessageSink* pMessages) {
        m_pDocument = pDocument;
        CView::Attach(pHost, pMessages);
    }
    void SetDocument(TDocument* pDocument) { m_pDocument = pDocument; }
    TDocument* GetDocument() const { return m_pDocument; }

private:
    TDocument* m_pDocument = nullptr;
};
