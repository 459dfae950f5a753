/*
 * Checks CPropertiesDlg, which edits the beam property groups of a CTrabexDoc, driving it through
 * a recording host that types into controls and clicks buttons. On OK the dialog reads the fields
 * in this order: number, area, the two moduli, yield stress, then Young's modulus. It stops at the
 * first refused field with one message and puts focus, with the text selected, on that field. Only
 * when every field passes does it store the group under its number and set m_bPropertiesDefined.
 * The kOkCases table drives the accept and refuse cases; other tests cover replacing a group by
 * number, group order, the Query button and Cancel.
 */
#include "definition/PropertiesDlg.h"
#include "document/TrabexDoc.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A non-positive area gets kArea; an area above 10000 gets kAreaAbove. The other fields share one
// message for both too small and too large values.
const char* const kArea = "*N.B: Beam X-Area must be > 0!!";
const char* const kAreaAbove = "*N.B: Beam X-Area must be defined reasonably!!";
const char* const kModulus = "*N.B: Beam Section Modulus must be defined reasonably!!";
const char* const kSecondMoment = "*N.B: Beam Second Moment Of Area must be defined reasonably!!";
const char* const kYield = "*N.B: Beam Yield Stress must be defined reasonably!!";
const char* const kYoungs = "*N.B: Beam Young's modulus must be defined reasonably!!";
const char* const kNumberRange = "Please enter an integer between 1 and 10000.";

// Builds the expected stored group through its setters. Note that the argument order differs from
// the screen order in Typed.
CBeamProperties Group(int number, double area, double modulus, double secondMoment, double yield,
                      double youngs) {
    CBeamProperties group;
    group.m_nProperty = number;
    group.SetArea(area);
    group.SetPlasticModulus(modulus);
    group.SetSecondMoment(secondMoment);
    group.SetYieldStress(yield);
    group.SetYoungsModulus(youngs);
    return group;
}

// The six fields in the order they stand on screen.
struct Typed {
    // The defaults are a typical section that passes every check, so each case overrides only the
    // fields it tests.
    const char* number = "3";
    const char* area = "64.6";
    const char* yield = "0.275";
    const char* modulus = "896";
    const char* secondMoment = "14140";
    const char* youngs = "205";
};

void TypeAll(CRecordingDialogHost& host, const Typed& typed) {
    host.Type(IDC_PROPNUMB, typed.number);
    host.Type(IDC_AREA, typed.area);
    host.Type(IDC_YIELDSTRESS, typed.yield);
    host.Type(IDC_SECTIONMODULUS, typed.modulus);
    host.Type(IDC_SECMOMAREA, typed.secondMoment);
    host.Type(IDC_YOUNGSMOD, typed.youngs);
}

struct OkCase {
    const char* name;
    Typed typed;
    const char* message; // nullptr: stored
    // This is the control expected to hold focus after a refusal; it is unused when the group is
    // stored.
    unsigned focus;
};

// As the cases show, the accepted ranges are: number 1 to 10000, area up to 10000, yield stress up
// to 2.5, both moduli up to 1000000, and Young's modulus up to 400. Every value must be above
// zero.
const OkCase kOkCases[] = {
    {"typical_section", {}, nullptr, 0},
    {"highest_number", {.number = "10000"}, nullptr, 0},
    {"upper_limits",
     {.area = "10000",
      .yield = "2.5",
      .modulus = "1000000",
      .secondMoment = "1000000",
      .youngs = "400"},
     nullptr,
     0},
    {"tiny_but_positive",
     {.area = "1e-9", .yield = "1e-9", .modulus = "1e-9", .secondMoment = "1e-9", .youngs = "1e-9"},
     nullptr,
     0},
    // The number is checked first, whatever else is wrong.
    {"number_zero", {.number = "0", .area = "0"}, kNumberRange, IDC_PROPNUMB},
    {"number_above", {.number = "10001", .area = "0"}, kNumberRange, IDC_PROPNUMB},
    {"number_text", {.number = "three"}, "Please enter a positive integer.", IDC_PROPNUMB},
    {"number_negative", {.number = "-3"}, "Please enter a positive integer.", IDC_PROPNUMB},
    {"area_zero", {.area = "0"}, kArea, IDC_AREA},
    {"area_negative", {.area = "-64.6"}, kArea, IDC_AREA},
    {"area_comma", {.area = "64,6"}, "Please enter a number.", IDC_AREA},
    {"area_above", {.area = "10000.01"}, kAreaAbove, IDC_AREA},
    {"area_absurd", {.area = "1e20"}, kAreaAbove, IDC_AREA},
    {"area_before_modulus", {.area = "1e12", .modulus = "0"}, kAreaAbove, IDC_AREA},
    {"modulus_above", {.modulus = "1000000.1"}, kModulus, IDC_SECTIONMODULUS},
    {"modulus_zero", {.modulus = "0"}, kModulus, IDC_SECTIONMODULUS},
    {"second_moment_above", {.secondMoment = "1000001"}, kSecondMoment, IDC_SECMOMAREA},
    {"second_moment_negative", {.secondMoment = "-1"}, kSecondMoment, IDC_SECMOMAREA},
    {"yield_above", {.yield = "2.5001"}, kYield, IDC_YIELDSTRESS},
    {"yield_zero", {.yield = "0"}, kYield, IDC_YIELDSTRESS},
    {"youngs_above", {.youngs = "400.01"}, kYoungs, IDC_YOUNGSMOD},
    {"youngs_zero", {.youngs = "0"}, kYoungs, IDC_YOUNGSMOD},
    {"youngs_text", {.youngs = "E"}, "Please enter a number.", IDC_YOUNGSMOD},
    // The moduli are read before the yield stress, although the yield stress stands above them.
    {"modulus_before_yield", {.yield = "3", .modulus = "0"}, kModulus, IDC_SECTIONMODULUS},
    {"second_moment_before_yield",
     {.yield = "3", .secondMoment = "0"},
     kSecondMoment,
     IDC_SECMOMAREA},
    {"yield_before_youngs", {.yield = "3", .youngs = "0"}, kYield, IDC_YIELDSTRESS},
};

