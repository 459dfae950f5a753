#include "Artifacts.h"
#include "GridTyping.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "document/ProblemFile.h"
#include "output/SummaryLines.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "results/BendingMom.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The program's main job, done as a user does it: the example portal frame defined from
// nothing with the mouse and the four input dialogs, solved, and saved. Its joints' displacements
// must be those trabex-solve prints for examples/portal-frame, to the last printed digit.

namespace {

const char* const kExample = TRABEX_SOURCE_DIR "/examples/portal-frame";

QStringList SolveOutput(const QString& problem) {
    QProcess solve;
    solve.start(TRABEX_SOLVE, {problem});
    EXPECT_TRUE(solve.waitForFinished(30000));
    EXPECT_EQ(solve.exitCode(), 0) << problem.toStdString();
    return QString::fromUtf8(solve.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList JointLines(const QStringList& lines) {
    return lines.filter(QStringLiteral("Joint number"));
}

// Runs the script on the dialog with this object name as soon as it is up modally. A dialog the
// script leaves open is cancelled, so that a failing test cannot hang.
void WhenDialogOpens(const QString& name, std::function<void(QDialog&)> script) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, script] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != name || !dialog->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        script(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << name.toStdString() << " was left open";
            dialog->reject();
        }
    });
    timer->start();
}

// Clicks into the field, selects what it holds and types over it.
void TypeInto(QDialog& dialog, const char* name, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name;
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void ClickButton(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

class DefineFrame : public ::testing::Test {
protected:
    void SetUp() override {
        frame.resize(1024, 768);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // A view height ending in 0 puts the origin on the metre grid of the example's pixels.
        const int height = Host().height();
        frame.resize(frame.width(), frame.height() + (10 - height % 10) % 10);
        QTest::qWait(50);
        ASSERT_EQ(Host().height() % 10, 0);
    }
    CTrabexView& View() {
        return dynamic_cast<CTrabexView&>(*frame.App().GetFrame().FindView<CTrabexView>());
    }
    CQtViewHost& Host() { return *frame.HostOf(View()); }
    CTrabexDoc& Doc() { return frame.App().GetDoc(); }
    void Click(int x, int y) { QTest::mouseClick(&Host(), Qt::LeftButton, {}, QPoint(x, y)); }
    // The frame refreshes its commands' states after each repaint; a loaded machine may not
    // have repainted yet.
    void Command(unsigned nID) {
        ASSERT_TRUE(WaitFor([&] { return frame.Action(nID)->isEnabled(); })) << nID;
        frame.Action(nID)->trigger();
        QTest::qWait(20);
    }
    // Lets the view repaint until the condition holds.
    bool WaitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 100 && !condition(); ++i) {
            QTest::qWait(20);
        }
        return condition();
    }

    std::vector<std::string> messages;
    CQtMainFrame frame{[this](const std::string& text) { messages.push_back(text); }};
};

