/*
 * Tests the exchange between a sample dialog's members and its fields. The dialog reads and checks
 * an int, an unsigned, a double, a one-character string, a positive area and a radio pair. A table
 * of typed texts is driven through a recording host, and each case states the expected message,
 * the focus and the member values. The remaining tests cover three things: OK closing only when
 * every field is accepted, writing members as locale-independent text with fifteen digits, and
 * reading and writing the radio index.
 */
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Ids for the template and its controls; the two radio ids give the first and last button of the
// group that DDX_Radio reads.
enum : unsigned {
    IDD_SAMPLE = 500,
    IDC_COUNT = 501,
    IDC_GROUP = 502,
    IDC_LENGTH = 503,
    IDC_LETTER = 504,
    IDC_AREA = 505,
    IDC_FIRST = 510,
    IDC_SECOND = 511,
};

// The controls the recording host builds; the first edit, IDC_COUNT, is where the focus lands when
// the dialog opens.
constexpr CDialogItem kItems[] = {
    {IDC_COUNT, EDialogItem::Edit},   {IDC_GROUP, EDialogItem::Edit},
    {IDC_LENGTH, EDialogItem::Edit},  {IDC_LETTER, EDialogItem::Edit},
    {IDC_AREA, EDialogItem::Edit},    {IDC_FIRST, EDialogItem::Radio},
    {IDC_SECOND, EDialogItem::Radio}, {IDOK, EDialogItem::DefaultButton},
    {IDCANCEL, EDialogItem::Button},
};
constexpr CDialogTemplate kTemplate{IDD_SAMPLE, "Sample", kItems};

// One field of every kind the dialogs exchange, each with the check the dialogs put on it.
class CSampleDlg : public CDialog {
public:
    CSampleDlg() : CDialog(kTemplate) {}

    // These starting values are the ones kBefore repeats, so a change here must be made there too;
    // m_nChoice of -1 leaves both radios unchecked.
    int m_nCount = 3;
    unsigned m_nGroup = 1;
    double m_dLength = 0;
    std::string m_strLetter = "N";
    double m_dArea = 0;
    int m_nChoice = -1;

protected:
    // Each check follows its own read, so it sees the value just stored. A refusal stops the
    // exchange, so the fields after it are never read. For example, if "x" is typed into the
    // count, the group is still 1 afterwards.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 0, 10000);
        DDX_Text(pDX, IDC_GROUP, m_nGroup);
        DDV_MinMaxUInt(pDX, m_nGroup, 1, 10000);
        DDX_Text(pDX, IDC_LENGTH, m_dLength);
        DDV_MinMaxDouble(pDX, m_dLength, 0, 100);
        DDX_Text(pDX, IDC_LETTER, m_strLetter);
        // Besides refusing longer text on a read, this also limits the edit to one character when
        // the dialog opens.
        DDV_MaxChars(pDX, m_strLetter, 1);
        DDX_Text(pDX, IDC_AREA, m_dArea);
        // The area starts at 0, so this refuses any read, and OK, until a positive area is typed.
        DDV_Condition(pDX, m_dArea > 0, "*N.B: Beam X-Area must be > 0!!");
        DDX_Radio(pDX, IDC_FIRST, IDC_SECOND, m_nChoice);
    }
};

// Expected member values after a read; letter is compared against the std::string member.
struct Members {
    int count;
    unsigned group;
    double length;
    const char* letter;
    double area;
};

struct ExchangeCase {
    const char* name;
    const char* count;
    const char* group;
    const char* length;
    const char* letter;
    const char* area;
    const char* message; // nullptr: every field accepted
    unsigned focus;      // the refused field
    Members after;       // the members once the read is over
};

// The members before the read: what the constructor gives.
constexpr Members kBefore{3, 1, 0, "N", 0};

