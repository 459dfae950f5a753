/*
 * Builds the real main window and checks what a user meets in it: menus, toolbar, shortcuts,
 * status texts, enabled states, recent files, the About box, saving after File New and the manual
 * view. The fixture clears QSettings before each test, so recent files stored by one frame reach
 * only a later frame in the same test. Recorder collects every message the frame would show into
 * m_messages. Tests emit a menu's aboutToShow, as opening it does, before reading items or states
 * that depend on it.
 */
#include "Artifacts.h"
#include "app/ManualView1.h"
#include "app/TrabexApp.h"
#include "qt/AboutDlg.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Separators become "-" so that a whole menu or toolbar compares as one list of strings.
std::vector<std::string> Texts(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    for (QAction* action : actions) {
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}

// Matches the title exactly, mnemonic ampersand included, and gives nullptr when no menu has that
// title.
QMenu* MenuNamed(QMainWindow& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

class MainFrame : public ::testing::Test {
protected:
    // Clears the stored settings, so no recent-file entries from earlier runs reach the test.
    void SetUp() override { QSettings().clear(); }
    std::vector<std::string> m_messages;
    // The lambda captures this and appends to m_messages, so it must not be called after the
    // fixture is gone.
    CMessageService::Presenter Recorder() {
        return [this](const std::string& text) { m_messages.push_back(text); };
    }
};

TEST_F(MainFrame, MenusCarryTheCommandTexts) {
    CQtMainFrame frame(Recorder());
    EXPECT_EQ(Texts(frame.menuBar()->actions()),
              (std::vector<std::string>{"&File", "&Edit", "&View", "&Results", "&Zoom", "&Help"}));
    QMenu* file = MenuNamed(frame, "&File");
    // With no recent files stored, the list shows the single entry "Recent File".
    emit file->aboutToShow();
    EXPECT_EQ(Texts(file->actions()),
              (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                        "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view",
                                        "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(Texts(MenuNamed(frame, "&Edit")->actions()),
              (std::vector<std::string>{"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                                        "&Paste\tCtrl+V", "-", "Define Beam Properties",
                                        "Joints Complete", "Verify Joint Cordinates",
                                        "Load Structure", "Loads Complete",
                                        "Define Supports and Joint Couples", "Draw supports"}));
    EXPECT_EQ(Texts(MenuNamed(frame, "&View")->actions()),
              (std::vector<std::string>{"&Toolbar", "&Status Bar", "-", "Solve Problem",
                                        "Problem Specification", "Bending Moment Distribution",
                                        "Shear Force Distribution", "Displacement Diagram",
                                        "Precise displacement, SF and BM results", "-", "-"}));
    EXPECT_EQ(Texts(MenuNamed(frame, "&Results")->actions()),
              (std::vector<std::string>{"Support &Reactions", "&Axial Force Distribution",
                                        "&Values on Diagrams", "&Deflected Shape", "Result &Tables",
                                        "Re&port..."}));
    EXPECT_EQ(
        Texts(MenuNamed(frame, "&Zoom")->actions()),
        (std::vector<std::string>{"Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "Zoom to &Fit\tF"}));
    EXPECT_EQ(Texts(MenuNamed(frame, "&Help")->actions()),
              (std::vector<std::string>{"&About Trabex...", "Instruction Manual",
                                        "Problem Specification", "-"}));
    // A new frame starts with an untitled document.
    EXPECT_EQ(frame.windowTitle(), "Untitled - Trabex");
}

TEST_F(MainFrame, ToolBarAcceleratorsAndPrompts) {
    CQtMainFrame frame(Recorder());
    auto* toolbar = frame.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : toolbar->actions()) {
        // Each action carries its command id in its data; separators are written as 0 so they keep
        // their places in the comparison.
        ids.push_back(action->isSeparator() ? 0u : action->data().toUInt());
    }
    EXPECT_EQ(ids,
              (std::vector<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT,
                                     ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT, ID_APP_ABOUT}));
    // Cut and Undo each carry two shortcuts, and the order is part of the check.
    EXPECT_EQ(frame.Action(ID_EDIT_CUT)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
    EXPECT_EQ(frame.Action(ID_EDIT_UNDO)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    EXPECT_EQ(frame.Action(ID_NEXT_PANE)->shortcuts(), (QList<QKeySequence>{QKeySequence("F6")}));
    EXPECT_EQ(frame.Action(ID_POINTS_DONE)->statusTip(), "click to draw structure");
    EXPECT_EQ(frame.Action(ID_DEFINE_LOAD)->statusTip(), "click to define loads");
    EXPECT_EQ(frame.Action(ID_FILE_NEW)->statusTip(), "Create a new document");
    EXPECT_EQ(frame.Action(ID_FILE_NEW)->toolTip(), "New");

    std::vector<std::string> panes;
    // The status bar's labels are the message pane followed by the three key-state indicators.
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>()) {
        panes.push_back(label->text().toStdString());
    }
    EXPECT_EQ(panes, (std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}));
}

TEST_F(MainFrame, EnabledStatesFollowTheDocumentBeforeAMenuOpensAndAfterCommands) {
    CQtMainFrame frame(Recorder());
    EXPECT_FALSE(frame.Action(ID_MOMENTS)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_EDIT_CUT)->isEnabled());
    EXPECT_TRUE(frame.Action(ID_POINTS_DONE)->isEnabled());
    // With settings cleared there is no first recent file, so its action is disabled.
    EXPECT_FALSE(frame.Action(ID_FILE_MRU_FILE1)->isEnabled());

    CTrabexDoc& doc = frame.App().GetDoc();
    // Marks the structure as complete through loads and supports. The new state is seen only once
    // the View menu is about to show.
    EditFlags(doc).m_bPointsComplete = EditFlags(doc).m_bLoadsDefined =
        EditFlags(doc).m_bSupportsDefined = true;
    EditFlags(doc).m_bLoadsComplete = true;
    emit MenuNamed(frame, "&View")->aboutToShow();
    EXPECT_TRUE(frame.Action(ID_MOMENTS)->isEnabled());
    // Moments is now enabled, but the bending moment diagram stays off until Moments has run.
    EXPECT_FALSE(frame.Action(ID_BMD)->isEnabled());

    // Triggering a command refreshes the states by itself, with no menu opened. After Moments, the
    // definition command Points Done is disabled.
    frame.Action(ID_MOMENTS)->trigger();
    EXPECT_TRUE(frame.Action(ID_BMD)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_POINTS_DONE)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_RESULTS)->isEnabled());
    frame.Action(ID_BMD)->trigger();
    frame.Action(ID_SFD)->trigger();
    // Results becomes enabled only after both the bending moment and shear force diagrams have
    // been shown.
    EXPECT_TRUE(frame.Action(ID_RESULTS)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_EDIT_PASTE)->isEnabled());

    // A repaint that changes the flags (an analysis failing clears the loads stage) is
    // followed by a refresh, without any command.
    frame.show();
    // Shows and paints the frame first, so the repaint below is a change of state and not the
    // first paint.
    QApplication::processEvents();
    EditFlags(doc).m_bLoadsComplete = false;
    frame.App().GetFrame().GetActiveView()->Invalidate(true);
    frame.HostOf(*frame.App().GetFrame().GetActiveView())->repaint();
    QApplication::processEvents();
    // Clearing the loads flag and repainting the active view turned Moments off without any
    // command or menu.
    EXPECT_FALSE(frame.Action(ID_MOMENTS)->isEnabled());

    frame.Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(frame.Action(ID_VIEW_TOOLBAR)->isChecked());
    // The toolbar command toggles: from shown to unchecked and hidden.
    EXPECT_TRUE(frame.findChild<QToolBar*>()->isHidden());
}

