#pragma once

#include "CmdTarget.h"
#include "NullMessageSink.h"
#include "PrintInfo.h"
#include "Types.h"

#include <optional>

class CDC;
class CDialogRunner;
class CMessageSink;
class CViewHost;

// A view in a host window. The host and the message sink are handed in and never owned. Without a
// host the view is not shown: its client rectangle is empty and invalidation does nothing.
class CView : public CCmdTarget {
public:
    void Attach(CViewHost* pHost, CMessageSink* pMessages);

    CMessageSink* GetMessages() const { return m_pMessages; }
    // Where the view's messages go: the sink it was attached with, or nowhere while it has none.
    CMessageSink& Messages();
    CViewHost* GetHost() const { return m_pHost; }
    // What runs the view's dialogs: its window; nothing while the view has none. Hand it to
    // CDialog::DoModal.
    CDialogRunner* GetDialogRunner() const;

    CRect GetClientRect() const;
    void Invalidate(bool bErase = true);

    unsigned GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(unsigned nID) { m_nID = nID; }

    virtual void OnInitialUpdate();
    // Paints the background; true means it is done. The plain view fills its client area white.
    virtual bool OnEraseBkgnd(CDC& dc);
    virtual void OnDraw(CDC& dc) = 0;
    virtual void OnLButtonDown(unsigned nFlags, CPoint point);

    // Printing: prepare (false cancels), begin, one OnPrint per page, end. OnPrint draws the page
    // with OnDraw unless a view does more.
    virtual bool OnPreparePrinting(CPrintInfo& info);
    virtual void OnBeginPrinting(CDC& dc, CPrintInfo& info);
    virtual void OnPrint(CDC& dc, CPrintInfo& info);
    virtual void OnEndPrinting(CDC& dc, CPrintInfo& info);

    // Scrolling views report the size of what they draw; plain views fit their window (0 x 0).
    virtual CSize GetTotalSize() const { return CSize{}; }
    // The part of its coordinates where the view draws the problem, for framing it in the
    // window; nothing when there is nothing to frame.
    virtual std::optional<CRect> GetDrawingExtent() const { return std::nullopt; }

protected:
    // Handlers for views that print: put them in the message map for ID_FILE_PRINT,
    // ID_FILE_PRINT_DIRECT and ID_FILE_PRINT_PREVIEW.
    void OnFilePrint();
    void OnFilePrintPreview();

private:
    CViewHost* m_pHost = nullptr;
    CMessageSink* m_pMessages = nullptr;
    CNullMessageSink m_noMessages;
    unsigned m_nID = 0;
};
