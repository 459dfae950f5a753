/*
 * Tests the result tables window over the example portal frame: each test solves the problem and
 * opens the window through Open, which runs the moments command, triggers the Results menu action
 * and brings the named tab forward. It then compares what the window shows, copies or exports with
 * the tables that ResultTables builds straight from the document. Split and Number turn clipboard
 * text back into fields and exact doubles, so copies are checked value for value. TearDown closes
 * any window a test opened and lets events settle before the next test.
 */
#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "output/CsvTable.h"
#include "output/ResultTables.h"
#include "qt/QtMainFrame.h"
#include "qt/ResultTableView.h"
#include "qt/ResultTablesWindow.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The result tables window on the example portal frame: tabs, sorting, Ctrl+C and CSV export.

namespace {

class ResultTablesWindow : public PortalFrameWindow {
protected:
    void TearDown() override {
        if (window != nullptr) {
            // Skipped when Open never found the window, so a failed test still tears down.
            window->close();
        }
        Settle();
    }

    // Solves the problem, opens the window from the Results menu and shows the named tab.
    CResultTableView* Open(const char* name) {
        frame.RunCommand(ID_MOMENTS);
        Settle();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return and can only be used in
        // functions returning void.
        EXPECT_TRUE(frame.Action(ID_RESULT_TABLES)->isEnabled());
        frame.Action(ID_RESULT_TABLES)->trigger();
        Settle();
        window = frame.findChild<QDialog*>("ResultTablesWindow");
        // Returning null lets each caller ASSERT_NE on the result and stop there.
        if (window == nullptr) {
            return nullptr;
        }
        auto* tabs = window->findChild<QTabWidget*>("ResultTables");
        auto* table = window->findChild<CResultTableView*>(name);
        if (tabs == nullptr || table == nullptr) {
            return nullptr;
        }
        // Makes the named table the current tab, so selections and key clicks go to the table
        // being shown.
        tabs->setCurrentWidget(table);
        return table;
    }

    // The tables the document gives now, to compare the window with.
    std::vector<ResultTable> Expected() {
        CTrabexDoc& doc = frame.App().GetDoc();
        // Rebuilt from the document's structure, summarised samples and drawing origin on each
        // call, in tab order: front() is the joints table and [1] the beams table.
        return ResultTables(
            ResultRecords::Of(doc.GetStructure(), doc.SummariseSamples(), doc.DrawingOrigin()));
    }

    QDialog* window = nullptr;
};

// Tab-separated text back into rows; empty lines, such as one after a final newline, give no row.
std::vector<std::vector<std::string>> Split(const QString& text) {
    std::vector<std::vector<std::string>> rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        std::vector<std::string> fields;
        for (const QString& field : line.split('\t')) {
            fields.push_back(field.toStdString());
        }
        rows.push_back(fields);
    }
    return rows;
}

// from_chars reads a dot whatever the locale; a field it cannot read whole, such as "2,5", fails
// the check and returns only the part read.
double Number(const std::string& field) {
    double value = 0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    return value;
}

TEST_F(ResultTablesWindow, WaitsForTheSolutionAndShowsEveryTable) {
    // Before Open the problem is unsolved, so the Results action is still disabled.
    EXPECT_FALSE(frame.Action(ID_RESULT_TABLES)->isEnabled());
    ASSERT_NE(Open("joints"), nullptr);
    auto* tabs = window->findChild<QTabWidget*>("ResultTables");
    const std::vector<ResultTable> expected = Expected();
    // One tab per table, in the order Expected gives them.
    ASSERT_EQ(tabs->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        const ResultTable& table = expected[static_cast<std::size_t>(i)];
        auto* shown = dynamic_cast<CResultTableView*>(tabs->widget(i));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(tabs->tabText(i).toStdString(), table.name);
        EXPECT_EQ(shown->model()->rowCount(), static_cast<int>(table.rows.size()));
        EXPECT_EQ(shown->model()->columnCount(), static_cast<int>(table.columns.size()));
    }
    EXPECT_TRUE(messages.empty());
}

// Ctrl+C on selected cells gives their headings and their exact numbers, with a dot, even under
// a locale that writes decimal commas.
TEST_F(ResultTablesWindow, CopyGivesTheSelectedCellsWithHeadings) {
    // setlocale with nullptr only reports the current locale; its text is copied because a later
    // setlocale may overwrite it.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = previous != nullptr ? previous : "C";
    // Where this locale is not installed, setlocale fails and leaves the locale as it was.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CResultTableView* joints = Open("joints");
    ASSERT_NE(joints, nullptr);
    joints->setFocus();
    // Cells (0,0) to (3,5): four rows of six columns, so the copy has one heading line and four
    // rows, five lines in all.
    joints->selectionModel()->select(
        QItemSelection(joints->model()->index(0, 0), joints->model()->index(3, 5)),
        QItemSelectionModel::Select);
    QApplication::clipboard()->clear();
    QTest::keyClick(joints, Qt::Key_C, Qt::ControlModifier);
    // Both locales are put back before any ASSERT, which would return early and leave them set for
    // later tests.
    QLocale::setDefault(before);
    std::setlocale(LC_NUMERIC, restore.c_str());

    const auto rows = Split(QApplication::clipboard()->text());
    const ResultTable expected = Expected().front();
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> headings;
    for (std::size_t c = 0; c < 6; ++c) {
        headings.push_back(expected.columns[c].heading);
    }
    EXPECT_EQ(rows[0], headings);
    for (std::size_t r = 0; r < 4; ++r) {
        ASSERT_EQ(rows[r + 1].size(), 6u);
        for (std::size_t c = 0; c < 6; ++c) {
            // Exact double equality: the copied text must give back the stored number, not a
            // rounded one.
            EXPECT_EQ(Number(rows[r + 1][c]), std::get<double>(expected.rows[r][c]))
                << "row " << r << " column " << c;
        }
    }
}

