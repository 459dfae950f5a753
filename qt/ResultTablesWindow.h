#pragma once

#include "output/ResultTables.h"

#include <QDialog>
#include <QString>
#include <QTableWidget>

#include <cstdint>
#include <optional>

class CTrabexDoc;
class QLabel;
class QPushButton;
class QTabWidget;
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

// The document's result tables in a window of their own beside the views, without blocking
// them: a tab for each table and a button that exports the shown tab as CSV. The window follows
// the document's results: new ones take the tables' place, and while the document holds none
// (the model changed, a new problem came, the solution was refused) a note says so and there is
// nothing to copy or export. The window deletes itself when closed.
class CResultTablesWindow : public QDialog {
public:
    CResultTablesWindow(CTrabexDoc& document, QWidget* parent);

    // Shows the tables of the results the document holds now, or the note that it holds none;
    // nothing to do while the tables shown are those results.
    void Follow();

private:
    void ShowTables();
    void ShowNote();
    void RemoveTables();
    void ExportShownTable();

    CTrabexDoc& m_document;
    std::optional<std::uint64_t> m_shownRevision;
    QTabWidget* m_pTabs = nullptr;
    QLabel* m_pNote = nullptr;
    QPushButton* m_pExport = nullptr;
};

// Writes the table as CSV to `path`; false, with the reason in `error`, when it cannot.
bool ExportResultTable(const ResultTable& table, const QString& path, QString& error);
