/*
 * Tests the definition view's commands against DefinitionFixture. The fixture's view answers its
 * dialogs from preset fields (m_loadsAnswer, m_supportsAnswer, m_bGridConfirms) and counts each
 * run, while host records invalidations and messages records message boxes. Most tests start from
 * VerifiedFrame and check the document's stage flags, beams and joints after one command. Beam and
 * joint numbers in the confirmed answers are 1-based, so number 2 is read back at index [1]. The
 * ConfirmedInput test calls ApplySupports and ApplyLoads directly to show which answers are
 * refused as a whole.
 */
#include "DefinitionFixture.h"
#include "document/ConfirmedInput.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Expected text of the one message box that OnLoadsComplete shows while m_bSupportsNotDrawn is
// still set.
const char* const kSupportsWarning = "PLEASE DEFINE SUPPORTS BEFORE PROGRESSING FURTHER!";

// A verified frame of two beams, (100, 300)-(200, 300) and (200, 300)-(200, 200), shown once.
struct VerifiedFrame : DefinitionFixture {
    // The second and third clicks share (200, 300), so the two beams meet in one joint and the
    // frame has three joints.
    VerifiedFrame() {
        Clicks({{100, 300}, {200, 300}, {200, 300}, {200, 200}});
        view.OnPointsDone();
        VerifyAndRepaint();
        // Clearing both recorders after the set-up repaint lets each test count only what its own
        // commands cause.
        host.Clear();
        messages.Clear();
    }
};

// Only the point load and its position are filled in; every other field keeps the CPureLoads
// default, so two sets built here compare equal exactly when these two values match.
CPureLoads PointLoad(double p, double at) {
    CPureLoads set;
    set.m_dPointLoad = p;
    set.m_dPointPos = at;
    return set;
}

TEST(DefinitionCommands, LoadsCompleteWarnsUntilTheSupportsAreDrawn) {
    VerifiedFrame f;
    // Both diagram flags are set first so the test can see OnLoadsComplete clear them.
    EditFlags(f.doc).m_bBMDShown = EditFlags(f.doc).m_bSFDShown = true;
    f.view.OnLoadsComplete();
    EXPECT_TRUE(f.doc.Flags().m_bLoadsComplete);
    EXPECT_FALSE(f.doc.Flags().m_bBMDShown);
    EXPECT_FALSE(f.doc.Flags().m_bSFDShown);
    // A single invalidation, and it asks for the background to be erased.
    EXPECT_EQ(f.host.Invalidations(), (std::vector<bool>{true}));
    EXPECT_EQ(f.messages.Messages(), (std::vector<std::string>{kSupportsWarning}));

    f.messages.Clear();
    // Drawing the supports clears the flag the warning depends on, so the second OnLoadsComplete
    // shows no message.
    f.view.OnDrawSupport();
    EXPECT_FALSE(f.doc.Flags().m_bSupportsNotDrawn);
    EXPECT_EQ(f.host.Invalidations(), (std::vector<bool>{true, true}));
    f.view.OnLoadsComplete();
    EXPECT_TRUE(f.messages.Messages().empty());
}

// The labels are set and painted before the dialog opens, and the view is painted again after
// it, whatever it returned.
TEST(DefinitionCommands, VerifyJointCoordinatesShowsTheLabelsBehindTheDialog) {
    // The repaints are the same whether the grid is confirmed or cancelled. Only the two flags
    // differ: a cancel leaves the labels on and the joints unverified.
    for (bool confirms : {false, true}) {
        SCOPED_TRACE(confirms ? "OK" : "Cancel");
        DefinitionFixture f;
        f.Clicks({{100, 300}, {200, 300}});
        f.view.OnPointsDone();
        f.host.Clear();
        f.view.m_bGridConfirms = confirms;
        f.view.OnJointsMenu();
        EXPECT_EQ(f.view.m_nJointGridRuns, 1);
        EXPECT_TRUE(f.view.m_bLabelsShownWhileGridOpen);
        // The view keeps the invalidations it had seen when the grid opened. One entry there
        // proves the labels were painted before the dialog, and the host's second entry comes
        // after it.
        EXPECT_EQ(f.view.m_invalidationsBeforeGrid, (std::vector<bool>{true}));
        EXPECT_EQ(f.host.Invalidations(), (std::vector<bool>{true, true}));
        EXPECT_EQ(f.doc.Flags().m_bShowJointLabels, !confirms);
        EXPECT_EQ(f.doc.Flags().m_bJointsVerified, confirms);
    }
}

