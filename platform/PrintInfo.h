#pragma once

#include "Types.h"

// What a view learns about the print job it is drawing a page for.
struct CPrintInfo {
    CRect m_rectDraw;        // the printable area of the page, in device units
    unsigned m_nCurPage = 1; // 1-based
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 1;
    bool m_bPreview = false;
    bool m_bContinuePrinting = true;

    void SetMinPage(unsigned n) { m_nMinPage = n; }
    void SetMaxPage(unsigned n) { m_nMaxPage = n; }
    unsigned GetMaxPage() const { return m_nMaxPage; }
};
