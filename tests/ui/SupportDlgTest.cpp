/*
 * Tests that drive the support dialog through a recording dialog host. Each test builds a small
 * document, opens the dialog on it, types into its edit controls and clicks a button. It then
 * checks the messages recorded, the focused control, the result, and the members the exchange
 * filled. The case table fixes the order of the checks made on OK, where one message is recorded
 * and the rest are skipped. Other tests follow how the end-condition fields and the end-joints
 * text track the typed beam number. They also check that OK leaves the document's conditions and
 * couples as they were.
 */
#include "definition/SupportDlg.h"
#include "document/TrabexDoc.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by several cases and compared word for word with the text the host records, so any change
// to the dialog's wording must be made here too.
const char* const kJointCount = "Joint number should be from 0 to number of Joints in diagram";
const char* const kBeamCount = "Beam number should be from 1 to number in diagram";
const char* const kLetters = "*N.B: End conditions must be F, P or N!!";

// Two beams on three joints: beam 1 fixed at its foot, pinned at the top; beam 2 as new.
struct Problem {
    CTrabexDoc doc;
    Problem() {
        // The fixture sets joints and beams directly on the structure, not through the document's
        // operations.
        auto& s = EditStructure(doc);
        s.GetJoints() = {CJoint(1, {100, 400}, "N"), CJoint(2, {100, 300}, "N"),
                         CJoint(3, {200, 300}, "N")};
        s.GetBeams().emplace_back(1, CPoint{100, 300}, CPoint{100, 400});
        s.GetBeams().emplace_back(2, CPoint{100, 300}, CPoint{200, 300});
        // End 1 of beam 1 is (100,300), joint 2 at the top, and end 2 is (100,400), joint 1 at the
        // foot. So "P" pins the top and "F" fixes the foot, and the dialog opens showing P and F.
        s.GetBeams()[0].SetEnd1Cond("P");
        s.GetBeams()[0].SetEnd2Cond("F");
    }
};

// Text typed into each field when a case leaves it unset. With Problem these defaults are accepted
// (see joint_zero), so each case fails only on the fields it changes.
struct Typed {
    const char* joint = "0";
    const char* beam = "1";
    const char* end1 = "N";
    const char* end2 = "N";
    const char* couple = "0";
};

struct FieldCase {
    const char* name;
    Typed typed;
    const char* message; // nullptr: accepted
    // Control expected to hold the focus after the message. It is 0 for accepted cases, where
    // focus is not checked.
    unsigned focus;
};

// Traced against Problem's 3 joints and 2 beams. Joint "4" is inside 0..10000 but past joint 3, so
// only the count check fails. Beam "0" is rejected although joint 0 is accepted. "f" and "p" pass,
// so the letter check ignores case. Where two fields are wrong, the message and focus belong to
// the one checked first, e.g. beam 7 before end1 "x".
const FieldCase kCases[] = {
    {"joint_zero", {}, nullptr, 0},
    {"joint_last", {.joint = "3"}, nullptr, 0},
    {"joint_past_last", {.joint = "4"}, kJointCount, IDC_JOINTNO},
    // The range check comes before the joint count, and both before the beam.
    {"joint_above_range",
     {.joint = "10001", .beam = "0"},
     "Please enter an integer between 0 and 10000.",
     IDC_JOINTNO},
    {"joint_negative",
     {.joint = "-1"},
     "Please enter an integer between 0 and 10000.",
     IDC_JOINTNO},
    {"joint_text", {.joint = "one"}, "Please enter an integer.", IDC_JOINTNO},
    {"beam_zero", {.beam = "0"}, kBeamCount, IDC_EDITBNum},
    {"beam_past_last", {.beam = "3"}, kBeamCount, IDC_EDITBNum},
    {"beam_last", {.beam = "2"}, nullptr, 0},
    {"end1_two_letters", {.end1 = "FF"}, "Please enter no more than 1 characters.", IDC_EDITEnd1},
    {"end1_other_letter", {.end1 = "x"}, kLetters, IDC_EDITEnd1},
    {"end1_empty", {.end1 = ""}, kLetters, IDC_EDITEnd1},
    {"end2_other_letter", {.end2 = "Q"}, kLetters, IDC_EDITEnd2},
    {"end1_before_end2", {.end1 = "1", .end2 = "2"}, kLetters, IDC_EDITEnd1},
    {"lower_case", {.end1 = "f", .end2 = "p"}, nullptr, 0},
    {"couple_text", {.couple = "5 kNm"}, "Please enter a number.", IDC_JOINTLD},
    {"beam_before_letters", {.beam = "7", .end1 = "x"}, kBeamCount, IDC_EDITBNum},
};

