#pragma once

#include "output/ResultTables.h"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>

#include <cstddef>
#include <vector>

// One result table as a model of rows: every cell is worked out from the solution's records
// when a view asks for it, so that the table costs the records it shares with the other tables
// and one number a row for its order, whatever it shows. A cell reads as its column shows it to
// a person (results at three decimals, counts and inputs as held), and exactly for the clipboard.
class CResultTableModel : public QAbstractTableModel {
public:
    // A number's value, a missing one as infinity so that it sorts last; nothing for a text.
    static constexpr int kSortRole = Qt::UserRole;
    // The cell as a program reads it back: every digit of a number, with a dot.
    static constexpr int kExactRole = Qt::UserRole + 1;

    CResultTableModel(CRecordTable table, QObject* parent);

    const CRecordTable& Table() const { return m_table; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Orders the rows by the column's values, numbers by value and texts by text; rows of equal
    // values keep their order, so that sorting by one column and then another sorts by both.
    void sort(int column, Qt::SortOrder order) override;

private:
    TableCell CellAt(const QModelIndex& index) const;

    CRecordTable m_table;
    // The table's row shown at each row of the model.
    std::vector<std::size_t> m_order;
};

// The table shown for reading: sorted by value when a heading is clicked, and Ctrl+C copies the
// selected cells with their headings as tab-separated text, every number exactly with a dot, as
// spreadsheets paste it anywhere. Rows are all of one height, so that a view of many rows
// measures none of them.
class CResultTableView : public QTableView {
public:
    CResultTableView(CRecordTable table, QWidget* parent);

    const CRecordTable& Table() const { return m_pModel->Table(); }
    // The selected cells' rectangle (cells inside it but not selected stay empty), headed by
    // the headings of its columns, in the order shown; empty without a selection.
    QString SelectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CResultTableModel* m_pModel = nullptr;
};
