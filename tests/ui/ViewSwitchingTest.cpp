/*
 * Tests the application's view switching through a fake frame host. Each test builds a Shell,
 * sends menu commands through OnCommand, and checks the active view, which views are shown, their
 * pane identifiers and the invalidations recorded. Views are made once per class and reused when
 * switched back to. The shown view carries the first-pane identifier and hidden ones keep another.
 * MakeSolvable sets the stage flags by hand so solution commands can be issued without defining a
 * problem.
 */
#include "FakeFrameHost.h"
#include "app/ManualView1.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The app is built from host and messages, so those two members must stay declared above it to be
// constructed first.
struct Shell {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app{host, messages};

    // Counts the frame's views whose dynamic type is V. The const_cast lets this const helper call
    // GetFrame.
    template <class V> int Count() const {
        int n = 0;
        for (const auto& view : const_cast<CTrabexApp&>(app).GetFrame().GetViews()) {
            n += dynamic_cast<V*>(view.get()) != nullptr ? 1 : 0;
        }
        return n;
    }
    void MakeSolvable() {
        // Sets the points, loads and supports flags directly, standing in for the steps a user
        // would take before asking for results.
        CTrabexDoc& doc = app.GetDoc();
        EditFlags(doc).m_bPointsComplete = EditFlags(doc).m_bLoadsDefined =
            EditFlags(doc).m_bSupportsDefined = true;
        EditFlags(doc).m_bLoadsComplete = true;
    }
};

TEST(ViewSwitching, StartsWithTheDefinitionViewInTheFirstPane) {
    Shell s;
    auto* view = dynamic_cast<CTrabexView*>(s.app.GetFrame().GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(s.host.IsShown(*view));
    EXPECT_EQ(view->GetDocument(), &s.app.GetDoc());
    EXPECT_EQ(s.host.m_title, "Untitled - Trabex");
}

TEST(ViewSwitching, BackAndForthReusesOneViewPerClass) {
    Shell s;
    s.MakeSolvable();
    CView* definition = s.app.GetFrame().GetActiveView();
    // ID_MOMENTS creates the solution view on first use; later uses must return that same view.
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    CView* solution = s.app.GetFrame().GetActiveView();
    ASSERT_TRUE(s.app.OnCommand(ID_NEWPROBLEM));
    EXPECT_EQ(s.app.GetFrame().GetActiveView(), definition);
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    EXPECT_EQ(s.app.GetFrame().GetActiveView(), solution);
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    ASSERT_TRUE(s.app.OnCommand(ID_Problem));
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));

    // After eight commands only three views exist, one per class, and the solution view is shown
    // with the definition hidden.
    EXPECT_EQ(s.Count<CTrabexView>(), 1);
    EXPECT_EQ(s.Count<CBendingMom>(), 1);
    EXPECT_EQ(s.Count<CManualView1>(), 1);
    EXPECT_EQ(s.app.GetFrame().GetViews().size(), 3u);
    EXPECT_EQ(s.app.GetFrame().GetActiveView(), solution);
    EXPECT_TRUE(s.host.IsShown(*solution));
    EXPECT_FALSE(s.host.IsShown(*definition));
}

// The shown view carries the first-pane id; a hidden one keeps the id the shown one had.
TEST(ViewSwitching, PaneIdentifiersFollowTheShownView) {
    Shell s;
    s.MakeSolvable();
    CView* definition = s.app.GetFrame().GetActiveView();
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    CView* solution = s.app.GetFrame().GetActiveView();
    EXPECT_EQ(solution->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    // Switching to the solution view moves the definition view to id 2. Showing the manual later
    // moves the solution to 3 while the definition keeps 2.
    EXPECT_EQ(definition->GetDlgCtrlID(), 2u);
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    CView* manual = s.app.GetFrame().GetActiveView();
    EXPECT_EQ(manual->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(solution->GetDlgCtrlID(), 3u);
    EXPECT_EQ(definition->GetDlgCtrlID(), 2u);
}

TEST(ViewSwitching, ProblemSpecificationInTheDefinitionViewChangesNothing) {
    Shell s;
    s.MakeSolvable();
    CView* definition = s.app.GetFrame().GetActiveView();
    // Earlier invalidations are cleared, so any repaint caused by the commands below would be
    // seen.
    s.host.HostOf(*definition).Clear();
    for (unsigned id : {ID_NEWPROBLEM, ID_Problem}) {
        ASSERT_TRUE(s.app.OnCommand(id));
        EXPECT_EQ(s.app.GetFrame().GetActiveView(), definition);
    }
    EXPECT_EQ(s.app.GetFrame().GetViews().size(), 1u);
    // Asking for the definition while it is shown creates no view and causes no repaint.
    EXPECT_TRUE(s.host.HostOf(*definition).Invalidations().empty());
    EXPECT_EQ(definition->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
}

TEST(ViewSwitching, ChoosingTheShownViewAgainKeepsIt) {
    Shell s;
    s.MakeSolvable();
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    CView* solution = s.app.GetFrame().GetActiveView();
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    EXPECT_EQ(s.app.GetFrame().GetActiveView(), solution);
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    CView* manual = s.app.GetFrame().GetActiveView();
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    EXPECT_EQ(s.app.GetFrame().GetActiveView(), manual);
    // The manual view's scroll size is fixed at 2450 by 2450.
    EXPECT_EQ(manual->GetTotalSize(), (CSize{2450, 2450}));
    // Definition, solution and manual: three views however often a shown view is chosen again.
    EXPECT_EQ(s.app.GetFrame().GetViews().size(), 2u + 1u);
}

// The manual view looks where the frame's host says the manual may be, in its order.
TEST(ViewSwitching, ManualViewLooksWhereTheHostSays) {
    Shell s;
    const std::string shipped = TRABEX_SOURCE_DIR "/res/manual.txt";
    // The first path does not exist, so the view must fall back to the shipped file in the order
    // given without recording a message.
    s.host.m_manualFiles = {TRABEX_SOURCE_DIR "/no-such-folder/manual.txt", shipped};
    ASSERT_TRUE(s.app.OnCommand(ID_MANUAL));
    CRecordingDC dc;
    s.app.GetFrame().GetActiveView()->OnDraw(dc);
    std::string firstLine;
    // The file's first line is read here directly and compared with the first text drawn.
    std::getline(std::ifstream(shipped), firstLine);
    const auto texts = dc.OpsOfKind(DrawKind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text, firstLine);
    EXPECT_TRUE(s.messages.Messages().empty());
}

TEST(ViewSwitching, NewViewsAreInitialisedOnceAndRepaintOnCreation) {
    Shell s;
    s.MakeSolvable();
    ASSERT_TRUE(s.app.OnCommand(ID_MOMENTS));
    auto* solution = dynamic_cast<CBendingMom*>(s.app.GetFrame().GetActiveView());
    ASSERT_NE(solution, nullptr);
    // A new view records one invalidation, passed true, on creation.
    EXPECT_EQ(s.host.HostOf(*solution).Invalidations(), (std::vector<bool>{true}));
    EXPECT_EQ(solution->GetDocument(), &s.app.GetDoc());
}

} // namespace
