#pragma once

#include "platform/GridHost.h"

class QTableWidget;

// A dialog's grid control over a QTableWidget: cells hold the texts the user sees and edits;
// numbers go in as "%.15g" and are read back whatever the locale.
class CQtGridCtrl : public CGridHost {
public:
    explicit CQtGridCtrl(QTableWidget& table) : m_table(table) {}

    void SetRowCount(int nRows) override;
    int GetRowCount() const override;
    void SetColumnHeading(int nColumn, const std::string& text) override;
    void SetCell(int nRow, int nColumn, double value) override;
    double GetCell(int nRow, int nColumn) const override;
    void GotoCell(int nRow, int nColumn) override;

private:
    void CommitOpenEditor() const;

    QTableWidget& m_table;
};
