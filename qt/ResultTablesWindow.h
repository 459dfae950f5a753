#pragma once

#include "output/ResultTables.h"

#include <QString>
#include <QTableWidget>

#include <vector>

class QDialog;
class QWidget;

// One result table shown for reading: every cell as its column shows it to a person (results at
// three decimals, counts and inputs as held), sorted by value when a heading is clicked, and
// Ctrl+C copies the selected cells with their headings as tab-separated text, every number
// exactly with a dot, as spreadsheets paste it anywhere.
class CResultTableWidget : public QTableWidget {
public:
    CResultTableWidget(const ResultTable& table, QWidget* parent);

    const ResultTable& Table() const { return m_table; }
    // The selected cells' rectangle (cells inside it but not selected stay empty), headed by
    // the headings of its columns; empty without a selection.
    QString SelectionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ResultTable m_table;
};

// Opens, without blocking, a window over `parent` with a tab for each table and a button that
// exports the shown tab as CSV. The window deletes itself when closed.
QDialog* ShowResultTables(QWidget* parent, const std::vector<ResultTable>& tables);

// Writes the table as CSV to `path`; false, with the reason in `error`, when it cannot.
bool ExportResultTable(const ResultTable& table, const QString& path, QString& error);
