#pragma once

#include <string>

class CGridHost;

// The grid control of a dialog, bound to its window by DDX_Control. Until it is bound it holds
// nothing: writes are dropped and every cell reads as NaN.
class CSg {
public:
    void Attach(CGridHost* pGrid) { m_pGrid = pGrid; }
    bool IsAttached() const { return m_pGrid != nullptr; }

    void SetRowCount(int nRows);
    int GetRowCount() const;
    void SetColumnHeading(int nColumn, const std::string& text);
    void SetCell(int nRow, int nColumn, double value);
    double GetCell(int nRow, int nColumn) const;
    void GotoCell(int nRow, int nColumn);

private:
    CGridHost* m_pGrid = nullptr;
};
