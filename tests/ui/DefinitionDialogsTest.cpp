#include "FakeFrameHost.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "document/AnalyseProblem.h"
#include "document/ProblemFile.h"
#include "platform/Dialog.h"
#include "platform/MessageSink.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The four commands of the definition view that open the input dialogs, with the dialogs run on
// scripts of what a user types and clicks.

namespace {

// The example portal frame: joints 1 (100, 420), 2 (100, 370), 3 (220, 370), 4 (220, 420);
// beam 1 the left column, beam 2 the 12 m beam under 10 kN/m, beam 3 the right column; one
// property group; 5 kN to the right at joint 2.
struct Program {
    CFakeFrameHost frame;
    CRecordingMessageSink messages;
    CTrabexApp app{frame, messages};
    CTrabexDoc& doc = app.GetDoc();
    CTrabexView& view = dynamic_cast<CTrabexView&>(*app.GetFrame().GetActiveView());
    CRecordingViewHost& window = frame.HostOf(view);

    Program() {
        std::string error;
        EXPECT_TRUE(LoadProblemFile(doc, TRABEX_SOURCE_DIR "/examples/portal-frame", error))
            << error;
        doc.SetDrawingOrigin(CPoint{40, 420});
        window.Clear();
    }
    CScriptedDialogRunner& Dialogs() { return window.Dialogs(); }
    CBeam& Beam(int n) { return EditStructure(doc).GetBeams()[static_cast<std::size_t>(n - 1)]; }
    CJoint& Joint(int n) { return EditStructure(doc).GetJoints()[static_cast<std::size_t>(n - 1)]; }
};

TEST(DefinitionDialogs, VerifyJointCordinatesShowsTheLabelsBehindTheGrid) {
    Program p;
    EditFlags(p.doc).m_bJointsVerified = false;
    bool bLabelsWhileOpen = false;
    std::size_t nInvalidationsWhileOpen = 0;
    p.Dialogs().Expect(IDD_GRIDDLG, [&](CRecordingDialogHost& dlg) {
        bLabelsWhileOpen = p.doc.Flags().m_bShowJointLabels;
        nInvalidationsWhileOpen = p.window.Invalidations().size();
        dlg.Click(IDC_QueryJts);
        EXPECT_EQ(dlg.Grid(IDC_GRIDctrl).Text(2, 0), "18");
        dlg.Grid(IDC_GRIDctrl).Type(2, 1, "6");
        dlg.Click(IDC_UpdateJts);
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_JointsMenu));
    EXPECT_EQ(p.Dialogs().Opened(), std::vector<unsigned>{IDD_GRIDDLG});
    EXPECT_TRUE(bLabelsWhileOpen);
    EXPECT_EQ(nInvalidationsWhileOpen, 1u);
    EXPECT_EQ(p.window.Invalidations(), (std::vector<bool>{true, true}));
    EXPECT_EQ(p.Dialogs().Messages(),
              std::vector<std::string>{"*N.B: Joint Data has been updated!!"});
    EXPECT_EQ(p.Joint(3).GetPos(), (CPoint{220, 360}));
    EXPECT_TRUE(p.doc.Flags().m_bJointsVerified);
    EXPECT_FALSE(p.doc.Flags().m_bShowJointLabels);
}

// Joint 3, the right knee, raised 1 m after the beams exist: the beam and the column that end
// there go with it, and the frame still solves.
TEST(DefinitionDialogs, AJointMovedInTheGridTakesItsBeamEndsAlong) {
    Program p;
    p.Dialogs().Expect(IDD_GRIDDLG, [](CRecordingDialogHost& dlg) {
        dlg.Click(IDC_QueryJts);
        dlg.Grid(IDC_GRIDctrl).Type(2, 1, "6");
        dlg.Click(IDC_UpdateJts);
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_JointsMenu));
    const CPoint knee{220, 360};
    EXPECT_EQ(p.Joint(3).GetPos(), knee);
    EXPECT_EQ(p.Beam(2).GetEnd2(), knee);
    EXPECT_EQ(p.Beam(2).GetDraw2(), knee);
    EXPECT_EQ(p.Beam(2).GetLength(), 12.042);
    EXPECT_EQ(p.Beam(3).GetEnd1(), knee);
    EXPECT_EQ(p.Beam(3).GetLength(), 6);
    EXPECT_EQ(p.Beam(1).GetLength(), 5);
    const std::vector<CPoint>& points = p.doc.GetStructure().GetPoints();
    EXPECT_EQ(std::count(points.begin(), points.end(), knee), 2);
    EXPECT_EQ(std::count(points.begin(), points.end(), CPoint{220, 370}), 0);
    CRecordingMessageSink messages;
    EXPECT_TRUE(AnalyseProblem(p.doc, messages));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(DefinitionDialogs, DefineBeamPropertiesStoresTheGroup) {
    Program p;
    p.Dialogs().Expect(IDD_PROPERTIES, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_PROPNUMB, "2");
        dlg.Type(IDC_AREA, "28.5");
        dlg.Type(IDC_YIELDSTRESS, "0.355");
        dlg.Type(IDC_SECTIONMODULUS, "307");
        dlg.Type(IDC_SECMOMAREA, "2840");
        dlg.Type(IDC_YOUNGSMOD, "205");
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_PROPERTIES));
    ASSERT_EQ(p.doc.GetStructure().GetProperties().size(), 2u);
    EXPECT_EQ(p.doc.GetStructure().GetProperties()[1].m_nProperty, 2);
    EXPECT_EQ(p.doc.GetStructure().GetProperties()[1].GetSecondMoment(), 2840);
}

