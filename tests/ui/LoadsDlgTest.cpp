/*
 * Tests the loads dialog through a recording dialog host. Each test builds a document with three
 * beams and two property groups, opens the dialog, types into fields and clicks buttons. It then
 * checks the messages shown, the focus, which fields are enabled and checked, the dialog's result
 * and public fields, and the document. Table-driven tests build a fresh Fixture for each row under
 * SCOPED_TRACE, so no row inherits state from another. Together the tests fix the order in which
 * OK validates fields, which buttons change the document at once (Unload and the radio buttons),
 * and when OK asks before adding a queried load set again.
 */
#include "definition/LoadsDlg.h"
#include "document/TrabexDoc.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests compare these texts whole, so any change of wording in the dialog fails every test that
// uses them.
const char* const kBeamNumber = "*N.B: Beam number must be > 0 or upto beam number in diagram!!";
const char* const kPropertyNumber =
    "*N.B: Property number must be > 0 or upto number you defined!!";
const char* const kLengthRange = "Please enter a number between 0 and 100.";
const char* const kAgain = "Add these loads to the beam again?";

// These load fields are enabled or disabled according to whether the queried beam is inclined.
constexpr unsigned kGlobalEdits[] = {IDC_GPLoad, IDC_GPloadMet, IDC_GULoad, IDC_GULoadP1,
                                     IDC_GULoadP2};
// These fields only display the chosen group's section, so they stay disabled.
constexpr unsigned kSectionEdits[] = {IDC_EDITYIELD, IDC_EDITAREA, IDC_EDITMODULUS,
                                      IDC_EDITSECMAREA, IDC_YOUNGS};
// The ten load fields, in the order of the members of a load set.
constexpr unsigned kLoadEdits[] = {
    IDC_EDITPOINTLOAD, IDC_EDITPOINT, IDC_EDITUNIFORMLOAD, IDC_UPOINT1, IDC_UPOINT2,
    IDC_GULoad,        IDC_GULoadP1,  IDC_GULoadP2,        IDC_GPLoad,  IDC_GPloadMet};

// Only the number, area and Young's modulus vary between groups. The other values are fixed so
// that Query Beam's display can be checked against 896, 14140 and 0.275.
CBeamProperties Group(int number, double area, double youngs) {
    CBeamProperties group;
    group.m_nProperty = number;
    group.SetArea(area);
    group.SetPlasticModulus(896);
    group.SetSecondMoment(14140);
    group.SetYieldStress(0.275);
    group.SetYoungsModulus(youngs);
    return group;
}

// Sets only the five local load members and leaves the global ones at their defaults. A set built
// here therefore equals what the dialog returns when only the local fields were typed.
CPureLoads Loads(double point, double at, double uniform, double from, double to) {
    CPureLoads loads;
    loads.m_dPointLoad = point;
    loads.m_dPointPos = at;
    loads.m_dUniformLoad = uniform;
    loads.m_dUniformFrom = from;
    loads.m_dUniformTo = to;
    return loads;
}

// Three beams: 1 horizontal, 10 m; 2 inclined from (100, 300) to (200, 200); 3 a 5 m column.
// Two property groups, numbered 5 and 7; beam 1 uses 7, the others 5.
struct Problem {
    CTrabexDoc doc;
    // Beam numbers come from the size of the list before each insertion: 1, 2, 3. ComputeLength
    // gives 100 px, sqrt(100² + 100²) ≈ 141.42 px and 50 px, which the tests expect as 10, 14.142
    // and 5 m.
    Problem() {
        auto& beams = EditStructure(doc).GetBeams();
        const std::pair<CPoint, CPoint> ends[] = {
            {{100, 300}, {200, 300}}, {{100, 300}, {200, 200}}, {{200, 300}, {200, 250}}};
        for (const auto& [a, b] : ends) {
            CBeam& beam = beams.emplace_back(static_cast<int>(beams.size()) + 1, a, b);
            beam.ComputeLength();
            // Every beam starts in group 5, and the line after the loop then moves beam 1 to group
            // 7.
            beam.SetProperty(5);
        }
        beams[0].SetProperty(7);
        // The groups are deliberately numbered 5 and 7, not 1 and 2. This lets the tests show that
        // the property field accepts both the count range and the group numbers themselves.
        EditStructure(doc).GetProperties() = {Group(5, 10, 200), Group(7, 64.6, 205)};
    }
    // n is 1-based and must lie from 1 to the number of beams, because operator[] does no range
    // check.
    CBeam& Beam(int n) { return EditStructure(doc).GetBeams()[static_cast<std::size_t>(n - 1)]; }
};

