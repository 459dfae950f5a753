/*
 * Shows one tab per result table of the document's current solution, or a note when there is none,
 * and exports the shown tab as CSV. Follow compares the document's ResultsRevision with the
 * revision last shown and rebuilds only when they differ; revision 0 means there are no results.
 * Each rebuild makes one ResultRecords that all of that solution's tables share. ExportResultTable
 * writes through a replacing file and commits it only when the whole write went well.
 */
#include "ResultTablesWindow.h"

#include "QtText.h"
#include "ReplacingOutput.h"
#include "ResultTableView.h"
#include "document/TrabexDoc.h"
#include "output/CsvTable.h"
#include "platform/ReplacingFile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

bool ExportResultTable(const CRecordTable& table, const QString& path, QString& error) {
    CReplacingFile file(PathFromQ(path), OutputName::Chosen);
    WriteThrough(file, [&table](std::ostream& out) { WriteCsv(out, table); });
    // A failed write skips Commit, so a partial CSV never takes the chosen name and a file already
    // there is kept.
    const ReplaceOutcome outcome = file.IsGood() ? file.Commit() : ReplaceOutcome{file.Fault()};
    if (outcome.fault.empty()) {
        return true;
    }
    // On failure, `error` gets the reason and the call returns false; on success, `error` is left
    // untouched.
    error = ToQ(OutputFailure("table", path, outcome, file.HadFile()));
    return false;
}

namespace {

const char* const kNoResults =
    "No results to show: the problem has changed since it was solved, or its solution was "
    "refused.\nSolve the problem again and its result tables will come back here.";

} // namespace

CResultTablesWindow::CResultTablesWindow(CTrabexDoc& document, QWidget* parent)
    : QDialog(parent), m_document(document) {
    // Closing the window destroys it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("ResultTablesWindow");
    setWindowTitle("Result Tables");
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName("ResultTables");
    layout->addWidget(m_pTabs);
    m_pNote = new QLabel(kNoResults, this);
    m_pNote->setObjectName("ResultTablesNote");
    m_pNote->setAlignment(Qt::AlignCenter);
    m_pNote->setWordWrap(true);
    layout->addWidget(m_pNote);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pExport = buttons->addButton("Export CSV\u2026", QDialogButtonBox::ActionRole);
    m_pExport->setObjectName("ExportCsv");
    connect(m_pExport, &QPushButton::clicked, this, [this] { ExportShownTable(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(900, 400);
    // The window starts out showing either the tables or the note, according to the document's
    // current results.
    Follow();
}

void CResultTablesWindow::Follow() {
    const std::uint64_t revision = m_document.ResultsRevision();
    // When the revision is unchanged, the tabs, the selection and any scrolling are left as they
    // are.
    if (m_shownRevision == revision) {
        return;
    }
    m_shownRevision = revision;
    if (revision == 0) {
        ShowNote();
    } else {
        ShowTables();
    }
}

// The tab shown stays shown, so that a new solution reads where the last one was read.
void CResultTablesWindow::ShowTables() {
    // The index is read before RemoveTables empties the tabs.
    const int shown = m_pTabs->currentIndex();
    RemoveTables();
    // All tables made from `records` share this one immutable set of records.
    const auto records = std::make_shared<const ResultRecords>(ResultRecords::Of(
        m_document.GetStructure(), m_document.SummariseSamples(), m_document.DrawingOrigin()));
    for (CRecordTable& table : RecordTables(records)) {
        const QString name = QString::fromStdString(table.Name());
        m_pTabs->addTab(new CResultTableView(std::move(table), m_pTabs), name);
    }
    // Adding tabs leaves tab 0 current, so 0, -1 (no tab before) and an index past the new count
    // all stay on the first table.
    if (shown > 0 && shown < m_pTabs->count()) {
        m_pTabs->setCurrentIndex(shown);
    }
    m_pNote->hide();
    m_pTabs->show();
    m_pExport->setEnabled(true);
    if (m_pTabs->currentWidget() != nullptr) {
        m_pTabs->currentWidget()->setFocus(); // so that Ctrl+A and Ctrl+C work straight away
    }
}

void CResultTablesWindow::ShowNote() {
    RemoveTables();
    m_pTabs->hide();
    m_pExport->setEnabled(false);
    m_pNote->show();
}

// At once, not later: a table of results that are gone must not be found, copied or exported.
void CResultTablesWindow::RemoveTables() {
    while (m_pTabs->count() > 0) {
        QWidget* table = m_pTabs->widget(0);
        // removeTab leaves the widget alive, so it is deleted here.
        m_pTabs->removeTab(0);
        delete table;
    }
}

// The file dialog waits for the user: the table is written only if its results are still the
// document's when a file has been chosen.
void CResultTablesWindow::ExportShownTable() {
    // Follow runs first, so a table whose results are gone is replaced, or the note is shown,
    // before a tab is picked.
    Follow();
    // This is null when the note is shown and there is no tab.
    const auto* shown = dynamic_cast<const CResultTableView*>(m_pTabs->currentWidget());
    if (shown == nullptr) {
        return;
    }
    const std::uint64_t revision = m_document.ResultsRevision();
    // The table is copied, so what gets written does not depend on the view after the modal file
    // dialog returns.
    const CRecordTable table = shown->Table();
    const QString path = QFileDialog::getSaveFileName(this, "Export CSV",
                                                      QString::fromStdString(table.Name() + ".csv"),
                                                      "CSV files (*.csv);;All files (*)");
    if (path.isEmpty()) {
        return;
    }
    QString error;
    // The table is written only when the results are still those of the revision read before the
    // dialog opened.
    if (m_document.ResultsRevision() != revision) {
        error = "The results changed while the file was chosen: nothing was written.";
    } else if (ExportResultTable(table, path, error)) {
        return;
    }
    QMessageBox::warning(this, "Export CSV", error);
}