// The three "valid" rows show what the reads accept: blanks around a number, a leading plus, an
// exponent ("1e2" gives 100) and an empty letter. "2147483648" is one past the int maximum and is
// refused as text rather than as out of range. A refused text leaves its member as it was. A range
// refusal comes after the typed number is stored, which is why "count_below" keeps -1.
const ExchangeCase kCases[] = {
    {"all_valid", "7", "10000", "100", "F", "0.5", nullptr, 0, {7, 10000, 100, "F", 0.5}},
    {"blanks_and_plus", " 12 ", "+4", "+2.5", "", "1e2", nullptr, 0, {12, 4, 2.5, "", 100}},
    {"lowest_limits", "0", "1", "0", "p", "1e-9", nullptr, 0, {0, 1, 0, "p", 1e-9}},
    // Text that is no number: the standard prompts, the member untouched.
    {"count_text", "abc", "2", "3", "F", "1", "Please enter an integer.", IDC_COUNT, kBefore},
    {"count_fraction", "1.5", "2", "3", "F", "1", "Please enter an integer.", IDC_COUNT, kBefore},
    {"count_overflow", "2147483648", "2", "3", "F", "1", "Please enter an integer.", IDC_COUNT,
     kBefore},
    {"count_empty", "", "2", "3", "F", "1", "Please enter an integer.", IDC_COUNT, kBefore},
    {"group_negative",
     "5",
     "-5",
     "3",
     "F",
     "1",
     "Please enter a positive integer.",
     IDC_GROUP,
     {5, 1, 0, "N", 0}},
    {"length_comma",
     "5",
     "2",
     "12,5",
     "F",
     "1",
     "Please enter a number.",
     IDC_LENGTH,
     {5, 2, 0, "N", 0}},
    {"length_empty",
     "5",
     "2",
     "",
     "F",
     "1",
     "Please enter a number.",
     IDC_LENGTH,
     {5, 2, 0, "N", 0}},
    {"length_nan",
     "5",
     "2",
     "nan",
     "F",
     "1",
     "Please enter a number.",
     IDC_LENGTH,
     {5, 2, 0, "N", 0}},
    {"length_huge",
     "5",
     "2",
     "1e999",
     "F",
     "1",
     "Please enter a number.",
     IDC_LENGTH,
     {5, 2, 0, "N", 0}},
    // Numbers out of range: the range prompt; the typed number is already in the member.
    {"count_below",
     "-1",
     "2",
     "3",
     "F",
     "1",
     "Please enter an integer between 0 and 10000.",
     IDC_COUNT,
     {-1, 1, 0, "N", 0}},
    {"group_zero",
     "5",
     "0",
     "3",
     "F",
     "1",
     "Please enter an integer between 1 and 10000.",
     IDC_GROUP,
     {5, 0, 0, "N", 0}},
    {"group_above",
     "5",
     "10001",
     "3",
     "F",
     "1",
     "Please enter an integer between 1 and 10000.",
     IDC_GROUP,
     {5, 10001, 0, "N", 0}},
    {"length_above",
     "5",
     "2",
     "100.5",
     "F",
     "1",
     "Please enter a number between 0 and 100.",
     IDC_LENGTH,
     {5, 2, 100.5, "N", 0}},
    {"length_below",
     "5",
     "2",
     "-0.001",
     "F",
     "1",
     "Please enter a number between 0 and 100.",
     IDC_LENGTH,
     {5, 2, -0.001, "N", 0}},
    {"letter_two",
     "5",
     "2",
     "3",
     "FF",
     "1",
     "Please enter no more than 1 characters.",
     IDC_LETTER,
     {5, 2, 3, "FF", 0}},
    // The dialog's own check and message.
    {"area_zero",
     "5",
     "2",
     "3",
     "F",
     "0",
     "*N.B: Beam X-Area must be > 0!!",
     IDC_AREA,
     {5, 2, 3, "F", 0}},
    {"area_negative",
     "5",
     "2",
     "3",
     "F",
     "-2",
     "*N.B: Beam X-Area must be > 0!!",
     IDC_AREA,
     {5, 2, 3, "F", -2}},
    // Only the first refused field speaks.
    {"first_failure_only", "x", "0", "y", "FF", "0", "Please enter an integer.", IDC_COUNT,
     kBefore},
    {"range_before_text",
     "5",
     "0",
     "y",
     "F",
     "1",
     "Please enter an integer between 1 and 10000.",
     IDC_GROUP,
     {5, 0, 0, "N", 0}},
};

TEST(DataExchange, ReadsFieldsInOrderAndStopsAtTheFirstRefusal) {
    for (const ExchangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so every member starts from kBefore.
        CSampleDlg dlg;
        CRecordingDialogHost host(dlg);
        // Opening writes the members into the fields; the typing that follows replaces each
        // field's text.
        host.Open();
        host.Type(IDC_COUNT, c.count);
        host.Type(IDC_GROUP, c.group);
        host.Type(IDC_LENGTH, c.length);
        host.Type(IDC_LETTER, c.letter);
        host.Type(IDC_AREA, c.area);

        // A read copies each field into its member and returns false at the first refusal.
        const bool bRead = dlg.UpdateData(true);

        EXPECT_EQ(bRead, c.message == nullptr);
        const std::vector<std::string> expected =
            c.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        // A refused read shows exactly one message, and an accepted read shows none.
        EXPECT_EQ(host.Messages(), expected);
        if (c.message != nullptr) {
            EXPECT_EQ(host.Focus(), c.focus);
            // The refused field gets the focus with its text selected, ready to retype.
            EXPECT_TRUE(host.IsFocusTextSelected());
        }
        // The members are checked even after a refusal, to show which fields were stored before
        // the stop.
        EXPECT_EQ(dlg.m_nCount, c.after.count);
        EXPECT_EQ(dlg.m_nGroup, c.after.group);
        EXPECT_EQ(dlg.m_dLength, c.after.length);
        EXPECT_EQ(dlg.m_strLetter, c.after.letter);
        EXPECT_EQ(dlg.m_dArea, c.after.area);
    }
}