// Each confirmed dialog adds one load set; the length is the one typed last.
TEST(DefinitionDialogs, LoadStructureAppendsOneLoadSetPerConfirmation) {
    Program p;
    for (const char* length : {"12", "11.5"}) {
        p.Dialogs().Expect(IDD_LOAD, [length](CRecordingDialogHost& dlg) {
            dlg.Type(IDC_EDITBEAMNUMB, "2");
            dlg.Type(IDC_EDITLENGTH, length);
            dlg.Type(IDC_PROPERTY, "1");
            dlg.Type(IDC_EDITPOINTLOAD, "20");
            dlg.Type(IDC_EDITPOINT, "3");
            dlg.Click(IDOK);
        });
        ASSERT_TRUE(p.app.OnCommand(ID_DEFINE_LOAD));
    }
    const auto& loads = p.Beam(2).GetLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].m_dPointLoad, 20);
    EXPECT_EQ(loads[2].m_dPointPos, 3);
    EXPECT_EQ(loads[2].m_dUniformLoad, 0);
    EXPECT_EQ(p.Beam(2).GetLength(), 11.5);
    EXPECT_TRUE(p.doc.Flags().m_bLoadsDefined);
}

TEST(DefinitionDialogs, LoadStructureCancelledStoresNothingButTheRadioChoiceStays) {
    Program p;
    EditFlags(p.doc).m_bLoadsDefined = false;
    p.Dialogs().Expect(IDD_LOAD, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_EDITBEAMNUMB, "1");
        dlg.Type(IDC_EDITPOINTLOAD, "20");
        dlg.Click(IDC_RADIO_SAME);
        dlg.Click(IDCANCEL);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_DEFINE_LOAD));
    EXPECT_TRUE(p.Beam(1).GetLoads().empty());
    EXPECT_FALSE(p.doc.Flags().m_bLoadsDefined);
    EXPECT_TRUE(p.doc.Flags().m_bSameMaterial);
}

// Query Beam shows beam 2's 10 kN/m; OK unchanged asks first, and No adds nothing.
TEST(DefinitionDialogs, LoadStructureAfterQueryAddsTheSameLoadsOnlyOnYes) {
    for (const bool bYes : {false, true}) {
        Program p;
        p.Beam(2).SetProperty(0);
        p.Dialogs().Expect(IDD_LOAD, [bYes](CRecordingDialogHost& dlg) {
            dlg.Type(IDC_EDITBEAMNUMB, "2");
            dlg.Type(IDC_PROPERTY, "1");
            dlg.Click(IDUPLOAD);
            dlg.Type(IDC_PROPERTY, "1");
            dlg.Type(IDC_EDITLENGTH, "12.5");
            dlg.AnswerNext(bYes);
            dlg.Click(IDOK);
            EXPECT_EQ(dlg.Questions(),
                      std::vector<std::string>{"Add these loads to the beam again?"});
        });
        ASSERT_TRUE(p.app.OnCommand(ID_DEFINE_LOAD));
        EXPECT_EQ(p.Beam(2).GetLoads().size(), bYes ? 2u : 1u);
        EXPECT_EQ(p.Beam(2).GetProperty(), 1);
        EXPECT_EQ(p.Beam(2).GetLength(), 12.5);
    }
}