TEST_F(DefineFrame, ThePortalFrameFromNothing) {
    // Two clicks per member: the left column from its foot, the beam, the right column.
    const QPoint clicks[] = {{100, 420}, {100, 370}, {100, 370},
                             {220, 370}, {220, 370}, {220, 420}};
    for (const QPoint& p : clicks) {
        Click(p.x(), p.y());
    }
    ASSERT_EQ(Doc().GetStructure().GetPoints().size(), 6u);
    Command(ID_POINTS_DONE);
    ASSERT_EQ(Doc().GetStructure().GetJoints().size(), 4u);

    bool bLabelsBehind = false;
    WhenDialogOpens("IDD_GRIDDLG", [&](QDialog& dlg) {
        bLabelsBehind = Doc().Flags().m_bShowJointLabels;
        ClickButton(dlg, "IDC_QueryJts");
        ClickButton(dlg, "IDC_UpdateJts");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_JointsMenu);
    EXPECT_TRUE(bLabelsBehind);
    ASSERT_TRUE(WaitFor([&] { return Doc().GetStructure().GetBeams().size() == 3; }));
    EXPECT_TRUE(Doc().Flags().m_bGeometryLocked);

    WhenDialogOpens("IDD_PROPERTIES", [](QDialog& dlg) {
        TypeInto(dlg, "IDC_PROPNUMB", "1");
        TypeInto(dlg, "IDC_AREA", "64.6");
        TypeInto(dlg, "IDC_YIELDSTRESS", "0.275");
        TypeInto(dlg, "IDC_SECTIONMODULUS", "896");
        TypeInto(dlg, "IDC_SECMOMAREA", "14140");
        TypeInto(dlg, "IDC_YOUNGSMOD", "205");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_PROPERTIES);

    // Beam 2 takes 10 kN/m over its 12 m; "Same" gives every beam property group 1.
    WhenDialogOpens("IDD_LOAD", [](QDialog& dlg) {
        TypeInto(dlg, "IDC_EDITBEAMNUMB", "2");
        ClickButton(dlg, "IDUPLOAD");
        EXPECT_EQ(dlg.findChild<QLineEdit*>("IDC_EDITLENGTH")->text(), "12");
        TypeInto(dlg, "IDC_PROPERTY", "1");
        ClickButton(dlg, "IDC_RADIO_SAME");
        TypeInto(dlg, "IDC_EDITUNIFORMLOAD", "10");
        TypeInto(dlg, "IDC_UPOINT1", "0");
        TypeInto(dlg, "IDC_UPOINT2", "12");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_DEFINE_LOAD);

    // Both feet fixed (end 2 of a column is its foot); 5 kN to the right at joint 2.
    WhenDialogOpens("IDD_SUPPORT", [](QDialog& dlg) {
        TypeInto(dlg, "IDC_EDITBNum", "1");
        TypeInto(dlg, "IDC_EDITEnd2", "F");
        TypeInto(dlg, "IDC_JOINTNO", "2");
        TypeInto(dlg, "IDC_HJLod", "5");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_SUPPORT);
    WhenDialogOpens("IDD_SUPPORT", [](QDialog& dlg) {
        TypeInto(dlg, "IDC_EDITBNum", "3");
        TypeInto(dlg, "IDC_EDITEnd2", "f");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_SUPPORT);
    Command(ID_DRAWSUPPORT);
    Command(ID_LOADSCOMPLETE);
    QTest::qWait(50);
    EXPECT_TRUE(Host().grab().save(ArtifactPath("defined-portal-frame.png")));

    messages.clear();
    Command(ID_MOMENTS);
    auto* solution = frame.App().GetFrame().FindView<CBendingMom>();
    ASSERT_NE(solution, nullptr);
    ASSERT_TRUE(WaitFor([&] { return frame.HostOf(*solution)->RenderCount() > 0; }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(Doc().Flags().m_bLoadsComplete);

    // The displacements as the program holds them after its solve, printed as the summary
    // prints them, against trabex-solve on the example.
    const QStringList expected = SolveOutput(kExample);
    ASSERT_EQ(JointLines(expected).size(), 4);
    QStringList solved;
    for (const std::string& line : ResultSummaryLines(Doc().GetStructure())) {
        solved << QString::fromStdString(line);
    }
    EXPECT_EQ(JointLines(solved), JointLines(expected));

    // Saved, the problem loads back equal, and trabex-solve finds in it the example's solution.
    QTemporaryDir dir;
    const QString saved = dir.filePath("portal-frame");
    ASSERT_TRUE(frame.App().GetDocument().DoSave(saved.toStdString()));
    CTrabexDoc reloaded;
    std::string error;
    ASSERT_TRUE(LoadProblemFile(reloaded, saved.toStdString(), error)) << error;
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::vector<unsigned char> again = StoreProblemBytes(reloaded);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), again);
    EXPECT_EQ(reloaded.GetStructure().GetBeams().size(), 3u);
    EXPECT_EQ(SolveOutput(saved), expected);
}

// The example opened, then joint 3 (the right knee) raised 1 m in the joint grid, typed into
// its cell: the beam and the column that end there go with it, and the frame solves.
TEST_F(DefineFrame, RaisingAJointInTheGridTakesItsBeamsAlong) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(kExample));
    ASSERT_TRUE(WaitFor([&] { return Doc().Flags().m_bGeometryLocked; }));
    const CPoint knee = Doc().GetStructure().GetJoints().at(2).GetPos();
    WhenDialogOpens("IDD_GRIDDLG", [](QDialog& dlg) {
        ClickButton(dlg, "IDC_QueryJts");
        auto* grid = dlg.findChild<QTableWidget*>("IDC_GRIDctrl");
        ASSERT_NE(grid, nullptr);
        const double up = grid->item(2, 1)->text().toDouble() + 1;
        ASSERT_TRUE(TypeIntoCell(*grid, 2, 1, QString::number(up)));
        ClickButton(dlg, "IDC_UpdateJts");
        ClickButton(dlg, "IDOK");
    });
    Command(ID_JointsMenu);
    const CPoint raised{knee.x, knee.y - 10};
    const std::vector<CBeam>& beams = Doc().GetStructure().GetBeams();
    EXPECT_EQ(Doc().GetStructure().GetJoints().at(2).GetPos(), raised);
    EXPECT_EQ(beams.at(1).GetEnd2(), raised);
    EXPECT_EQ(beams.at(2).GetEnd1(), raised);
    EXPECT_EQ(beams.at(1).GetLength(), 12.042);
    EXPECT_EQ(beams.at(2).GetLength(), 6);

    QTemporaryDir dir;
    const QString saved = dir.filePath("raised");
    ASSERT_TRUE(frame.App().GetDocument().DoSave(saved.toStdString()));
    EXPECT_EQ(JointLines(SolveOutput(saved)).size(), 4);
}

} // namespace