// A click on a heading sorts the rows by the column's value, and a copy then follows the
// shown order.
TEST_F(ResultTablesWindow, HeadingClickSortsByValue) {
    CResultTableView* beams = Open("beams");
    ASSERT_NE(beams, nullptr);
    const QAbstractItemModel& model = *beams->model();
    int m1 = 0;
    while (m1 < model.columnCount() && model.headerData(m1, Qt::Horizontal) != "M1 (kNm)") {
        ++m1;
    }
    ASSERT_LT(m1, model.columnCount());
    beams->sortByColumn(m1, Qt::AscendingOrder);
    std::vector<double> shown;
    for (int r = 0; r < model.rowCount(); ++r) {
        // Only column 0 and M1 are selected in each row, so every copied row ends in its M1 value.
        for (const int c : {0, m1}) {
            beams->selectionModel()->select(model.index(r, c), QItemSelectionModel::Select);
        }
        // UserRole holds the stored double; the display text is rounded to three decimals.
        shown.push_back(model.index(r, m1).data(Qt::UserRole).toDouble());
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    beams->setFocus();
    QTest::keyClick(beams, Qt::Key_C, Qt::ControlModifier);
    const auto rows = Split(QApplication::clipboard()->text());
    // The heading line plus one line per row, in the order shown after sorting.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(model.rowCount()) + 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(Number(rows[r].back()), shown[r - 1]);
    }
}

// A missing number sorts as the greatest, and rows of equal values keep the order they had: the
// portal's joints without a support have no reaction, and stay in joint order at the end (rising)
// or the start (falling). A selected row stays selected where it moves to.
TEST_F(ResultTablesWindow, SortingKeepsEqualRowsInOrderAndTheSelectionOnItsRow) {
    CResultTableView* joints = Open("joints");
    ASSERT_NE(joints, nullptr);
    const QAbstractItemModel& model = *joints->model();
    const auto rows = static_cast<std::size_t>(model.rowCount());
    // Rx is taken as the third column from the end; the next line checks that guess.
    const int rx = static_cast<int>(joints->Table().Columns().size()) - 3;
    ASSERT_EQ(model.headerData(rx, Qt::Horizontal).toString(), "Rx (kN)");
    const QModelIndex last = model.index(model.rowCount() - 1, 0);
    const QString lastJoint = last.data().toString();
    // The last row's joint cell is selected, so the test can check where the selection goes after
    // each sort.
    joints->selectionModel()->select(last, QItemSelectionModel::Select);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        joints->sortByColumn(rx, order);
        std::vector<double> values;
        std::vector<double> unsupported;
        for (int r = 0; r < model.rowCount(); ++r) {
            values.push_back(model.index(r, rx).data(Qt::UserRole).toDouble());
            // A joint with no support has an infinite UserRole value here; its joint number is
            // read from column 0's text.
            if (std::isinf(values.back())) {
                unsupported.push_back(model.index(r, 0).data().toDouble());
            }
        }
        ASSERT_EQ(values.size(), rows);
        if (order == Qt::AscendingOrder) {
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
            EXPECT_TRUE(std::isinf(values.back()));
        } else {
            EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
            EXPECT_TRUE(std::isinf(values.front()));
        }
        // The portal has at least two joints without a support, enough to test the order of equal
        // values.
        EXPECT_GE(unsupported.size(), 2u);
        // Rising joint numbers among equal values in both directions show that a sort keeps equal
        // rows in the order they had.
        EXPECT_TRUE(std::is_sorted(unsupported.begin(), unsupported.end()));
        const QModelIndexList selected = joints->selectionModel()->selectedIndexes();
        // Exactly one index stays selected, and it still holds the same joint.
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().data().toString(), lastJoint);
    }
}

// The export writes exactly the CSV that trabex-solve --csv writes for the table.
TEST_F(ResultTablesWindow, ExportWritesTheTableAsCsv) {
    CResultTableView* beams = Open("beams");
    ASSERT_NE(beams, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("beams.csv");
    QString error;
    ASSERT_TRUE(ExportResultTable(beams->Table(), path, error)) << error.toStdString();
    std::ostringstream expected;
    // The reference bytes come from WriteCsv on the beams table as the document gives it now.
    WriteCsv(expected, Expected()[1]);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected.str());
    // A path in a folder that does not exist must fail and leave a message in error.
    EXPECT_FALSE(ExportResultTable(beams->Table(), dir.filePath("no/such/folder.csv"), error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