TEST(DefinitionDialogs, LoadStructureWithALengthOfZeroKeepsTheBeamsLength) {
    Program p;
    p.Dialogs().Expect(IDD_LOAD, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_EDITBEAMNUMB, "1");
        dlg.Type(IDC_PROPERTY, "1");
        dlg.Type(IDC_EDITPOINTLOAD, "20");
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_DEFINE_LOAD));
    EXPECT_EQ(p.Beam(1).GetLoads().size(), 1u);
    EXPECT_EQ(p.Beam(1).GetLength(), 5);
}

TEST(DefinitionDialogs, DefineSupportsSetsTheBeamEndsAndOneJointsLoads) {
    Program p;
    EditFlags(p.doc).m_bSupportsDefined = false;
    EditStructure(p.doc).GetDofJoints() = EditStructure(p.doc).GetJoints();
    p.Dialogs().Expect(IDD_SUPPORT, [](CRecordingDialogHost& dlg) {
        // Beam 1's own conditions are shown: its top is a normal joint, its foot fixed.
        EXPECT_EQ(dlg.Text(IDC_EDITEnd1), "N");
        EXPECT_EQ(dlg.Text(IDC_EDITEnd2), "F");
        dlg.Type(IDC_EDITBNum, "2");
        dlg.Type(IDC_EDITEnd1, "F");
        dlg.Type(IDC_JOINTNO, "3");
        dlg.Type(IDC_JOINTLD, "5");
        dlg.Type(IDC_VJLod, "10");
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_SUPPORT));
    EXPECT_EQ(p.Beam(2).GetEnd1Cond(), "F");
    EXPECT_EQ(p.Beam(2).GetEnd2Cond(), "N");
    EXPECT_EQ(p.Joint(3).GetCouple(), 5);
    EXPECT_EQ(p.Joint(3).GetVertLoad(), 10);
    EXPECT_EQ(p.Joint(3).GetHorizLoad(), 0);
    EXPECT_EQ(p.Joint(2).GetHorizLoad(), 5);
    EXPECT_TRUE(p.doc.Flags().m_bSupportsDefined);
    EXPECT_TRUE(p.doc.GetStructure().GetDofJoints().empty());
}

// Only the beam's conditions change with joint 0; beam 1 keeps its fixed foot because the
// fields showed it.
TEST(DefinitionDialogs, DefineSupportsWithJointZeroChangesOnlyTheBeam) {
    Program p;
    p.Dialogs().Expect(IDD_SUPPORT, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_EDITEnd1, "P");
        dlg.Click(IDOK);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_SUPPORT));
    EXPECT_EQ(p.Beam(1).GetEnd1Cond(), "P");
    EXPECT_EQ(p.Beam(1).GetEnd2Cond(), "F");
    EXPECT_EQ(p.Joint(2).GetHorizLoad(), 5);
    EXPECT_EQ(p.Joint(1).GetCouple(), 0);
}

TEST(DefinitionDialogs, DefineSupportsCancelledStillRenumbersTheUnknowns) {
    Program p;
    EditStructure(p.doc).GetDofJoints() = EditStructure(p.doc).GetJoints();
    p.Dialogs().Expect(IDD_SUPPORT, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_EDITEnd2, "N");
        dlg.Click(IDCANCEL);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_SUPPORT));
    EXPECT_EQ(p.Beam(1).GetEnd2Cond(), "F");
    EXPECT_TRUE(p.doc.GetStructure().GetDofJoints().empty());
}

// The figures "1" and "2" drawn in green, each with the disc it stands in, in drawing order.
struct EndNumber {
    std::string text;
    CPoint at; // the disc's centre
    friend bool operator==(const EndNumber&, const EndNumber&) = default;
};

std::vector<EndNumber> EndNumbersIn(const CRecordingDC& dc) {
    const COLORREF green = RGB(0, 128, 0);
    std::vector<EndNumber> found;
    std::vector<CPoint> discs;
    for (const DrawOp& op : dc.Ops()) {
        if (op.kind == DrawKind::Ellipse && op.state.pen == CPen{PS_SOLID, 2, green} &&
            op.state.brush == CBrush::Solid(RGB(255, 255, 255))) {
            discs.push_back(CPoint{(op.points[0].x + op.points[1].x) / 2,
                                   (op.points[0].y + op.points[1].y) / 2});
            EXPECT_EQ(op.points[1].x - op.points[0].x, 16);
        }
        if (op.kind == DrawKind::Text && op.state.textColor == green) {
            EXPECT_EQ(op.state.textAlign, TA_CENTER | TA_BASELINE);
            EXPECT_FALSE(discs.empty());
            if (!discs.empty()) {
                EXPECT_EQ(op.points[0], (CPoint{discs.back().x, discs.back().y + 5}));
                found.push_back({op.text, discs.back()});
            }
        }
    }
    return found;
}