// Members are initialised in declaration order, so the document exists before the dialog takes it,
// and the dialog exists before the host wraps it.
struct Fixture {
    Problem problem;
    CLoadsDlg dlg{problem.doc};
    CRecordingDialogHost host{dlg};
    // Opening here puts every test at the dialog's initial state before its first action.
    Fixture() { host.Open(); }
    // Beam, length and property: the three checked fields.
    void Type(const char* beam, const char* length, const char* property) {
        // Fills the three fields that OK checks first, in that order.
        host.Type(IDC_EDITBEAMNUMB, beam);
        host.Type(IDC_EDITLENGTH, length);
        host.Type(IDC_PROPERTY, property);
    }
    // Presses OK and checks the answer: closed without a word when no message is expected,
    // otherwise open with that one message and the focus on its field. True when refused.
    bool PressOk(const char* message, unsigned focus) {
        host.Click(IDOK);
        // nullptr means the dialog must accept. Returning false lets the caller skip the checks
        // that only apply after a refusal.
        if (message == nullptr) {
            EXPECT_TRUE(host.Messages().empty());
            EXPECT_EQ(host.Result(), IDOK);
            return false;
        }
        EXPECT_EQ(host.Messages(), std::vector<std::string>{message});
        EXPECT_EQ(host.Focus(), focus);
        EXPECT_TRUE(host.IsOpen());
        return true;
    }
};

// No beam has been queried yet, so the global fields start enabled, and neither radio button is
// checked, whatever the document's flag says.
TEST(LoadsDlg, OpensWithZerosNoChoiceTheSectionShownOnlyAndTheGlobalLoadsOpen) {
    Fixture f;
    EXPECT_EQ(f.host.Text(IDC_EDITBEAMNUMB), "0");
    EXPECT_EQ(f.host.Text(IDC_PROPERTY), "0");
    for (unsigned nID : kLoadEdits) {
        EXPECT_EQ(f.host.Text(nID), "0");
    }
    EXPECT_FALSE(f.host.IsChecked(IDC_RADIO_SAME));
    EXPECT_FALSE(f.host.IsChecked(IDC_RADIO_DIFFER));
    for (unsigned nID : kSectionEdits) {
        EXPECT_FALSE(f.host.IsEnabled(nID));
    }
    for (unsigned nID : kGlobalEdits) {
        EXPECT_TRUE(f.host.IsEnabled(nID));
    }
    EXPECT_EQ(f.host.Focus(), IDC_EDITBEAMNUMB);
}

// One press of OK: the three checked fields, at most one extra field, and the expected outcome.
struct FieldCase {
    const char* name;
    const char* beam;
    const char* length;
    const char* property;
    unsigned extraField; // one more field typed, 0 for none
    const char* extraText;
    const char* message; // nullptr: accepted
    unsigned focus;
};

