/*
 * Drives the application through its command routing, with a fake frame host and a message sink
 * that records each message, to check what File New does in the definition view and how that view
 * prints. From the definition view, New shows a warning and resets the stage flags except the Same
 * choice. It also unlocks the input, empties the structure, drops the file's path and retitles the
 * window, while the drawing origin is kept. Chosen from the manual view, New leaves the problem as
 * it is.
 */
#include "FakeFrameHost.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

// The exact text that New in the definition view must show, compared whole as the only recorded
// message.
const char* const kNewMessage = "NOTE: You can not load previous data from the file after this\n"
                                "procedure!! Define new Problem Or load another Job specification.";

// Every piece of state is moved away from what New should leave, so each expectation below can
// only pass if New itself set it.
TEST(DefinitionViewShell, FileNewResetsTheProblemAndItsFileIdentity) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    CTrabexDoc& doc = app.GetDoc();
    auto& view = dynamic_cast<CTrabexView&>(*app.GetFrame().GetActiveView());
    // Every stage flag away from its start value, the Same choice made, the input locked.
    for (bool StageFlags::*flag : kStageFlags) {
        EditFlags(doc).*flag = !(StageFlags{}.*flag);
    }
    EditFlags(doc).m_bSameMaterial = true;
    EditFlags(doc).m_bGeometryLocked = true;
    doc.SetDrawingOrigin(CPoint{40, 420});
    view.m_bCreateBeams = false;
    app.GetDocument().SetPathName("/jobs/portal");
    auto& s = EditStructure(doc);
    s.GetPoints() = {CPoint{50, 50}, CPoint{150, 50}};
    s.GetJoints().emplace_back(1, CPoint{50, 50}, "N");
    s.GetDofJoints().emplace_back(1, CPoint{50, 50}, "N");
    s.GetBeams().emplace_back(1, CPoint{50, 50}, CPoint{150, 50});
    s.GetProperties().emplace_back();
    // Clears the invalidations recorded during setup, so that the check after New sees only those
    // that New caused.
    host.HostOf(view).Clear();

    ASSERT_TRUE(app.OnCommand(ID_FILE_NEW));

    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{kNewMessage}));
    for (bool StageFlags::*flag : kStageFlags) {
        // The Same choice is skipped here because New is expected to keep it, which is checked
        // separately below.
        if (flag != &StageFlags::m_bSameMaterial) {
            EXPECT_EQ(doc.Flags().*flag, StageFlags{}.*flag);
        }
    }
    EXPECT_TRUE(doc.Flags().m_bSameMaterial);
    EXPECT_FALSE(doc.Flags().m_bGeometryLocked);
    EXPECT_TRUE(view.m_bCreateBeams);
    // The drawing origin set before New survives it unchanged.
    EXPECT_EQ(doc.DrawingOrigin(), (CPoint{40, 420}));
    EXPECT_TRUE(s.GetPoints().empty());
    EXPECT_TRUE(s.GetJoints().empty());
    EXPECT_TRUE(s.GetDofJoints().empty());
    EXPECT_TRUE(s.GetBeams().empty());
    EXPECT_TRUE(s.GetProperties().empty());
    // New asks for exactly one repaint of the view, passing true.
    EXPECT_EQ(host.HostOf(view).Invalidations(), (std::vector<bool>{true}));
    // The new problem is no longer the file's: a Save asks for a name.
    EXPECT_EQ(app.GetDocument().GetPathName(), "");
    EXPECT_EQ(host.m_title, "Untitled - Trabex");
    // After New only the always-on stage commands are left.
    EXPECT_TRUE(app.QueryCommand(ID_POINTS_DONE).bEnabled);
    EXPECT_TRUE(app.QueryCommand(ID_PROPERTIES).bEnabled);
    EXPECT_FALSE(app.QueryCommand(ID_JointsMenu).bEnabled);
    EXPECT_FALSE(app.QueryCommand(ID_DEFINE_LOAD).bEnabled);
}

// New chosen while another view is shown is the standard one: the problem stays.
TEST(DefinitionViewShell, NewFromTheManualKeepsTheProblem) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    EditFlags(app.GetDoc()).m_bPointsComplete = true;
    EditStructure(app.GetDoc()).GetPoints() = {CPoint{50, 50}, CPoint{150, 50}};
    // Switching to the manual view first means the New that follows is not the definition view's.
    ASSERT_TRUE(app.OnCommand(ID_MANUAL));
    ASSERT_TRUE(app.OnCommand(ID_FILE_NEW));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(app.GetDoc().Flags().m_bPointsComplete);
    EXPECT_EQ(app.GetDoc().GetStructure().GetPoints().size(), 2u);
    EXPECT_EQ(host.m_title, "Untitled - Trabex");
}

TEST(DefinitionViewShell, PrintsTheScreenPictureOnA1000UnitPage) {
    CTrabexDoc doc;
    CRecordingViewHost host(CRect{0, 0, 1000, 700});
    CTrabexView view;
    view.Attach(&host, &doc, nullptr);
    CRecordingDC dc(true);
    CPrintInfo info;
    // A page 4800 by 6600 device units.
    info.m_rectDraw = CRect{0, 0, 4800, 6600};
    view.OnPrint(dc, info);
    // 4800 device units across 1000 logical ones: 4.8 per unit.
    EXPECT_EQ(dc.DPtoLP(CRect{0, 0, 4800, 6600}), (CRect{0, 0, 1000, 1375}));
    ASSERT_NE(dc.FindText("Width in metres"), nullptr);
    // The x of 500 is half the 1000-unit page width.
    EXPECT_EQ(dc.FindText("Width in metres")->points[0], (CPoint{500, 674}));
}

} // namespace
