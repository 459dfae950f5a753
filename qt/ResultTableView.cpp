/*
 * Adapts a CRecordTable to Qt's model interface through m_order, which maps each model row to a
 * row of the table. Sorting only reorders that vector, and every data call reads its cell through
 * it. The view installs the model and turns on sorting by header clicks. On Ctrl+C the view puts
 * SelectionText on the clipboard, which reads each cell's exact role in the order the rows are
 * shown.
 */
#include "ResultTableView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

double SortKey(double value) {
    // NaN compares false with everything and would break the strict weak ordering that stable_sort
    // needs. Mapping it to infinity puts missing values last when rising and first when falling.
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

// Numbers by value before texts, texts by text.
bool Before(const TableCell& a, const TableCell& b) {
    const double* x = std::get_if<double>(&a);
    const double* y = std::get_if<double>(&b);
    if (x != nullptr && y != nullptr) {
        return SortKey(*x) < SortKey(*y);
    }
    // In a mixed pair the number comes first: Before(2.0, "x") is true and Before("x", 2.0) is
    // false.
    if (x != nullptr || y != nullptr) {
        return x != nullptr;
    }
    // Texts compare byte by byte, so "B" sorts before "a".
    return std::get<std::string>(a) < std::get<std::string>(b);
}

} // namespace

CResultTableModel::CResultTableModel(CRecordTable table, QObject* parent)
    : QAbstractTableModel(parent), m_table(std::move(table)), m_order(m_table.RowCount()) {
    // m_order starts as 0, 1, 2, ..., so before any sort each model row shows the table row of the
    // same number.
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
}

int CResultTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no valid index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int CResultTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.Columns().size());
}

TableCell CResultTableModel::CellAt(const QModelIndex& index) const {
    // The row is a model row, translated through m_order to the table's row; the column is used as
    // it is.
    return m_table.Cell(m_order[static_cast<std::size_t>(index.row())],
                        static_cast<std::size_t>(index.column()));
}

QVariant CResultTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TableCell cell = CellAt(index);
    const double* number = std::get_if<double>(&cell);
    switch (role) {
    case Qt::DisplayRole: {
        const ColumnForm form = m_table.Columns()[static_cast<std::size_t>(index.column())].form;
        return QString::fromStdString(ShownCell(cell, form));
    }
    case Qt::TextAlignmentRole:
        // Numbers are aligned right and texts keep the view's default alignment.
        return number != nullptr ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case kSortRole:
        return number != nullptr ? QVariant(SortKey(*number)) : QVariant();
    case kExactRole:
        return QString::fromStdString(ExactCell(cell));
    default:
        return {};
    }
}

QVariant CResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        // Vertical headers, other roles and out-of-range sections go to the base class.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromStdString(m_table.Columns()[static_cast<std::size_t>(section)].heading);
}

// The selection and the current cell follow their rows to the rows' new places.
void CResultTableModel::sort(int column, Qt::SortOrder order) {
    // A column outside the table is ignored and leaves the order unchanged.
    if (column < 0 || column >= columnCount()) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The old order is kept because persistent indexes still name old model rows, and only
    // `before` maps those rows to table rows.
    const std::vector<std::size_t> before = m_order;
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        const TableCell x = m_table.Cell(a, c);
        const TableCell y = m_table.Cell(b, c);
        // Falling order swaps the arguments instead of negating the result, so rows with equal
        // values keep their relative order in both directions.
        return order == Qt::AscendingOrder ? Before(x, y) : Before(y, x);
    });
    std::vector<int> placeOf(m_order.size());
    for (std::size_t row = 0; row < m_order.size(); ++row) {
        // placeOf inverts the new order, from table row to model row. With before [0,1,2] and
        // after [2,0,1], placeOf is [1,2,0], so a selection on old model row 0 (table row 0) moves
        // to row 1.
        placeOf[m_order[row]] = static_cast<int>(row);
    }
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& index : kept) {
        moved << this->index(placeOf[before[static_cast<std::size_t>(index.row())]],
                             index.column());
    }
    // Selections and the current cell are persistent indexes, which is why they follow their rows.
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

CResultTableView::CResultTableView(CRecordTable table, QWidget* parent)
    : QTableView(parent), m_pModel(new CResultTableModel(std::move(table), this)) {
    setObjectName(QString::fromStdString(m_pModel->Table().Name()));
    setModel(m_pModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Row 0's size hint is used for every row. An empty table keeps Qt's default row height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (m_pModel->rowCount() > 0) {
        verticalHeader()->setDefaultSectionSize(sizeHintForRow(0));
    }
    // Sorting starts on the first column, rising, which is the order the tables come in; the
    // widths are taken after, so that the first heading leaves room for the sort arrow.
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Turning sorting on makes the view sort by the current indicator at once, so the model's sort
    // runs on column 0 rising. Because that sort is stable, the rows stay in the table's own
    // order.
    setSortingEnabled(true);
    resizeColumnsToContents();
}

QString CResultTableView::SelectionText() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) {
        return {};
    }
    // The bounds start inverted, so the first range sets all four of them.
    int top = model()->rowCount(), bottom = -1, left = model()->columnCount(), right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    QStringList lines;
    QStringList headings;
    for (int c = left; c <= right; ++c) {
        headings << model()->headerData(c, Qt::Horizontal).toString();
    }
    lines << headings.join('\t');
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c) {
            const QModelIndex index = model()->index(r, c);
            // contains checks the cell against every selected range, so cells in the gaps between
            // ranges give empty fields.
            fields << (selection.contains(index)
                           ? model()->data(index, CResultTableModel::kExactRole).toString()
                           : QString());
        }
        lines << fields.join('\t');
    }
    // Every line, the last included, ends in a newline. Headings "x" and "y" over one row gives
    // "x\ty\n1.5\t2\n".
    return lines.join('\n') + '\n';
}

void CResultTableView::keyPressEvent(QKeyEvent* event) {
    // Which keys match Copy depends on the platform. The event is accepted so that QTableView's
    // own copy does not run.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectionText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
