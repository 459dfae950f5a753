#pragma once

#include "output/ResultTables.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class CTrabexDoc;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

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

// Writes the table as CSV to `path`, through a temporary file beside it that takes the name only
// once whole, so that a failure leaves an earlier file there as it was; anything but a regular
// file at `path` is refused. False, with the reason in `error`, when nothing was written.
bool ExportResultTable(const CRecordTable& table, const QString& path, QString& error);
