#pragma once

#include "platform/GridHost.h"

#include <map>
#include <string>
#include <utility>

// A grid control for tests: cells hold the texts a user would see and type, two columns as the
// dialogs' grids have.
class CRecordingGrid : public CGridHost {
public:
    void SetRowCount(int nRows) override;
    int GetRowCount() const override { return m_nRows; }
    void SetColumnHeading(int nColumn, const std::string& text) override;
    void SetCell(int nRow, int nColumn, double value) override;
    double GetCell(int nRow, int nColumn) const override;
    void GotoCell(int nRow, int nColumn) override { m_focus = {nRow, nColumn}; }

    // The user's side.
    void Type(int nRow, int nColumn, std::string text);
    std::string Text(int nRow, int nColumn) const;
    std::string Heading(int nColumn) const;
    int GetColumnCount() const { return 2; }
    std::pair<int, int> Focus() const { return m_focus; }

private:
    bool Inside(int nRow, int nColumn) const;

    int m_nRows = 0;
    std::map<int, std::string> m_headings;
    std::map<std::pair<int, int>, std::string> m_cells;
    std::pair<int, int> m_focus{-1, -1};
};
