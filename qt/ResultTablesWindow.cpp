#include "ResultTablesWindow.h"

#include "output/CsvTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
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

void ExportShownTable(QDialog& window, QTabWidget& tabs) {
    const auto* shown = dynamic_cast<const CResultTableWidget*>(tabs.currentWidget());
    if (shown == nullptr) {
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        &window, "Export CSV", QString::fromStdString(shown->Table().name + ".csv"),
        "CSV files (*.csv);;All files (*)");
    QString error;
    if (!path.isEmpty() && !ExportResultTable(shown->Table(), path, error)) {
        QMessageBox::warning(&window, "Export CSV", error);
    }
}

} // namespace

QDialog* ShowResultTables(QWidget* parent, const std::vector<ResultTable>& tables) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("ResultTablesWindow");
    window->setWindowTitle("Result Tables");
    auto* layout = new QVBoxLayout(window);
    auto* tabs = new QTabWidget(window);
    tabs->setObjectName("ResultTables");
    for (const ResultTable& table : tables) {
        tabs->addTab(new CResultTableWidget(table, tabs), QString::fromStdString(table.name));
    }
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QPushButton* exportButton =
        buttons->addButton("Export CSV\u2026", QDialogButtonBox::ActionRole);
    exportButton->setObjectName("ExportCsv");
    QObject::connect(exportButton, &QPushButton::clicked, window,
                     [window, tabs] { ExportShownTable(*window, *tabs); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    window->resize(900, 400);
    window->show();
    if (tabs->currentWidget() != nullptr) {
        tabs->currentWidget()->setFocus(); // so that Ctrl+A and Ctrl+C work straight away
    }
    return window;
}