// While the joint labels are on, each joint is labelled "J%i" on its position, in the
// background's blue on white.
TEST(DefinitionCommands, JointLabelsWhileTheGridIsOpen) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {200, 300}});
    f.view.OnPointsDone();
    f.view.OnJointsMenu();
    // This repaint reads the label flag that OnJointsMenu set.
    const CRecordingDC dc = f.Repaint();
    const DrawOp* label = dc.FindText("J2");
    ASSERT_NE(label, nullptr);
    // J2 stands on the second click's point, (200, 300).
    EXPECT_EQ(label->points[0], (CPoint{200, 300}));
    EXPECT_EQ(label->state.textAlign, TA_CENTER | TA_TOP);
    EXPECT_EQ(label->state.textColor, RGB(0, 0, 230));
    EXPECT_EQ(label->state.bkMode, OPAQUE);
}

TEST(DefinitionCommands, DefineBeamPropertiesOpensItsDialogOnly) {
    VerifiedFrame f;
    f.view.OnProperties();
    // The dialog run is counted, but no invalidation and no flag change follow it.
    EXPECT_EQ(f.view.m_nPropertiesRuns, 1);
    EXPECT_TRUE(f.host.Invalidations().empty());
    EXPECT_FALSE(f.doc.Flags().m_bPropertiesDefined);
}

// Each confirmed Load Structure adds one set to the chosen beam and sets its length.
TEST(DefinitionCommands, LoadStructureAddsOneSetPerConfirmation) {
    VerifiedFrame f;
    f.view.m_loadsAnswer = CConfirmedLoads{2, 12.5, PointLoad(10, 3)};
    f.view.OnDefineLoad();
    f.view.m_loadsAnswer = CConfirmedLoads{2, 11, PointLoad(-4, 2)};
    f.view.OnDefineLoad();
    // The answer's beam 2 is index [1]. The second confirmation's length 11 replaces 12.5, while
    // both load sets are kept in the order they were confirmed.
    const CBeam& beam = f.doc.GetStructure().GetBeams()[1];
    ASSERT_EQ(beam.GetLoads().size(), 2u);
    EXPECT_EQ(beam.GetLoads()[0], PointLoad(10, 3));
    EXPECT_EQ(beam.GetLoads()[1], PointLoad(-4, 2));
    EXPECT_EQ(beam.GetLength(), 11);
    EXPECT_TRUE(f.doc.GetStructure().GetBeams()[0].GetLoads().empty());
    EXPECT_TRUE(f.doc.Flags().m_bLoadsDefined);
}

TEST(DefinitionCommands, LoadStructureStoresNothingOnCancelOrWithoutBeams) {
    // With no answer set, the loads dialog runs once and counts as cancelled.
    VerifiedFrame cancelled;
    cancelled.view.OnDefineLoad();
    EXPECT_EQ(cancelled.view.m_nLoadsRuns, 1);
    EXPECT_FALSE(cancelled.doc.Flags().m_bLoadsDefined);
    EXPECT_TRUE(cancelled.doc.GetStructure().GetBeams()[0].GetLoads().empty());

    DefinitionFixture empty;
    // The joints are marked verified so the command runs on a document without beams. The dialog
    // still opens, but beam 1 does not exist, so nothing is stored.
    EditFlags(empty.doc).m_bJointsVerified = true;
    empty.view.m_loadsAnswer = CConfirmedLoads{1, 5, PointLoad(10, 3)};
    empty.view.OnDefineLoad();
    EXPECT_EQ(empty.view.m_nLoadsRuns, 1);
    EXPECT_FALSE(empty.doc.Flags().m_bLoadsDefined);
}

