#pragma once

#include "platform/View.h"

// The solution view: runs the analysis on every repaint and draws the frame with the
// distribution the user picked.
class CBendingMom : public CView {
public:
    void OnDraw(CDC& dc) override;

    void OnBmd();
    void OnSfd();
    void OnDisp();
    void OnResults();

    bool m_bShowSFD = false;
    bool m_bShowBMD = false;
    bool m_bShowSway = false;
    CRect m_rectPrint;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;
};
