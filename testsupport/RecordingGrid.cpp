/*
 * A grid with two fixed columns whose cells are kept as text keyed by (row, column). Numbers set
 * by the dialog pass through FormatNumber and are read back through ParseNumber, so tests see and
 * type exactly what a user would.
 */
#include "RecordingGrid.h"

#include "platform/Format.h"

#include <algorithm>
#include <iterator>
#include <limits>

bool CRecordingGrid::Inside(int nRow, int nColumn) const {
    return nRow >= 0 && nRow < m_nRows && nColumn >= 0 && nColumn < GetColumnCount();
}

void CRecordingGrid::SetRowCount(int nRows) {
    // Negative counts become 0. Shrinking erases cells in the rows removed. Growing adds no
    // entries, and missing cells read as empty text.
    m_nRows = std::max(nRows, 0);
    std::erase_if(m_cells, [this](const auto& cell) { return cell.first.first >= m_nRows; });
}

void CRecordingGrid::SetColumnHeading(int nColumn, const std::string& text) {
    // Headings are not bounds-checked against the two columns.
    m_headings[nColumn] = text;
}

void CRecordingGrid::SetCell(int nRow, int nColumn, double value) {
    // Writes outside the grid are dropped silently.
    if (Inside(nRow, nColumn)) {
        m_cells[{nRow, nColumn}] = FormatNumber(value);
    }
}

double CRecordingGrid::GetCell(int nRow, int nColumn) const {
    // An empty or unparsable cell gives NaN, which compares unequal to everything, including
    // itself.
    return ParseNumber(Text(nRow, nColumn)).value_or(std::numeric_limits<double>::quiet_NaN());
}

void CRecordingGrid::Type(int nRow, int nColumn, std::string text) {
    if (Inside(nRow, nColumn)) {
        // Typed text is stored exactly as given, without formatting, so the dialog's parsing of it
        // can be tested.
        m_cells[{nRow, nColumn}] = std::move(text);
    }
}

std::string CRecordingGrid::Text(int nRow, int nColumn) const {
    auto it = m_cells.find({nRow, nColumn});
    return it != m_cells.end() ? it->second : std::string();
}

std::string CRecordingGrid::Heading(int nColumn) const {
    auto it = m_headings.find(nColumn);
    return it != m_headings.end() ? it->second : std::string();
}
