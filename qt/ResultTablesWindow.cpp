#include "ResultTablesWindow.h"

#include "document/TrabexDoc.h"
#include "output/CsvTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

constexpr int kSortRole = Qt::UserRole;
constexpr int kExactRole = Qt::UserRole + 1;

// Numbers sort by value, a missing one last, whatever their text on screen.
class CNumberItem : public QTableWidgetItem {
public:
    explicit CNumberItem(double value) {
        setData(kSortRole, std::isnan(value) ? std::numeric_limits<double>::infinity() : value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(kSortRole).toDouble() < other.data(kSortRole).toDouble();
    }
};

// The cell as its column shows it, and exactly for the clipboard.
QTableWidgetItem* ItemOf(const TableCell& cell, const TableColumn& column) {
    const double* number = std::get_if<double>(&cell);
    QTableWidgetItem* item = number != nullptr ? new CNumberItem(*number) : new QTableWidgetItem;
    item->setData(Qt::DisplayRole, QString::fromStdString(ShownCell(cell, column.form)));
    item->setData(kExactRole, QString::fromStdString(ExactCell(cell)));
    return item;
}

} // namespace

CResultTableWidget::CResultTableWidget(const ResultTable& table, QWidget* parent)
    : QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(table.columns.size()),
                   parent),
      m_table(table) {
    setObjectName(QString::fromStdString(table.name));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const TableColumn& column : table.columns) {
        headings << QString::fromStdString(column.heading);
    }
    setHorizontalHeaderLabels(headings);
    verticalHeader()->hide();
    for (int r = 0; r < rowCount(); ++r) {
        const std::vector<TableCell>& row = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount() && c < static_cast<int>(row.size()); ++c) {
            const auto column = static_cast<std::size_t>(c);
            setItem(r, c, ItemOf(row[column], table.columns[column]));
        }
    }
    // Sorting starts on the first column, rising, which is the order the tables come in; the
    // widths are taken after, so that the first heading leaves room for the sort arrow.
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    resizeColumnsToContents();
    resizeRowsToContents();
}

QString CResultTableWidget::SelectionText() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) {
        return {};
    }
    int top = rowCount(), bottom = -1, left = columnCount(), right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    QStringList lines;
    QStringList headings;
    for (int c = left; c <= right; ++c) {
        headings << horizontalHeaderItem(c)->text();
    }
    lines << headings.join('\t');
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* cell = item(r, c);
            fields << (cell != nullptr && cell->isSelected() ? cell->data(kExactRole).toString()
                                                             : QString());
        }
        lines << fields.join('\t');
    }
    return lines.join('\n') + '\n';
}

void CResultTableWidget::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectionText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool ExportResultTable(const ResultTable& table, const QString& path, QString& error) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    WriteCsv(out, table);
    out.close();
    if (!out) {
        error = QString("Cannot write %1.").arg(path);
        return false;
    }
    return true;
}

namespace {

const char* const kNoResults =
    "No results to show: the problem has changed since it was solved, or its solution was "
    "refused.\nSolve the problem again and its result tables will come back here.";

} // namespace

CResultTablesWindow::CResultTablesWindow(CTrabexDoc& document, QWidget* parent)
    : QDialog(parent), m_document(document) {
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
    Follow();
}

void CResultTablesWindow::Follow() {
    const std::uint64_t revision = m_document.ResultsRevision();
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
    const int shown = m_pTabs->currentIndex();
    RemoveTables();
    const ResultRecords records = ResultRecords::Of(
        m_document.GetStructure(), m_document.SummariseSamples(), m_document.DrawingOrigin());
    for (const ResultTable& table : ResultTables(records)) {
        m_pTabs->addTab(new CResultTableWidget(table, m_pTabs), QString::fromStdString(table.name));
    }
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
        m_pTabs->removeTab(0);
        delete table;
    }
}

// The file dialog waits for the user: the table is written only if its results are still the
// document's when a file has been chosen.
void CResultTablesWindow::ExportShownTable() {
    Follow();
    const auto* shown = dynamic_cast<const CResultTableWidget*>(m_pTabs->currentWidget());
    if (shown == nullptr) {
        return;
    }
    const std::uint64_t revision = m_document.ResultsRevision();
    const ResultTable table = shown->Table();
    const QString path = QFileDialog::getSaveFileName(this, "Export CSV",
                                                      QString::fromStdString(table.name + ".csv"),
                                                      "CSV files (*.csv);;All files (*)");
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (m_document.ResultsRevision() != revision) {
        error = "The results changed while the file was chosen: nothing was written.";
    } else if (ExportResultTable(table, path, error)) {
        return;
    }
    QMessageBox::warning(this, "Export CSV", error);
}
