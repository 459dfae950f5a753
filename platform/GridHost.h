#pragma once

#include <string>

// A grid control of numeric cells. Rows and columns count from 0.
class CGridHost {
public:
    virtual ~CGridHost() = default;

    virtual void SetRowCount(int nRows) = 0;
    virtual int GetRowCount() const = 0;
    virtual void SetColumnHeading(int nColumn, const std::string& text) = 0;
    virtual void SetCell(int nRow, int nColumn, double value) = 0;
    // The number the user left in the cell; NaN when the cell holds no number.
    virtual double GetCell(int nRow, int nColumn) const = 0;
    // Moves the focus to the cell, ready to be typed over.
    virtual void GotoCell(int nRow, int nColumn) = 0;
};