TEST_F(MainFrame, RecentFilesAreStoredAndListed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("portal");
    {
        CQtMainFrame frame(Recorder());
        // Two points give the document something to save and to check after reopening.
        EditStructure(frame.App().GetDoc()).GetPoints() = {CPoint{100, 300}, CPoint{300, 300}};
        ASSERT_TRUE(frame.App().GetDocument().DoSave(path.toStdString()));
        EXPECT_EQ(frame.windowTitle(), "portal - Trabex");
    }
    CQtMainFrame again(Recorder());
    QMenu* file = MenuNamed(again, "&File");
    emit file->aboutToShow();
    // The entry is numbered 1 with a mnemonic and shows the full path.
    EXPECT_EQ(again.Action(ID_FILE_MRU_FILE1)->text(), "&1 " + path);
    EXPECT_TRUE(again.Action(ID_FILE_MRU_FILE1)->isEnabled());
    again.Action(ID_FILE_MRU_FILE1)->trigger();
    EXPECT_EQ(again.App().GetDoc().GetStructure().GetPoints().size(), 2u);
    EXPECT_EQ(again.windowTitle(), "portal - Trabex");
    // Saving, listing and reopening raised no message.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(MainFrame, AboutBox) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Trabex");
    EXPECT_EQ(about.findChild<QLabel*>("IDC_NAME")->text(), "Trabex Version 2.5");
    // TRABEX_VERSION is joined to "Version " as adjacent string literals.
    EXPECT_EQ(about.findChild<QLabel*>("IDC_VERSION")->text(), "Version " TRABEX_VERSION);
    EXPECT_FALSE(about.findChild<QLabel*>("IDC_WHAT")->text().isEmpty());
}