// While the supports dialog is open the ends of every beam carry their numbers: left of the
// columns, above the beam, 16 pixels in from each end and 14 to the side. They lie over the
// picture, which is not repainted for them, and a repaint of the view never draws them.
TEST(DefinitionDialogs, DefineSupportsNumbersTheBeamEndsOnlyWhileItIsOpen) {
    Program p;
    CTrabexView& view = p.view;
    const auto repaint = [&view] {
        CRecordingDC dc;
        view.OnDraw(dc);
        return dc;
    };
    EXPECT_TRUE(EndNumbersIn(repaint()).empty());
    EXPECT_FALSE(p.window.HasOverlay());
    std::vector<EndNumber> whileOpen;
    std::vector<EndNumber> repaintedWhileOpen;
    p.Dialogs().Expect(IDD_SUPPORT, [&](CRecordingDialogHost& dlg) {
        whileOpen = EndNumbersIn(p.window.DrawOverlay());
        repaintedWhileOpen = EndNumbersIn(repaint());
        dlg.Click(IDCANCEL);
    });
    ASSERT_TRUE(p.app.OnCommand(ID_SUPPORT));
    // Columns from (100, 370) and (220, 370) down to y = 420; the beam between their tops.
    EXPECT_EQ(whileOpen, (std::vector<EndNumber>{{"1", {86, 386}},
                                                 {"2", {86, 404}},
                                                 {"1", {116, 356}},
                                                 {"2", {204, 356}},
                                                 {"1", {206, 386}},
                                                 {"2", {206, 404}}}));
    EXPECT_TRUE(repaintedWhileOpen.empty());
    EXPECT_FALSE(p.window.HasOverlay());
    EXPECT_TRUE(p.window.Invalidations().empty());
    EXPECT_TRUE(EndNumbersIn(repaint()).empty());
}

TEST(DefinitionDialogs, WithoutBeamsTheSupportsDialogDoesNotOpenAndTheLoadsOneStoresNothing) {
    CFakeFrameHost frame;
    CRecordingMessageSink messages;
    CTrabexApp app(frame, messages);
    EditFlags(app.GetDoc()).m_bJointsVerified = true;
    auto& view = *app.GetFrame().GetActiveView();
    CScriptedDialogRunner& dialogs = frame.HostOf(view).Dialogs();
    dialogs.Expect(IDD_LOAD, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_EDITBEAMNUMB, "1");
        dlg.Click(IDOK); // no beam: the dialog stays open, then the script's end cancels it
    });
    ASSERT_TRUE(app.OnCommand(ID_DEFINE_LOAD));
    ASSERT_TRUE(app.OnCommand(ID_SUPPORT));
    EXPECT_EQ(dialogs.Opened(), std::vector<unsigned>{IDD_LOAD});
    EXPECT_FALSE(app.GetDoc().Flags().m_bLoadsDefined);
}

// Opened from its Edit command and cancelled at once, no dialog changes the problem; Verify
// Joint Cordinates leaves its joint labels on, as it always has.
TEST(DefinitionDialogs, EveryDialogCancelledLeavesTheProblemAsItWas) {
    for (const unsigned nID : {ID_PROPERTIES, ID_JointsMenu, ID_DEFINE_LOAD, ID_SUPPORT}) {
        Program p;
        const std::vector<unsigned char> before = StoreProblemBytes(p.doc);
        ASSERT_TRUE(p.app.OnCommand(nID));
        EXPECT_EQ(p.Dialogs().Opened().size(), 1u) << nID;
        if (nID == ID_JointsMenu) {
            EXPECT_TRUE(p.doc.Flags().m_bShowJointLabels);
            EditFlags(p.doc).m_bShowJointLabels = false;
        }
        EXPECT_EQ(StoreProblemBytes(p.doc), before) << nID;
        EXPECT_TRUE(p.Dialogs().Messages().empty()) << nID;
    }
}

} // namespace