TEST(SupportDlg, OkChecksTheFieldsInOrder) {
    // Each case gets a fresh Problem, dialog and host, so focus, selection or messages from one
    // case cannot carry into the next.
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Problem problem;
        CSupportDlg dlg(problem.doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        host.Type(IDC_JOINTNO, c.typed.joint);
        host.Type(IDC_EDITBNum, c.typed.beam);
        host.Type(IDC_EDITEnd1, c.typed.end1);
        host.Type(IDC_EDITEnd2, c.typed.end2);
        host.Type(IDC_JOINTLD, c.typed.couple);
        host.Click(IDOK);
        // An accepted case records no message and ends the dialog with IDOK.
        if (c.message == nullptr) {
            EXPECT_TRUE(host.Messages().empty());
            EXPECT_EQ(host.Result(), IDOK);
            continue;
        }
        // A rejected case records exactly one message and moves focus to the field at fault with
        // its text selected. The dialog stays open for the user to correct it.
        EXPECT_EQ(host.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(host.Focus(), c.focus);
        EXPECT_TRUE(host.IsFocusTextSelected());
        EXPECT_TRUE(host.IsOpen());
    }
}

TEST(SupportDlg, TheAnswerIsWhatWasTypedAndTheModelIsUntouched) {
    Problem problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // Fields are typed in a different order from the exchange, so the test shows each member takes
    // its own field's text whatever the typing order.
    host.Type(IDC_EDITBNum, "2");
    host.Type(IDC_EDITEnd1, "f");
    host.Type(IDC_EDITEnd2, "N");
    host.Type(IDC_JOINTNO, "3");
    host.Type(IDC_JOINTLD, "5");
    host.Type(IDC_VJLod, "10");
    host.Click(IDOK);
    ASSERT_EQ(host.Result(), IDOK);
    EXPECT_EQ(dlg.m_nBeam, 2);
    // The lower-case "f" comes back as typed; the dialog does not fold it to upper case.
    EXPECT_EQ(dlg.m_strEnd1, "f");
    EXPECT_EQ(dlg.m_strEnd2, "N");
    EXPECT_EQ(dlg.m_nJoint, 3);
    EXPECT_EQ(dlg.m_dCouple, 5);
    EXPECT_EQ(dlg.m_dVertLoad, 10);
    // The horizontal load is never typed, so its member is expected to be 0.
    EXPECT_EQ(dlg.m_dHorizLoad, 0);
    // Beam 2 still has "N" and joint 3 no couple after OK, so the dialog itself writes nothing
    // into the document.
    EXPECT_EQ(problem.doc.GetStructure().GetBeams()[1].GetEnd1Cond(), "N");
    EXPECT_EQ(problem.doc.GetStructure().GetJoints()[2].GetCouple(), 0);
}

TEST(SupportDlg, TheEndFieldsTakeOneCharacter) {
    Problem problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // Both end fields are limited to one character, and focus starts on the beam number, not the
    // joint field that comes first in the exchange.
    EXPECT_EQ(host.Limit(IDC_EDITEnd1), 1);
    EXPECT_EQ(host.Limit(IDC_EDITEnd2), 1);
    EXPECT_EQ(host.Focus(), IDC_EDITBNum);
}

// The fields show the conditions the beam has, so OK for a joint load alone keeps them.
TEST(SupportDlg, OpensWithBeamOnesConditionsAndFollowsTheBeamNumber) {
    Problem problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_EQ(host.Text(IDC_EDITBNum), "1");
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "P");
    EXPECT_EQ(host.Text(IDC_EDITEnd2), "F");
    EXPECT_EQ(host.Text(IDC_JOINTNO), "0");

    // Beam 2 was built with no conditions set, so both fields switch to "N".
    host.Type(IDC_EDITBNum, "2");
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "N");
    EXPECT_EQ(host.Text(IDC_EDITEnd2), "N");
    // A number that names no beam leaves the fields as they are.
    host.Type(IDC_EDITBNum, "");
    host.Type(IDC_EDITBNum, "9");
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "N");
    host.Type(IDC_EDITBNum, "1");
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "P");

    // Only a joint and a horizontal load are given. OK still returns beam 1's P and F because the
    // fields were never edited.
    host.Type(IDC_JOINTNO, "2");
    host.Type(IDC_HJLod, "4");
    host.Click(IDOK);
    ASSERT_EQ(host.Result(), IDOK);
    EXPECT_EQ(dlg.m_strEnd1, "P");
    EXPECT_EQ(dlg.m_strEnd2, "F");
}

