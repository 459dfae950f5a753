#include "PortalFrameWindow.h"
#include "qt/ResultTableView.h"
#include "qt/ResultTablesWindow.h"
#include "res/resource.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QTabWidget>

// The Result Tables window shows results as the one number format has them.

namespace {

class ResultNumbersWindow : public PortalFrameWindow {
protected:
    void TearDown() override {
        if (window != nullptr) {
            window->close();
        }
        Settle();
    }

    // The problem opened and solved, and the window's tab of this name.
    CResultTableView* Show(const char* problem, const char* tab) {
        EXPECT_TRUE(frame.App().OpenDocumentFile(problem));
        frame.RunCommand(ID_MOMENTS);
        Settle();
        frame.Action(ID_RESULT_TABLES)->trigger();
        Settle();
        window = frame.findChild<QDialog*>("ResultTablesWindow");
        return window != nullptr ? window->findChild<CResultTableView*>(tab) : nullptr;
    }

    static int ColumnOf(const CResultTableView& table, const QString& heading) {
        for (int c = 0; c < table.model()->columnCount(); ++c) {
            if (table.model()->headerData(c, Qt::Horizontal).toString() == heading) {
                return c;
            }
        }
        ADD_FAILURE() << "no column " << heading.toStdString();
        return 0;
    }

    QDialog* window = nullptr;
};

// The inclined cantilever's end moment at its free end is -3e-14, round-off: the window shows
// 0.000 for it, as the report and the results dialog do, and copies it exactly.
TEST_F(ResultNumbersWindow, AnEndMomentOfRoundOffReadsZero) {
    CResultTableView* beams =
        Show(TRABEX_SOURCE_DIR "/fuzz/corpus/seed-inclined-cantilever-vertical-loads", "beams");
    ASSERT_NE(beams, nullptr);
    const int m2 = ColumnOf(*beams, "M2 (kNm)");
    const QAbstractItemModel& model = *beams->model();
    EXPECT_EQ(model.index(0, m2).data().toString(), "0.000");
    EXPECT_LT(model.index(0, m2).data(Qt::UserRole).toDouble(), 0);
    // Results at three decimals, counts as they are.
    EXPECT_EQ(model.index(0, ColumnOf(*beams, "Length (m)")).data().toString(), "6.708");
    EXPECT_EQ(model.index(0, ColumnOf(*beams, "Beam")).data().toString(), "1");
}

} // namespace
