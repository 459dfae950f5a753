/*
 * Opens a cell's editor with a real double click and takes the last visible QLineEdit among the
 * table's children as that editor.
 */
#include "GridTyping.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

bool TypeIntoCell(QTableWidget& table, int row, int column, const QString& text) {
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {},
                       table.visualItemRect(table.item(row, column)).center());
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : table.findChildren<QLineEdit*>()) {
        editor = edit->isVisible() ? edit : editor;
    }
    if (editor == nullptr) {
        return false;
    }
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Polls up to 50 times at 10 ms, about half a second, for the queued commit to reach the cell.
    for (int i = 0; i < 50 && table.item(row, column)->text() != text; ++i) {
        QTest::qWait(10);
    }
    return table.item(row, column)->text() == text;
}
