#include "BendingMomProblems.h"

#include "platform/MessageService.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The floating beam has no support: its two joints are named below the message.
const std::string kSingular =
    "matrixT::operator!: Inversion of a singular matrix(2). STRUCTURE DEFINED ILLEGALLY!! \n"
    ",GO TO PROBLEM SPECIFICATION \n THEN RE-START AFRESH!!\nJoints 1 and 2 have no support at "
    "all.";

void Render(CBendingMom& view, CRecordingDC& dc) {
    dc.Clear();
    view.OnEraseBkgnd(dc);
    view.OnDraw(dc);
}

TEST(SolutionViewFailure, ASingularFrameIsReportedOnceThenOnlyTheFrameIsShown) {
    CTrabexDoc doc;
    problems::FloatingBeam(doc);
    CRecordingViewHost host;
    CRecordingMessageSink messages;
    CBendingMom view;
    view.Attach(&host, &doc, &messages);
    view.OnBmd();
    CRecordingDC dc;

    Render(view, dc);
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{kSingular});
    EXPECT_FALSE(doc.Flags().m_bLoadsComplete);
    // The failing repaint still shows the chosen diagram's title, over no diagram.
    EXPECT_NE(dc.FindText("Structure Bending Moment Distribution:"), nullptr);
    EXPECT_TRUE(dc.OpsOfKind(DrawKind::Polygon).empty());

    for (int repaint = 0; repaint < 2; ++repaint) {
        Render(view, dc);
        EXPECT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(dc.Texts(),
                  (std::vector<std::string>{"Structural Distributions Of Interest", "J1", "J2",
                                            " 1", "Beam 1 is 5.000 metres", "Good work!!"}));
        EXPECT_TRUE(dc.OpsOfKind(DrawKind::Polygon).empty());
    }
}

// Without a sink the message goes nowhere, but the refusal stands: the loads are open again.
TEST(SolutionViewFailure, WithoutASinkTheFrameIsStillRefused) {
    CTrabexDoc doc;
    problems::FloatingBeam(doc);
    CRecordingViewHost host;
    CBendingMom view;
    view.Attach(&host, &doc, nullptr);
    view.OnBmd();
    CRecordingDC dc;

    Render(view, dc);
    EXPECT_FALSE(doc.Flags().m_bLoadsComplete);
    EXPECT_NE(dc.FindText("Structure Bending Moment Distribution:"), nullptr);
}

// The desktop wraps every repaint in its message service. The box is modal: closing it repaints
// the view underneath, which the presenter below does at once.
class RenderingWithService : public testing::Test {
protected:
    void SetUp() override {
        problems::FloatingBeam(doc);
        view.Attach(&host, &doc, &service);
    }

    void Repaint() {
        service.BeginRender();
        Render(view, dc);
        service.EndRender();
        service.Flush();
    }

    CTrabexDoc doc;
    CRecordingViewHost host;
    std::vector<std::string> shown;
    CMessageService service{[this](const std::string& text) {
        shown.push_back(text);
        Repaint();
    }};
    CBendingMom view;
    CRecordingDC dc;
};

TEST_F(RenderingWithService, TheMessageComesOnceAfterTheRepaintAndNotWhenItsBoxCloses) {
    Repaint();
    EXPECT_EQ(shown, std::vector<std::string>{kSingular});
    EXPECT_NE(dc.FindText("Good work!!"), nullptr);

    // The user completes the loads again and solves: the same failure is reported again, once.
    EditFlags(doc).m_bLoadsComplete = true;
    service.UserActed();
    Repaint();
    EXPECT_EQ(shown, (std::vector<std::string>{kSingular, kSingular}));
}

} // namespace