// The "_before_" rows give two bad fields at once and expect only the earlier one to be reported,
// which fixes the order beam, length, property. Length bounds 0 and 100 are both accepted. A
// non-integer beam and a negative property get generic messages, not the range messages.
const FieldCase kFieldCases[] = {
    {"all_good", "2", "14.142", "5", 0, "", nullptr, 0},
    {"beam_zero", "0", "14", "5", 0, "", kBeamNumber, IDC_EDITBEAMNUMB},
    {"beam_past_last", "4", "14", "5", 0, "", kBeamNumber, IDC_EDITBEAMNUMB},
    {"beam_text", "two", "14", "5", 0, "", "Please enter an integer.", IDC_EDITBEAMNUMB},
    {"beam_before_length", "0", "100.5", "0", 0, "", kBeamNumber, IDC_EDITBEAMNUMB},
    {"length_hundred", "1", "100", "5", 0, "", nullptr, 0},
    {"length_zero", "1", "0", "5", 0, "", nullptr, 0},
    {"length_above", "1", "100.5", "5", 0, "", kLengthRange, IDC_EDITLENGTH},
    {"length_negative", "1", "-1", "5", 0, "", kLengthRange, IDC_EDITLENGTH},
    {"length_before_property", "1", "101", "0", 0, "", kLengthRange, IDC_EDITLENGTH},
    {"property_zero", "1", "10", "0", 0, "", kPropertyNumber, IDC_PROPERTY},
    // 1 to the number of groups, and the numbers of the groups themselves.
    {"property_one", "1", "10", "1", 0, "", nullptr, 0},
    {"property_count", "1", "10", "2", 0, "", nullptr, 0},
    {"property_group_five", "1", "10", "5", 0, "", nullptr, 0},
    {"property_group_seven", "1", "10", "7", 0, "", nullptr, 0},
    {"property_three", "1", "10", "3", 0, "", kPropertyNumber, IDC_PROPERTY},
    {"property_eight", "1", "10", "8", 0, "", kPropertyNumber, IDC_PROPERTY},
    {"property_negative", "1", "10", "-5", 0, "", "Please enter a positive integer.", IDC_PROPERTY},
    // The load fields take any number, and nothing else.
    {"point_negative", "1", "10", "5", IDC_EDITPOINTLOAD, "-25.5", nullptr, 0},
    {"point_text", "1", "10", "5", IDC_EDITPOINTLOAD, "ten", "Please enter a number.",
     IDC_EDITPOINTLOAD},
    {"uniform_to_text", "1", "10", "5", IDC_UPOINT2, "end", "Please enter a number.", IDC_UPOINT2},
    {"global_text", "2", "10", "5", IDC_GULoadP2, "x", "Please enter a number.", IDC_GULoadP2},
};

// Each row gets its own Fixture, so a refusal in one row cannot leave text behind for the next.
TEST(LoadsDlg, OkReadsTheFieldsInOrderWithTheirMessages) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Type(c.beam, c.length, c.property);
        if (c.extraField != 0) {
            f.host.Type(c.extraField, c.extraText);
        }
        f.PressOk(c.message, c.focus);
    }
}

// The position of the point load is read before the load itself, though it stands after it.
TEST(LoadsDlg, ThePointPositionIsReadBeforeThePointLoad) {
    // Both fields hold text. Focus on the position field, not the load field, shows which one was
    // read first.
    Fixture f;
    f.Type("1", "10", "5");
    f.host.Type(IDC_EDITPOINTLOAD, "a");
    f.host.Type(IDC_EDITPOINT, "b");
    f.host.Click(IDOK);
    EXPECT_EQ(f.host.Focus(), IDC_EDITPOINT);
}

TEST(LoadsDlg, OkWithSameGivesEveryBeamThePropertyWithoutOnlyTheNamedOne) {
    // Zero means neither radio button is clicked. Without Same, beam 1 keeps group 7 and beam 3
    // keeps group 5; only the named beam 2 gets group 2.
    for (const unsigned radio : {0u, IDC_RADIO_SAME, IDC_RADIO_DIFFER}) {
        Fixture f;
        if (radio != 0) {
            f.host.Click(radio);
        }
        f.Type("2", "14.142", "2");
        f.host.Click(IDOK);
        ASSERT_EQ(f.host.Result(), IDOK);
        const int others = radio == IDC_RADIO_SAME ? 2 : 5;
        EXPECT_EQ(f.problem.Beam(1).GetProperty(), radio == IDC_RADIO_SAME ? 2 : 7);
        EXPECT_EQ(f.problem.Beam(2).GetProperty(), 2);
        EXPECT_EQ(f.problem.Beam(3).GetProperty(), others);
    }
}

// A document without beams: OK neither closes the dialog nor shows a message, and only Cancel ends
// it.
TEST(LoadsDlg, OkWithoutBeamsKeepsTheDialogOpen) {
    CTrabexDoc doc;
    CLoadsDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    host.Type(IDC_EDITBEAMNUMB, "1");
    host.Click(IDOK);
    EXPECT_TRUE(host.IsOpen());
    EXPECT_TRUE(host.Messages().empty());
    host.Click(IDCANCEL);
    EXPECT_EQ(host.Result(), IDCANCEL);
}

