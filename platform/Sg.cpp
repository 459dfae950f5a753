/*
 * Forwards each grid call to the bound host grid, or does nothing while there is none. Before
 * DDX_Control binds it, reads give zero rows and NaN cells, so a dialog may touch the grid early.
 */
#include "Sg.h"

#include "GridHost.h"

#include <limits>

void CSg::SetRowCount(int nRows) {
    if (m_pGrid != nullptr) {
        m_pGrid->SetRowCount(nRows);
    }
}

int CSg::GetRowCount() const {
    // Zero rows while unbound, so loops over the rows run no times.
    return m_pGrid != nullptr ? m_pGrid->GetRowCount() : 0;
}

void CSg::SetColumnHeading(int nColumn, const std::string& text) {
    if (m_pGrid != nullptr) {
        m_pGrid->SetColumnHeading(nColumn, text);
    }
}

void CSg::SetCell(int nRow, int nColumn, double value) {
    if (m_pGrid != nullptr) {
        m_pGrid->SetCell(nRow, nColumn, value);
    }
}

double CSg::GetCell(int nRow, int nColumn) const {
    if (m_pGrid == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return m_pGrid->GetCell(nRow, nColumn);
}

void CSg::GotoCell(int nRow, int nColumn) {
    if (m_pGrid != nullptr) {
        m_pGrid->GotoCell(nRow, nColumn);
    }
}