TEST(PropertiesDlg, OkStoresTheGroupOnlyWhenEveryFieldIsAccepted) {
    for (const OkCase& c : kOkCases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps stored groups from carrying over between cases.
        CTrabexDoc doc;
        CPropertiesDlg dlg(doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        TypeAll(host, c.typed);
        host.Click(IDOK);
        if (c.message == nullptr) {
            EXPECT_TRUE(host.Messages().empty());
            EXPECT_EQ(host.Result(), IDOK);
            EXPECT_TRUE(doc.Flags().m_bPropertiesDefined);
            ASSERT_EQ(doc.GetStructure().GetProperties().size(), 1u);
            continue;
        }
        EXPECT_EQ(host.Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(host.IsOpen());
        EXPECT_EQ(host.Focus(), c.focus);
        EXPECT_TRUE(host.IsFocusTextSelected());
        // A refusal leaves the document without a group and without the defined flag.
        EXPECT_TRUE(doc.GetStructure().GetProperties().empty());
        EXPECT_FALSE(doc.Flags().m_bPropertiesDefined);
    }
}

TEST(PropertiesDlg, OkAtOnceFailsAtTheArea) {
    CTrabexDoc doc;
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // A fresh dialog shows number 1 and area 0; the number passes, so an immediate OK is refused
    // at the area.
    EXPECT_EQ(host.Text(IDC_PROPNUMB), "1");
    EXPECT_EQ(host.Text(IDC_AREA), "0");
    EXPECT_EQ(host.Focus(), IDC_PROPNUMB);
    host.Click(IDOK);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kArea});
    EXPECT_EQ(host.Focus(), IDC_AREA);
    EXPECT_TRUE(doc.GetStructure().GetProperties().empty());
}

TEST(PropertiesDlg, ARefusedFieldLeavesTheLaterMembersAsTheyWere) {
    CTrabexDoc doc;
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    TypeAll(host, Typed{.yield = "2.6"});
    host.Click(IDOK);
    // Read: number, area, both moduli, and the refused yield stress; not Young's modulus.
    EXPECT_EQ(dlg.m_nProperty, 3u);
    // After the refusal, the members hold the values read so far, including the refused 2.6.
    // Young's modulus keeps its initial 0 because it was never read.
    EXPECT_EQ(dlg.m_dArea, 64.6);
    EXPECT_EQ(dlg.m_dPlasticModulus, 896);
    EXPECT_EQ(dlg.m_dSecondMoment, 14140);
    EXPECT_EQ(dlg.m_dYieldStress, 2.6);
    EXPECT_EQ(dlg.m_dYoungsModulus, 0);
}

TEST(PropertiesDlg, StoresTheFiveValuesUnderTheNumber) {
    CTrabexDoc doc;
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    TypeAll(host, Typed{});
    host.Click(IDOK);
    ASSERT_EQ(doc.GetStructure().GetProperties().size(), 1u);
    EXPECT_EQ(doc.GetStructure().GetProperties()[0], Group(3, 64.6, 896, 14140, 0.275, 205));
}