// The typed length 9.5 differs from beam 1's 10 m. The dialog reports it and m_bAddLoadSet, and
// the beam's own length and loads stay as they were.
TEST(LoadsDlg, TheTypedLoadsAndLengthAreTheDialogsAnswer) {
    Fixture f;
    f.Type("1", "9.5", "7");
    f.host.Type(IDC_EDITPOINTLOAD, "10");
    f.host.Type(IDC_EDITPOINT, "3");
    f.host.Type(IDC_EDITUNIFORMLOAD, "5");
    f.host.Type(IDC_UPOINT1, "2");
    f.host.Type(IDC_UPOINT2, "6");
    f.host.Click(IDOK);
    ASSERT_EQ(f.host.Result(), IDOK);
    EXPECT_EQ(f.dlg.m_nBeam, 1);
    EXPECT_EQ(f.dlg.m_dLength, 9.5);
    EXPECT_EQ(f.dlg.GetLoadSet(), Loads(10, 3, 5, 2, 6));
    EXPECT_TRUE(f.dlg.m_bAddLoadSet);
    // The dialog itself leaves loads and length to the command.
    EXPECT_TRUE(f.problem.Beam(1).GetLoads().empty());
    EXPECT_EQ(f.problem.Beam(1).GetLength(), 10);
}

// The field starts at 0: OK with 0 there keeps the beam's own length instead of a zero one.
TEST(LoadsDlg, ALengthOfZeroKeepsTheBeamsLength) {
    // Beam 3 is the 5 m column, so the zero typed in the length field turns into 5 in m_dLength.
    Fixture f;
    f.Type("3", "0", "5");
    f.host.Click(IDOK);
    ASSERT_EQ(f.host.Result(), IDOK);
    EXPECT_EQ(f.dlg.m_dLength, 5);
}

// The property field still holds 0, so Query reports the property message and nevertheless fills
// every field from beam 1. The radio buttons follow the document's flag, which is false in a fresh
// document, so Different is checked.
TEST(LoadsDlg, QueryOnAFreshDialogSpeaksOfThePropertyThenFillsTheBeam) {
    Fixture f;
    f.problem.Beam(1).GetLoads() = {Loads(1, 1, 0, 0, 0), Loads(2, 2, 0, 0, 0),
                                    Loads(10, 3, 5, 2, 6)};
    f.host.Type(IDC_EDITBEAMNUMB, "1");
    f.host.Click(IDUPLOAD);
    EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kPropertyNumber});
    EXPECT_EQ(f.host.Text(IDC_EDITLENGTH), "10");
    // The last of the three load sets.
    EXPECT_EQ(f.host.Text(IDC_EDITPOINTLOAD), "10");
    EXPECT_EQ(f.host.Text(IDC_EDITPOINT), "3");
    EXPECT_EQ(f.host.Text(IDC_EDITUNIFORMLOAD), "5");
    EXPECT_EQ(f.host.Text(IDC_UPOINT1), "2");
    EXPECT_EQ(f.host.Text(IDC_UPOINT2), "6");
    // The section of the beam's group, 7, and "Different" as the document has it.
    EXPECT_EQ(f.host.Text(IDC_PROPERTY), "7");
    EXPECT_EQ(f.host.Text(IDC_EDITAREA), "64.6");
    EXPECT_EQ(f.host.Text(IDC_YOUNGS), "205");
    EXPECT_EQ(f.host.Text(IDC_EDITMODULUS), "896");
    EXPECT_EQ(f.host.Text(IDC_EDITSECMAREA), "14140");
    EXPECT_EQ(f.host.Text(IDC_EDITYIELD), "0.275");
    EXPECT_FALSE(f.host.IsChecked(IDC_RADIO_SAME));
    EXPECT_TRUE(f.host.IsChecked(IDC_RADIO_DIFFER));
    // Nothing in the model changed.
    EXPECT_EQ(f.problem.Beam(1).GetLoads().size(), 3u);
    EXPECT_EQ(f.problem.Beam(1).GetProperty(), 7);
}