// Beam 2 gets "F"/"N", joint 3 exactly the couple 5 and the vertical load 10; the numbering is
// to be built again, and nothing is repainted.
TEST(DefinitionCommands, DefineSupportsStoresTheConfirmedValues) {
    VerifiedFrame f;
    // A dof joint entry is placed first so the test can see OnSupport empty the list.
    EditStructure(f.doc).GetDofJoints().emplace_back(1, CPoint{100, 300}, "N");
    // Joint index [2] is joint 3. Its horizontal load 7 is overwritten by the answer's 0, so the
    // answer replaces each of the joint's load values.
    EditStructure(f.doc).GetJoints()[2].SetHorizLoad(7);
    f.view.m_supportsAnswer = CConfirmedSupports{2, "F", "N", 3, 5, 10, 0};
    f.view.OnSupport();
    const CBeam& beam = f.doc.GetStructure().GetBeams()[1];
    EXPECT_EQ(beam.GetEnd1Cond(), "F");
    EXPECT_EQ(beam.GetEnd2Cond(), "N");
    const CJoint& joint = f.doc.GetStructure().GetJoints()[2];
    EXPECT_EQ(joint.GetCouple(), 5);
    EXPECT_EQ(joint.GetVertLoad(), 10);
    EXPECT_EQ(joint.GetHorizLoad(), 0);
    EXPECT_TRUE(f.doc.Flags().m_bSupportsDefined);
    EXPECT_TRUE(f.doc.GetStructure().GetDofJoints().empty());
    EXPECT_TRUE(f.host.Invalidations().empty());
}

TEST(DefinitionCommands, DefineSupportsCancelledStillRenumbers) {
    VerifiedFrame f;
    EditStructure(f.doc).GetDofJoints().emplace_back(1, CPoint{100, 300}, "N");
    // No answer is set, so the dialog counts as cancelled. The dof joint list is emptied anyway,
    // and beam 1 keeps its "N" end.
    f.view.OnSupport();
    EXPECT_EQ(f.view.m_nSupportRuns, 1);
    EXPECT_FALSE(f.doc.Flags().m_bSupportsDefined);
    EXPECT_TRUE(f.doc.GetStructure().GetDofJoints().empty());
    EXPECT_EQ(f.doc.GetStructure().GetBeams()[0].GetEnd1Cond(), "N");
}

TEST(DefinitionCommands, DefineSupportsWithoutBeamsOpensNothing) {
    DefinitionFixture f;
    EditFlags(f.doc).m_bJointsVerified = true;
    EditStructure(f.doc).GetDofJoints().emplace_back(1, CPoint{100, 300}, "N");
    f.view.m_supportsAnswer = CConfirmedSupports{1, "F", "F", 0, 0, 0, 0};
    f.view.OnSupport();
    // Without beams the dialog never opens, and the dof joint list keeps its entry, unlike the
    // cancelled case.
    EXPECT_EQ(f.view.m_nSupportRuns, 0);
    EXPECT_FALSE(f.doc.Flags().m_bSupportsDefined);
    EXPECT_EQ(f.doc.GetStructure().GetDofJoints().size(), 1u);
}

