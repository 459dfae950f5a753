#pragma once

#include "View.h"

// Text mapping mode: one logical unit is one pixel, y downward.
inline constexpr int MM_TEXT = 1;

// A view that draws more than its window shows; the host scrolls over the total size.
class CScrollView : public CView {
public:
    void SetScrollSizes(int nMapMode, CSize sizeTotal) {
        m_nMapMode = nMapMode;
        m_sizeTotal = sizeTotal;
    }
    CSize GetTotalSize() const override { return m_sizeTotal; }
    int GetMapMode() const { return m_nMapMode; }

private:
    int m_nMapMode = MM_TEXT;
    CSize m_sizeTotal;
};