// Property 5 is valid, so there is no message. Beam 2's length appears as 14.142.
TEST(LoadsDlg, QueryShowsSameWhenTheDocumentSaysSo) {
    Fixture f;
    EditFlags(f.problem.doc).m_bSameMaterial = true;
    f.Type("2", "0", "5");
    f.host.Click(IDUPLOAD);
    EXPECT_TRUE(f.host.Messages().empty());
    EXPECT_TRUE(f.host.IsChecked(IDC_RADIO_SAME));
    EXPECT_EQ(f.host.Text(IDC_EDITLENGTH), "14.142");
}

// A single Fixture queries all three beams in turn, so each query must set the global fields anew,
// including closing them again after the inclined beam 2.
TEST(LoadsDlg, QueryOpensTheGlobalLoadsForInclinedBeamsOnly) {
    Fixture f;
    const std::pair<const char*, bool> beams[] = {{"1", false}, {"2", true}, {"3", false}};
    for (const auto& [beam, inclined] : beams) {
        f.Type(beam, "0", "5");
        f.host.Click(IDUPLOAD);
        for (unsigned nID : kGlobalEdits) {
            EXPECT_EQ(f.host.IsEnabled(nID), inclined) << beam;
        }
    }
}

// The beam number is checked first. After the message, every field keeps what was typed, even the
// invalid length.
TEST(LoadsDlg, QueryWithABeamNumberOutOfRangeRewritesNothing) {
    Fixture f;
    f.Type("9", "abc", "5");
    f.host.Click(IDUPLOAD);
    EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kBeamNumber});
    EXPECT_EQ(f.host.Text(IDC_EDITLENGTH), "abc");
    EXPECT_EQ(f.host.Text(IDC_EDITBEAMNUMB), "9");
}

// Beam 3 has no load sets, so Query fills its length and leaves the typed point load in place.
TEST(LoadsDlg, QueryOfABeamWithoutLoadsKeepsTheTypedLoads) {
    Fixture f;
    f.Type("3", "0", "5");
    f.host.Type(IDC_EDITPOINTLOAD, "12");
    f.host.Click(IDUPLOAD);
    EXPECT_EQ(f.host.Text(IDC_EDITPOINTLOAD), "12");
    EXPECT_EQ(f.host.Text(IDC_EDITLENGTH), "5");
}

// Only the queried beam loses its loads. All ten load fields, including the global load typed
// after the query, go back to 0. Length, property and section stay as the query set them.
TEST(LoadsDlg, UnloadRemovesTheBeamsLoadsAtOnceAndClearsTheTenFields) {
    Fixture f;
    f.problem.Beam(2).GetLoads() = {Loads(10, 3, 5, 2, 6), Loads(1, 1, 0, 0, 0)};
    f.problem.Beam(1).GetLoads() = {Loads(4, 4, 0, 0, 0)};
    f.Type("2", "0", "5");
    f.host.Click(IDUPLOAD);
    f.host.Type(IDC_GPLoad, "3");
    f.host.Click(IDC_UNLOAD);
    EXPECT_TRUE(f.problem.Beam(2).GetLoads().empty());
    EXPECT_EQ(f.problem.Beam(1).GetLoads().size(), 1u);
    for (unsigned nID : kLoadEdits) {
        EXPECT_EQ(f.host.Text(nID), "0");
    }
    EXPECT_EQ(f.host.Text(IDC_EDITLENGTH), "14.142");
    EXPECT_EQ(f.host.Text(IDC_PROPERTY), "5");
    EXPECT_EQ(f.host.Text(IDC_EDITAREA), "10");
    // Cancel does not bring the loads back.
    f.host.Click(IDCANCEL);
    EXPECT_TRUE(f.problem.Beam(2).GetLoads().empty());
}

// Beam 0 is refused with the beam message and beam 1 keeps its load, yet the typed load fields are
// still cleared.
TEST(LoadsDlg, UnloadWithBeamZeroRemovesNothingButClearsTheFields) {
    Fixture f;
    f.problem.Beam(1).GetLoads() = {Loads(4, 4, 0, 0, 0)};
    f.host.Type(IDC_EDITPOINTLOAD, "7");
    f.host.Click(IDC_UNLOAD);
    EXPECT_EQ(f.host.Messages(), std::vector<std::string>{kBeamNumber});
    EXPECT_EQ(f.problem.Beam(1).GetLoads().size(), 1u);
    EXPECT_EQ(f.host.Text(IDC_EDITPOINTLOAD), "0");
}