TEST(DataExchange, OkClosesOnlyWhenEveryFieldIsAccepted) {
    CSampleDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    // Clicking OK runs the read; the refused area keeps the dialog open.
    host.Click(IDOK); // the area is still 0
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"*N.B: Beam X-Area must be > 0!!"});
    EXPECT_EQ(host.Focus(), IDC_AREA);

    host.Type(IDC_AREA, "2.5");
    host.Click(IDOK);
    // Once every field is accepted, OK closes with IDOK and the typed area in the member.
    EXPECT_FALSE(host.IsOpen());
    EXPECT_EQ(host.Result(), IDOK);
    EXPECT_EQ(dlg.m_dArea, 2.5);
}

TEST(DataExchange, WritesMembersAsTextWithFifteenDigitsInEveryLocale) {
    // Opening, and so writing the fields, happens under the German locale when it exists; this
    // shows the text keeps a decimal point.
    const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
    CSampleDlg dlg;
    dlg.m_nCount = -42;
    // Above the int maximum: written as unsigned, not as a negative number.
    dlg.m_nGroup = 4000000000u;
    dlg.m_dLength = 1.0 / 3.0;
    dlg.m_strLetter = "P";
    // Stored as 0.30000000000000004; fifteen significant digits round this to "0.3".
    dlg.m_dArea = 0.1 + 0.2;
    dlg.m_nChoice = 1;
    CRecordingDialogHost host(dlg);
    host.Open();
    // Restored before the checks so the rest of the suite runs in the C locale.
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(host.Text(IDC_COUNT), "-42");
    EXPECT_EQ(host.Text(IDC_GROUP), "4000000000");
    EXPECT_EQ(host.Text(IDC_LENGTH), "0.333333333333333");
    EXPECT_EQ(host.Text(IDC_LETTER), "P");
    EXPECT_EQ(host.Text(IDC_AREA), "0.3");
    EXPECT_FALSE(host.IsChecked(IDC_FIRST));
    EXPECT_TRUE(host.IsChecked(IDC_SECOND));
    // The length check limits what can be typed, too.
    EXPECT_EQ(host.Limit(IDC_LETTER), 1);
    // The dialog opens with the focus on its first field.
    EXPECT_EQ(host.Focus(), IDC_COUNT);
    // The skip comes after the checks, so they still run in the C locale.
    if (!german) {
        GTEST_SKIP() << "no German locale installed: checked in the C locale only";
    }
}

TEST(DataExchange, RadioGroupReadsTheCheckedIndexOrNone) {
    CSampleDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_FALSE(host.IsChecked(IDC_FIRST));
    EXPECT_FALSE(host.IsChecked(IDC_SECOND));
    // A positive area is needed for the reads below to succeed; the default 0 is refused before
    // the radios are read.
    host.Type(IDC_AREA, "1");
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nChoice, -1);

    // A read gives the index of the checked button within the group, counting from IDC_FIRST.
    host.Click(IDC_SECOND);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nChoice, 1);

    // Checking one button unchecks the other in the same group.
    host.Click(IDC_FIRST);
    EXPECT_FALSE(host.IsChecked(IDC_SECOND));
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nChoice, 0);

    // Writing -1 unchecks every button in the group.
    dlg.m_nChoice = -1;
    dlg.UpdateData(false);
    EXPECT_FALSE(host.IsChecked(IDC_FIRST));
    EXPECT_FALSE(host.IsChecked(IDC_SECOND));
}

TEST(DataExchange, ANumberTypedWithFifteenDigitsSurvivesAReadAndAWrite) {
    CSampleDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    // Both texts have fifteen significant digits; the area's exponent of -4 keeps it in fixed
    // notation under fifteen-digit formatting.
    host.Type(IDC_LENGTH, "12.3456789012345");
    host.Type(IDC_AREA, "0.000123456789012345");
    ASSERT_TRUE(dlg.UpdateData(true));
    dlg.UpdateData(false);
    EXPECT_EQ(host.Text(IDC_LENGTH), "12.3456789012345");
    EXPECT_EQ(host.Text(IDC_AREA), "0.000123456789012345");
}

} // namespace