TEST(PropertiesDlg, ANumberStoredTwiceKeepsOneGroupWithTheSecondValues) {
    CTrabexDoc doc;
    // This seeds the document directly with group 5, so the dialogs below must leave it untouched.
    EditStructure(doc).GetProperties() = {Group(5, 1, 1, 1, 0.2, 200)};
    for (const char* area : {"10", "20"}) {
        CPropertiesDlg dlg(doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        TypeAll(host, Typed{.area = area});
        host.Click(IDOK);
    }
    // The second OK replaced group 3 in place instead of appending, and group 5 keeps its values
    // and position.
    EXPECT_EQ(doc.GetStructure().GetProperties(),
              (std::vector<CBeamProperties>{Group(5, 1, 1, 1, 0.2, 200),
                                            Group(3, 20, 896, 14140, 0.275, 205)}));
}

TEST(PropertiesDlg, NumbersNeedNotBeContiguousAndKeepTheirOrder) {
    CTrabexDoc doc;
    for (const char* number : {"5", "2"}) {
        CPropertiesDlg dlg(doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        TypeAll(host, Typed{.number = number});
        host.Click(IDOK);
    }
    const auto& groups = doc.GetStructure().GetProperties();
    ASSERT_EQ(groups.size(), 2u);
    // Groups stay in the order they were stored; they are not sorted by number.
    EXPECT_EQ(groups[0].m_nProperty, 5);
    EXPECT_EQ(groups[1].m_nProperty, 2);
}

// Where a file holds two groups with one number, the dialog works on the first of them.
TEST(PropertiesDlg, ARepeatedNumberAddressesTheFirstGroup) {
    CTrabexDoc doc;
    EditStructure(doc).GetProperties() = {Group(4, 1, 2, 3, 0.1, 100), Group(4, 9, 9, 9, 0.9, 300)};
    {
        CPropertiesDlg dlg(doc);
        CRecordingDialogHost host(dlg);
        host.Open();
        host.Type(IDC_PROPNUMB, "4");
        // Query loads the first group numbered 4 into the fields.
        host.Click(IDC_QUERY);
        EXPECT_EQ(host.Text(IDC_AREA), "1");
        EXPECT_EQ(host.Text(IDC_YOUNGSMOD), "100");
        TypeAll(host, Typed{.number = "4"});
        host.Click(IDOK);
    }
    // OK overwrites that same first group; the second group numbered 4 is unchanged.
    EXPECT_EQ(doc.GetStructure().GetProperties(),
              (std::vector<CBeamProperties>{Group(4, 64.6, 896, 14140, 0.275, 205),
                                            Group(4, 9, 9, 9, 0.9, 300)}));
}

TEST(PropertiesDlg, QueryOnAFreshDialogSpeaksOfTheAreaThenShowsTheGroup) {
    CTrabexDoc doc;
    EditStructure(doc).GetProperties() = {Group(1, 64.6, 896, 14140, 0.275, 205)};
    const auto before = doc.GetStructure().GetProperties();
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // Query reads the fields first, so the fresh dialog's area of 0 raises kArea. Group 1 is still
    // loaded into the fields, and the document and its flag are not changed.
    host.Click(IDC_QUERY);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kArea});
    EXPECT_EQ(host.Text(IDC_PROPNUMB), "1");
    EXPECT_EQ(host.Text(IDC_AREA), "64.6");
    EXPECT_EQ(host.Text(IDC_SECTIONMODULUS), "896");
    EXPECT_EQ(host.Text(IDC_SECMOMAREA), "14140");
    EXPECT_EQ(host.Text(IDC_YIELDSTRESS), "0.275");
    EXPECT_EQ(host.Text(IDC_YOUNGSMOD), "205");
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(doc.GetStructure().GetProperties(), before);
    EXPECT_FALSE(doc.Flags().m_bPropertiesDefined);
}

TEST(PropertiesDlg, QueryForAMissingNumberShowsTheFieldsAsRead) {
    CTrabexDoc doc;
    EditStructure(doc).GetProperties() = {Group(1, 64.6, 896, 14140, 0.275, 205)};
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    // No group has number 8, so the fields keep what was typed and read.
    TypeAll(host, Typed{.number = "8", .area = "12", .yield = "abc", .modulus = "0"});
    host.Click(IDC_QUERY);
    // The plastic modulus is refused first, so the yield stress field is never read: it shows
    // its member again.
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kModulus});
    EXPECT_EQ(host.Text(IDC_PROPNUMB), "8");
    EXPECT_EQ(host.Text(IDC_AREA), "12");
    EXPECT_EQ(host.Text(IDC_SECTIONMODULUS), "0");
    EXPECT_EQ(host.Text(IDC_YIELDSTRESS), "0");
    // A query never adds a group.
    EXPECT_EQ(doc.GetStructure().GetProperties().size(), 1u);
}

TEST(PropertiesDlg, CancelStoresNothing) {
    CTrabexDoc doc;
    CPropertiesDlg dlg(doc);
    CRecordingDialogHost host(dlg);
    host.Open();
    TypeAll(host, Typed{});
    // Cancel closes with IDCANCEL even though every typed field would have passed.
    host.Click(IDCANCEL);
    EXPECT_EQ(host.Result(), IDCANCEL);
    EXPECT_TRUE(doc.GetStructure().GetProperties().empty());
    EXPECT_FALSE(doc.Flags().m_bPropertiesDefined);
}

} // namespace