// Each click writes m_bSameMaterial at once, and Cancel does not restore the earlier value.
TEST(LoadsDlg, TheRadioButtonsSetTheDocumentAtOnceAndCancelKeepsIt) {
    Fixture f;
    f.host.Click(IDC_RADIO_SAME);
    EXPECT_TRUE(f.problem.doc.Flags().m_bSameMaterial);
    f.host.Click(IDC_RADIO_DIFFER);
    EXPECT_FALSE(f.problem.doc.Flags().m_bSameMaterial);
    f.host.Click(IDC_RADIO_SAME);
    f.host.Click(IDCANCEL);
    EXPECT_EQ(f.host.Result(), IDCANCEL);
    EXPECT_TRUE(f.problem.doc.Flags().m_bSameMaterial);
}

// Query Beam puts the beam's last load set into the fields; OK would add it once more.
TEST(LoadsDlg, OkAfterQueryAsksBeforeAddingTheSameLoadsAgain) {
    // The position is one third, which the field cannot show exactly. The untouched fields still
    // count as the queried set, and the question is asked.
    for (const bool bYes : {true, false}) {
        Fixture f;
        f.problem.Beam(1).GetLoads() = {Loads(10, 1.0 / 3.0, 5, 2, 6)};
        f.Type("1", "0", "5");
        f.host.Click(IDUPLOAD);
        f.host.Type(IDC_PROPERTY, "5");
        // The answer is queued before the click that asks for it.
        f.host.AnswerNext(bYes);
        f.host.Click(IDOK);
        EXPECT_EQ(f.host.Questions(), std::vector<std::string>{kAgain});
        // Enter answers No: the doubling is what the question guards against.
        EXPECT_EQ(f.host.QuestionDefaults(), std::vector<EDefaultAnswer>{EDefaultAnswer::No});
        EXPECT_EQ(f.host.Result(), IDOK);
        EXPECT_EQ(f.dlg.m_bAddLoadSet, bYes);
        // The property is assigned either way.
        EXPECT_EQ(f.problem.Beam(1).GetProperty(), 5);
    }
}