// Offscreen screenshot of the window with the manual, kept in /tmp to be looked at.
// Ctrl+N in the definition view, then Ctrl+S: the save box asks for a name, and cancelling it
// leaves the job that was open exactly as it was on disk.
TEST_F(MainFrame, SaveAfterFileNewAsksForANameInsteadOfOverwritingTheJob) {
    QTemporaryDir dir;
    const QString job = dir.filePath("portal");
    ASSERT_TRUE(QFile::copy(TRABEX_SOURCE_DIR "/examples/portal-frame", job));
    QFile original(job);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Keeps the job's bytes so the file on disk can be compared after the cancelled save.
    const QByteArray before = original.readAll();
    original.close();

    CQtMainFrame frame(Recorder());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(frame.App().OpenDocumentFile(job.toStdString()));
    EXPECT_EQ(frame.windowTitle(), "portal - Trabex");
    // Ctrl+N empties the document and drops its name, so the title goes back to untitled.
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame.windowTitle(), "Untitled - Trabex");
    EXPECT_TRUE(frame.App().GetDoc().GetStructure().GetBeams().empty());

    QString asked;
    // Fires after 200 ms, inside the modal loop of the save box opened by Ctrl+S. It records the
    // box's title and cancels the box.
    QTimer::singleShot(200, [&asked] {
        if (auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = box->windowTitle();
            box->reject();
        }
    });
    // Returns only after the timer has closed the box, so asked is already set.
    QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, "Save As");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    EXPECT_EQ(frame.windowTitle(), "Untitled - Trabex");
}

TEST_F(MainFrame, ShowsTheManual) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(TRABEX_SOURCE_DIR "/res/manual.txt", dir.filePath("manual.txt")));
    const QString previous = QDir::currentPath();
    // Copies the manual into a temporary folder and makes that folder current for the frame's
    // lifetime. The previous folder is restored after the frame is gone.
    QDir::setCurrent(dir.path());
    {
        CQtMainFrame frame(Recorder());
        frame.resize(1100, 800);
        frame.show();
        frame.Action(ID_MANUAL)->trigger();
        auto* manual = dynamic_cast<CManualView1*>(frame.App().GetFrame().GetActiveView());
        ASSERT_NE(manual, nullptr);
        QApplication::processEvents();
        const QImage shot = frame.grab().toImage();
        // The screenshot is saved only to be looked at; nothing here compares it.
        shot.save(ArtifactPath("manual.png"));
        const QImage backing = frame.HostOf(*manual)->Backing().toImage();
        EXPECT_EQ(backing.size(), QSize(2450, 2450));
        // The first line's text stands from (10, 10); nothing is drawn left of x = 10.
        bool bInk = false;
        // Looks for any dark pixel (lightness below 128) in the band x 10..199, y 10..27, where
        // the first line of text is drawn.
        for (int y = 10; y < 28; ++y) {
            for (int x = 10; x < 200; ++x) {
                bInk = bInk || backing.pixelColor(x, y).lightness() < 128;
            }
        }
        EXPECT_TRUE(bInk);
        // Print is disabled while the manual is the active view.
        EXPECT_FALSE(frame.Action(ID_FILE_PRINT)->isEnabled());
        EXPECT_TRUE(m_messages.empty());
    }
    QDir::setCurrent(previous);
}

} // namespace