// The confirmed values are stored only for a beam and joint of the problem and finite numbers;
// anything else changes nothing at all.
TEST(ConfirmedInput, RefusesWhatIsNotInTheProblem) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        int beam;
        int joint;
        double couple;
        bool stored;
    };
    // The frame has beams 1 and 2 and joints 1 to 3. Joint 0 means no joint, and only the beam's
    // end conditions are applied.
    const Case cases[] = {
        {"beam 1, no joint", 1, 0, 5, true},
        {"beam 2, joint 3", 2, 3, 5, true},
        {"beam 0", 0, 0, 5, false},
        {"beam 3", 3, 0, 5, false},
        {"joint 4", 1, 4, 5, false},
        {"joint -1", 1, -1, 5, false},
        {"couple not a number", 1, 1, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerifiedFrame f;
        // The fields are beam, end 1, end 2, joint, couple, vertical load 2 and horizontal load 3.
        // Per joint, only the couple and the horizontal load are checked.
        const bool stored = f.doc.ApplySupports({c.beam, "P", "f", c.joint, c.couple, 2, 3});
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(f.doc.Flags().m_bSupportsDefined, c.stored);
        const auto& beams = f.doc.GetStructure().GetBeams();
        // Neither beam starts with end 1 "P", so finding it on either one tells whether the beam
        // part was stored.
        EXPECT_EQ(beams[0].GetEnd1Cond() == "P" || beams[1].GetEnd1Cond() == "P", c.stored);
        for (const CJoint& joint : f.doc.GetStructure().GetJoints()) {
            // A refused answer leaves every joint unloaded, including the one it named.
            const bool loaded = joint.GetJoint() == c.joint && c.stored;
            EXPECT_EQ(joint.GetCouple(), loaded ? 5 : 0);
            EXPECT_EQ(joint.GetHorizLoad(), loaded ? 3 : 0);
        }
    }
    // Beam numbers 0 and 3 fall outside the two beams. A NaN or infinite length is refused even
    // for beam 1, whose 100-pixel span keeps its length of 10.
    for (const auto& [beam, length] :
         {std::pair{0, 5.0}, std::pair{3, 5.0}, std::pair{1, nan}, std::pair{1, HUGE_VAL}}) {
        VerifiedFrame f;
        EXPECT_FALSE(f.doc.ApplyLoads({beam, length, PointLoad(1, 1)}));
        EXPECT_FALSE(f.doc.Flags().m_bLoadsDefined);
        EXPECT_TRUE(f.doc.GetStructure().GetBeams()[0].GetLoads().empty());
        EXPECT_EQ(f.doc.GetStructure().GetBeams()[0].GetLength(), 10);
    }
    VerifiedFrame f;
    // A valid beam and length are still refused when the point load itself is NaN.
    EXPECT_FALSE(f.doc.ApplyLoads({1, 5, PointLoad(nan, 1)}));
    EXPECT_TRUE(f.doc.GetStructure().GetBeams()[0].GetLoads().empty());
}

// File New after a complete problem: everything back to its start, clicks taken again.
TEST(DefinitionCommands, FileNewStartsAgain) {
    VerifiedFrame f;
    f.view.m_loadsAnswer = CConfirmedLoads{1, 10, PointLoad(10, 3)};
    f.view.OnDefineLoad();
    f.view.OnLoadsComplete();
    // Completing the loads locks the geometry, and File New must undo that lock.
    ASSERT_TRUE(f.doc.Flags().m_bGeometryLocked);
    f.messages.Clear();
    f.view.OnFileNew();
    EXPECT_EQ(f.messages.Messages(),
              (std::vector<std::string>{
                  "NOTE: You can not load previous data from the file after this\nprocedure!! "
                  "Define new Problem Or load another Job specification."}));
    // Each stage flag is compared with a default-constructed StageFlags, so the test follows
    // whatever start values that type gives.
    for (bool StageFlags::*flag : kStageFlags) {
        EXPECT_EQ(f.doc.Flags().*flag, StageFlags{}.*flag);
    }
    EXPECT_FALSE(f.doc.Flags().m_bGeometryLocked);
    // Beam creation is back on, so the next click is stored as the first point of the emptied
    // structure.
    EXPECT_TRUE(f.view.m_bCreateBeams);
    EXPECT_TRUE(f.doc.GetStructure().GetBeams().empty());
    f.Click(100, 300);
    EXPECT_EQ(f.doc.GetStructure().GetPoints().size(), 1u);
}

} // namespace