// Beam 3 carries the same loads as beam 1. Switching the number to 3 after querying beam 1 still
// suppresses the question, so it is tied to the queried beam, not only to equal values.
TEST(LoadsDlg, OkAfterQueryDoesNotAskWhenTheLoadsOrTheBeamChanged) {
    struct Change {
        const char* name;
        unsigned field;
        const char* text;
    };
    const Change changes[] = {
        {"load_edited", IDC_EDITPOINTLOAD, "11"},
        {"other_beam", IDC_EDITBEAMNUMB, "3"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Fixture f;
        f.problem.Beam(1).GetLoads() = {Loads(10, 3, 5, 2, 6)};
        f.problem.Beam(3).GetLoads() = {Loads(10, 3, 5, 2, 6)};
        f.Type("1", "0", "5");
        f.host.Click(IDUPLOAD);
        f.host.Type(change.field, change.text);
        f.host.Type(IDC_PROPERTY, "5");
        f.host.Click(IDOK);
        EXPECT_TRUE(f.host.Questions().empty());
        EXPECT_EQ(f.host.Result(), IDOK);
        EXPECT_TRUE(f.dlg.m_bAddLoadSet);
    }
}

// Beam 3 has no sets, and beam 2 has a single set of zeros. Querying one and then the other leaves
// nothing for OK to count as a repeat.
TEST(LoadsDlg, OkAfterQueryOfABeamWithoutLoadsOrOnlyZerosDoesNotAsk) {
    Fixture f;
    f.problem.Beam(2).GetLoads() = {CPureLoads{}};
    for (const char* beam : {"3", "2"}) {
        f.Type(beam, "0", "5");
        f.host.Click(IDUPLOAD);
    }
    f.host.Type(IDC_PROPERTY, "5");
    f.host.Click(IDOK);
    EXPECT_TRUE(f.host.Questions().empty());
    EXPECT_TRUE(f.dlg.m_bAddLoadSet);
}

// In the rows below, length 0 keeps the beam's own length, so the message says 10 m. 8.001 passes
// as within a millimetre of 8. A point load of 0 makes position 99 irrelevant. Column 3's global
// loads are never checked. Each message quotes the length in force.
struct PlacementCase {
    const char* name;
    const char* beam;
    const char* length;
    std::vector<std::pair<unsigned, const char*>> fields;
    const char* message; // nullptr: OK closes the dialog
    unsigned focus;
};

// Loads must act on the beam whose length the dialog sets (a millimetre of tolerance); a zero
// load is no load, and vertical loads are looked at on inclined beams only.
const PlacementCase kPlacementCases[] = {
    {"point load past the end",
     "1",
     "8",
     {{IDC_EDITPOINTLOAD, "10"}, {IDC_EDITPOINT, "9"}},
     "*N.B: The point load must lie on the beam, from 0 to 8 metres!!",
     IDC_EDITPOINT},
    {"point load before the start",
     "1",
     "0",
     {{IDC_EDITPOINTLOAD, "10"}, {IDC_EDITPOINT, "-1"}},
     "*N.B: The point load must lie on the beam, from 0 to 10 metres!!",
     IDC_EDITPOINT},
    {"point load a millimetre out",
     "1",
     "8",
     {{IDC_EDITPOINTLOAD, "10"}, {IDC_EDITPOINT, "8.001"}},
     nullptr,
     0},
    {"no point load anywhere",
     "1",
     "8",
     {{IDC_EDITPOINTLOAD, "0"}, {IDC_EDITPOINT, "99"}},
     nullptr,
     0},
    {"uniform load backwards",
     "1",
     "8",
     {{IDC_EDITUNIFORMLOAD, "5"}, {IDC_UPOINT1, "6"}, {IDC_UPOINT2, "2"}},
     "*N.B: The uniform load must not start after its end!!",
     IDC_UPOINT2},
    {"uniform load far out",
     "1",
     "8",
     {{IDC_EDITUNIFORMLOAD, "5"}, {IDC_UPOINT1, "0"}, {IDC_UPOINT2, "1000000"}},
     "*N.B: The uniform load's end must lie on the beam, from 0 to 8 metres!!",
     IDC_UPOINT2},
    {"vertical load off an inclined beam",
     "2",
     "0",
     {{IDC_GPLoad, "10"}, {IDC_GPloadMet, "15"}},
     "*N.B: The global point load must lie on the beam, from 0 to 14.142 metres!!",
     IDC_GPloadMet},
    {"vertical load off a column is never applied",
     "3",
     "0",
     {{IDC_GULoad, "10"}, {IDC_GULoadP1, "-3"}, {IDC_GULoadP2, "40"}},
     nullptr,
     0},
};

// Rows with a nullptr message close the dialog and are done. Refused rows also check that the
// focused text is selected and that beam 1 kept group 7, which shows that the property is assigned
// only after every check passes.
TEST(LoadsDlg, OkRefusesLoadsThatDoNotActOnTheBeam) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Type(c.beam, c.length, "5");
        for (const auto& [field, text] : c.fields) {
            f.host.Type(field, text);
        }
        if (!f.PressOk(c.message, c.focus)) {
            continue;
        }
        EXPECT_TRUE(f.host.IsFocusTextSelected());
        // Refused before anything is assigned: the beam keeps its group.
        EXPECT_EQ(f.problem.Beam(1).GetProperty(), 7);
    }
}

// A beam holds at most a thousand load sets, as many as a problem file may give it.
TEST(LoadsDlg, OkRefusesALoadSetMoreThanABeamMayHold) {
    // One thousand sets already, so adding one more is refused with the focus on the beam number
    // field.
    Fixture f;
    f.problem.Beam(1).GetLoads().assign(1000, CPureLoads{});
    f.Type("1", "10", "5");
    f.host.Click(IDOK);
    EXPECT_EQ(f.host.Messages(),
              std::vector<std::string>{
                  "*N.B: Beam 1 already has 1000 load sets, as many as a beam may have!!"});
    EXPECT_EQ(f.host.Focus(), IDC_EDITBEAMNUMB);
    EXPECT_TRUE(f.host.IsOpen());
}

} // namespace
