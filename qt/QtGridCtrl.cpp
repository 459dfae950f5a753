/*
 * Adapts a QTableWidget to the dialog's grid interface. Numbers are written as text with
 * FormatNumber and read back with ParseNumber, and every read first commits any cell still open
 * for editing.
 */
#include "QtGridCtrl.h"

#include "platform/Format.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QTableWidget>

#include <algorithm>
#include <limits>

void CQtGridCtrl::SetRowCount(int nRows) {
    m_table.setRowCount(std::max(nRows, 0));
}

int CQtGridCtrl::GetRowCount() const {
    return m_table.rowCount();
}

void CQtGridCtrl::SetColumnHeading(int nColumn, const std::string& text) {
    if (nColumn < 0) {
        return;
    }
    // A heading past the last column widens the table to reach it.
    if (nColumn >= m_table.columnCount()) {
        m_table.setColumnCount(nColumn + 1);
    }
    m_table.setHorizontalHeaderItem(nColumn, new QTableWidgetItem(QString::fromStdString(text)));
}

void CQtGridCtrl::SetCell(int nRow, int nColumn, double value) {
    // Unlike headings, cells never grow the table: writes outside it are ignored.
    if (nRow < 0 || nRow >= m_table.rowCount() || nColumn < 0 || nColumn >= m_table.columnCount()) {
        return;
    }
    QTableWidgetItem* item = m_table.item(nRow, nColumn);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table.setItem(nRow, nColumn, item);
    }
    item->setText(QString::fromStdString(FormatNumber(value)));
}

double CQtGridCtrl::GetCell(int nRow, int nColumn) const {
    CommitOpenEditor();
    const QTableWidgetItem* item = m_table.item(nRow, nColumn);
    // An empty cell, or text that does not parse, reads as NaN.
    if (item == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return ParseNumber(item->text().toStdString())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

void CQtGridCtrl::GotoCell(int nRow, int nColumn) {
    m_table.setCurrentCell(nRow, nColumn);
    if (QTableWidgetItem* item = m_table.item(nRow, nColumn)) {
        m_table.scrollToItem(item);
    }
    m_table.setFocus(Qt::OtherFocusReason);
}

// A cell still being edited (the user pressed a key that reads the grid without leaving the
// cell) has not handed its text to the table yet.
void CQtGridCtrl::CommitOpenEditor() const {
    QWidget* editor = QApplication::focusWidget();
    // Only a widget inside the viewport, other than the viewport itself, is taken for an editor.
    // commitData makes the delegate write its text into the item.
    if (editor != nullptr && editor != m_table.viewport() &&
        m_table.viewport()->isAncestorOf(editor)) {
        emit m_table.itemDelegate()->commitData(editor);
    }
}