TEST(SupportDlg, EditedConditionsStayWhenTheBeamNumberChanges) {
    Problem problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // Once an end field has been typed into, a new beam number changes neither end field. End 1
    // keeps beam 1's "P" although beam 2 has "N".
    host.Type(IDC_EDITEnd2, "P");
    host.Type(IDC_EDITBNum, "2");
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "P");
    EXPECT_EQ(host.Text(IDC_EDITEnd2), "P");
}

TEST(SupportDlg, WithoutBeamsTheFieldsShowNormalJoints) {
    // With no beams there is nothing to read for beam 1, so both fields show "N".
    CTrabexDoc doc;
    CSupportDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_EQ(host.Text(IDC_EDITEnd1), "N");
    EXPECT_EQ(host.Text(IDC_EDITEnd2), "N");
}

// A column with its ends in drawing order, a beam, a column still stored foot first, and an
// inclined beam whose right end lies on no joint.
struct FourBeams {
    CTrabexDoc doc;
    FourBeams() {
        auto& s = EditStructure(doc);
        s.GetJoints() = {CJoint(1, {100, 400}, "N"), CJoint(2, {100, 300}, "N"),
                         CJoint(3, {200, 300}, "N"), CJoint(4, {200, 400}, "N")};
        s.GetBeams().emplace_back(1, CPoint{100, 300}, CPoint{100, 400});
        s.GetBeams().emplace_back(2, CPoint{100, 300}, CPoint{200, 300});
        s.GetBeams().emplace_back(3, CPoint{200, 400}, CPoint{200, 300});
        // (300,250) matches none of the four joints, so this end is named "no joint". The other
        // end, (200,300), is joint 3.
        s.GetBeams().emplace_back(4, CPoint{200, 300}, CPoint{300, 250});
    }
};

// The text names the joint at each end of the beam typed, and where on the beam that end is.
TEST(SupportDlg, NamesTheJointsAtTheEndsOfTheBeamTyped) {
    struct Case {
        const char* typed;
        const char* ends;
    };
    // Vertical beams name their ends top and foot by height, the others left and right. Beam 3 is
    // stored from (200,400) to (200,300), so End 1 is joint 4 at the foot. Numbers naming no beam
    // (5, 0), the empty text and words all clear the text.
    const Case cases[] = {
        {"1", "End 1: joint 2 (top)   End 2: joint 1 (foot)"},
        {"2", "End 1: joint 2 (left)   End 2: joint 3 (right)"},
        {"3", "End 1: joint 4 (foot)   End 2: joint 3 (top)"},
        {"4", "End 1: joint 3 (left)   End 2: no joint (right)"},
        {"5", ""},
        {"0", ""},
        {"", ""},
        {"two", ""},
    };
    FourBeams problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // The beam field opens at 1, so the text names beam 1's ends before anything is typed.
    EXPECT_EQ(host.Text(IDC_ENDJOINTS), cases[0].ends);
    // Conditions typed by the user stay, but the ends are still named for every beam typed.
    host.Type(IDC_EDITEnd1, "F");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.Type(IDC_EDITBNum, c.typed);
        EXPECT_EQ(host.Text(IDC_ENDJOINTS), c.ends);
        EXPECT_EQ(host.Text(IDC_EDITEnd1), "F");
    }
    // The text is no field of the exchange: OK takes the beam typed as before.
    host.Type(IDC_EDITBNum, "3");
    // The ends text is not exchanged, so it cannot affect OK; m_nBeam takes the typed 3.
    host.Click(IDOK);
    EXPECT_EQ(host.Result(), IDOK);
    EXPECT_EQ(dlg.m_nBeam, 3);
}

TEST(SupportDlg, WithoutBeamsNoEndsAreNamed) {
    CTrabexDoc doc;
    CSupportDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_EQ(host.Text(IDC_ENDJOINTS), "");
    // With no beams the text is empty, yet focus still starts on the beam number field.
    EXPECT_EQ(host.Focus(), IDC_EDITBNum);
}

TEST(SupportDlg, CancelAnswersCancel) {
    Problem problem;
    CSupportDlg dlg(problem.doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    host.Type(IDC_EDITEnd1, "x");
    // Cancel skips the checks, so the invalid "x" draws no message.
    host.Click(IDCANCEL);
    EXPECT_EQ(host.Result(), IDCANCEL);
    EXPECT_TRUE(host.Messages().empty());
}

} // namespace
