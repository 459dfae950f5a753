#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/ResultTableView.h"
#include "qt/ResultTablesWindow.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

// The result tables window left open while the problem changes under it: it shows the results
// of the problem as it stands, or says that there are none, and never the numbers of the
// problem as it was, on screen, on the clipboard or in an exported file.

namespace {

const char* const kNoResults =
    "No results to show: the problem has changed since it was solved, or its solution was "
    "refused.\nSolve the problem again and its result tables will come back here.";

// The columns that hold results rather than the problem's own numbers.
const char* const kResultHeadings[] = {
    "dx (mm)",     "dy (mm)",     "Rotation (mrad)", "Rx (kN)",   "Ry (kN)", "M (kNm)",
    "N1 (kN)",     "V1 (kN)",     "M1 (kNm)",        "N2 (kN)",   "V2 (kN)", "M2 (kNm)",
    "M min (kNm)", "M max (kNm)", "V min (kN)",      "V max (kN)"};

// What the window showed of a problem's results: each number as it is stored and as it is
// shown on screen. Zeros are left out: a support stays where it is in every problem.
struct Shown {
    std::set<double> numbers;
    std::set<QString> texts;
};

int Column(const CResultTableView& table, const std::string& heading) {
    const std::vector<TableColumn>& columns = table.Table().Columns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&heading](const TableColumn& c) { return c.heading == heading; });
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

std::vector<CResultTableView*> Tables(const QDialog& window) {
    const QList<CResultTableView*> found = window.findChildren<CResultTableView*>();
    return {found.begin(), found.end()};
}

Shown ResultsShown(const QDialog& window) {
    Shown shown;
    for (const CResultTableView* table : Tables(window)) {
        for (const char* heading : kResultHeadings) {
            const int c = Column(*table, heading);
            for (int r = 0; c >= 0 && r < table->model()->rowCount(); ++r) {
                const TableCell cell =
                    table->Table().Cell(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
                const double* value = std::get_if<double>(&cell);
                if (value != nullptr && std::isfinite(*value) && *value != 0) {
                    shown.numbers.insert(*value);
                }
                const QString text = table->model()->index(r, c).data().toString();
                if (!text.isEmpty() && text.toDouble() != 0) {
                    shown.texts.insert(text);
                }
            }
        }
    }
    return shown;
}

// Every number in tab- or comma-separated text.
std::vector<double> NumbersIn(const QString& text) {
    std::vector<double> numbers;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        for (const QString& field : line.split(QRegularExpression("[\t,]"))) {
            const std::string s = field.toStdString();
            double value = 0;
            const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
            if (error == std::errc{} && end == s.data() + s.size()) {
                numbers.push_back(value);
            }
        }
    }
    return numbers;
}

class ResultTablesFollow : public PortalFrameWindow {
protected:
    void TearDown() override {
        if (window != nullptr) {
            window->close();
        }
        Settle();
    }

    // Solves the problem and opens the window from the Results menu.
    void OpenSolved() {
        frame.RunCommand(ID_MOMENTS);
        Settle();
        ASSERT_TRUE(frame.Action(ID_RESULT_TABLES)->isEnabled());
        frame.Action(ID_RESULT_TABLES)->trigger();
        Settle();
        window = frame.findChild<QDialog*>("ResultTablesWindow");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Tables(*window).size(), 5u);
    }

    QLabel* Note() const { return window->findChild<QLabel*>("ResultTablesNote"); }
    QPushButton* Export() const { return window->findChild<QPushButton*>("ExportCsv"); }

    // The window with no tables, the note in their place, nothing to export and nothing that
    // Ctrl+C copies.
    void ExpectNote() {
        EXPECT_TRUE(Tables(*window).empty());
        ASSERT_NE(Note(), nullptr);
        EXPECT_TRUE(Note()->isVisible());
        EXPECT_EQ(Note()->text().toStdString(), kNoResults);
        EXPECT_FALSE(Export()->isEnabled());
        QApplication::clipboard()->setText("nothing copied");
        window->activateWindow();
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "nothing copied");
    }

    // None of the earlier numbers on screen, on the clipboard with every cell of every table
    // selected, or in any table exported as CSV.
    void ExpectNoneOf(const Shown& earlier) {
        QTemporaryDir dir;
        for (CResultTableView* table : Tables(*window)) {
            SCOPED_TRACE(table->Table().Name());
            const QAbstractItemModel& model = *table->model();
            for (int r = 0; r < model.rowCount(); ++r) {
                for (int c = 0; c < model.columnCount(); ++c) {
                    const QString text = model.index(r, c).data().toString();
                    EXPECT_EQ(earlier.texts.count(text), 0u) << text.toStdString();
                }
            }
            table->selectAll();
            table->setFocus();
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QString path = dir.filePath(QString::fromStdString(table->Table().Name()));
            QString error;
            ASSERT_TRUE(ExportResultTable(table->Table(), path, error)) << error.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString exported = QString::fromUtf8(file.readAll());
            for (const QString& text : {QApplication::clipboard()->text(), exported}) {
                for (double value : NumbersIn(text)) {
                    EXPECT_EQ(earlier.numbers.count(value), 0u) << value;
                }
            }
        }
    }

    // The joints table's cell under the heading, for the joint numbered nJoint.
    TableCell JointCell(int nJoint, const std::string& heading) const {
        for (CResultTableView* table : Tables(*window)) {
            const int joint = Column(*table, "Joint");
            const int c = Column(*table, heading);
            const CRecordTable& shown = table->Table();
            if (shown.Name() != "joints" || joint < 0 || c < 0) {
                continue;
            }
            for (std::size_t r = 0; r < shown.RowCount(); ++r) {
                if (shown.Cell(r, static_cast<std::size_t>(joint)) ==
                    TableCell{static_cast<double>(nJoint)}) {
                    return shown.Cell(r, static_cast<std::size_t>(c));
                }
            }
        }
        return "(no cell)";
    }

    std::string JointText(int nJoint, const std::string& heading) const {
        const TableCell cell = JointCell(nJoint, heading);
        const std::string* text = std::get_if<std::string>(&cell);
        return text != nullptr ? *text : "(a number)";
    }

    double JointNumber(int nJoint, const std::string& heading) const {
        const TableCell cell = JointCell(nJoint, heading);
        const double* number = std::get_if<double>(&cell);
        return number != nullptr ? *number : std::nan("");
    }

    QDialog* window = nullptr;
};

// Both feet of the portal frame pinned, as the supports dialog sets them, and the problem solved
// again. With pinned feet the frame is once indeterminate, and the statics give the vertical
// reactions outright: about the right foot, 12 Ry1 = 120 x 6 - 5 x 5, so Ry1 = 695/12 kN and
// Ry4 = 120 - Ry1 = 745/12 kN; the horizontal ones share out the 5 kN of wind, and no foot
// holds a moment. The thrust of the 10 kN/m on the beam, by slope deflection with the members'
// stretch neglected (equal sections, k = 5/12), is H = w L^2 / (4 h (2k + 3)) = 18.783 kN,
// and the wind takes 2.5 kN off it at the left foot: Rx1 = 16.283 kN, less about 1 % for the
// beam's stretch that the program counts.
TEST_F(ResultTablesFollow, ShowsTheNewSupportsResultsAndNeverTheOldOnes) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved());
    EXPECT_EQ(JointText(1, "Support"), "fixed");
    const Shown fixedFeet = ResultsShown(*window);
    ASSERT_GT(fixedFeet.numbers.size(), 20u);

    CTrabexDoc& doc = frame.App().GetDoc();
    for (int nBeam : {1, 3}) {
        const CBeam& beam = doc.GetStructure().GetBeams().at(static_cast<std::size_t>(nBeam - 1));
        CConfirmedSupports supports{nBeam, beam.GetEnd1Cond(), beam.GetEnd2Cond()};
        for (std::string* end : {&supports.strEnd1, &supports.strEnd2}) {
            *end = *end == "F" ? "P" : *end;
        }
        ASSERT_TRUE(doc.ApplySupports(supports));
    }
    ExpectNote();

    frame.RunCommand(ID_BMD); // the repaint solves the problem as it now stands
    Settle();
    ASSERT_EQ(Tables(*window).size(), 5u);
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_TRUE(Export()->isEnabled());
    EXPECT_EQ(JointText(1, "Support"), "pinned");
    EXPECT_EQ(JointText(4, "Support"), "pinned");
    EXPECT_NEAR(JointNumber(1, "Ry (kN)"), 695.0 / 12, 5e-4);
    EXPECT_NEAR(JointNumber(4, "Ry (kN)"), 745.0 / 12, 5e-4);
    EXPECT_NEAR(JointNumber(1, "Rx (kN)") + JointNumber(4, "Rx (kN)"), -5, 5e-4);
    EXPECT_NEAR(JointNumber(1, "Rx (kN)"), 16.283, 0.02 * 16.283);
    EXPECT_NEAR(JointNumber(1, "M (kNm)"), 0, 5e-4);
    EXPECT_NEAR(JointNumber(4, "M (kNm)"), 0, 5e-4);
    ExpectNoneOf(fixedFeet);
    EXPECT_TRUE(messages.empty());
}

// File New replaces the problem with an empty one: the window says there are no results. The
// next problem opened and solved brings its own tables.
TEST_F(ResultTablesFollow, SaysSoAfterFileNewAndShowsTheNextProblem) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved());
    const Shown portal = ResultsShown(*window);
    frame.RunCommand(ID_NEWPROBLEM); // back to the definition view, where New starts afresh
    Settle();
    ASSERT_EQ(Tables(*window).size(), 5u);

    frame.RunCommand(ID_FILE_NEW);
    Settle();
    // The definition view's note on New, then its repaint's on the empty problem.
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.front().starts_with("NOTE: You can not load previous data"));
    const std::size_t afterNew = messages.size();
    ExpectNote();

    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/continuous-beam"));
    Settle();
    ExpectNote();
    frame.RunCommand(ID_MOMENTS);
    Settle();
    ASSERT_EQ(Tables(*window).size(), 5u);
    // Two spans over three supports.
    EXPECT_EQ(JointText(1, "Support"), "pinned");
    EXPECT_EQ(JointText(3, "Support"), "pinned");
    EXPECT_EQ(JointText(4, "Support"), "(no cell)");
    ExpectNoneOf(portal);
    EXPECT_EQ(messages.size(), afterNew);
}

// Chosen again while it is open, the window comes forward: there is one, not two.
TEST_F(ResultTablesFollow, ChosenAgainComesForward) {
    ASSERT_NO_FATAL_FAILURE(OpenSolved());
    frame.Action(ID_RESULT_TABLES)->trigger();
    Settle();
    EXPECT_EQ(frame.findChildren<CResultTablesWindow*>().size(), 1);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
