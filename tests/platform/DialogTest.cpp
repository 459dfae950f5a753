/*
 * Tests dialogs and views through recording hosts. A sample dialog routes its Add button through a
 * message map and reads, increments and writes its value. It also records edit-change
 * notifications, optionally asks before OK, and binds a grid in its exchange. The tests cover
 * disabled controls, scripted answers to questions, grid cells that read NaN for text, and a view
 * that runs the dialog through its window's scripted host. They also check the results a dialog
 * gives when there is no host to show it.
 */
#include "platform/Dialog.h"
#include "platform/DataExchange.h"
#include "platform/Sg.h"
#include "platform/View.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

enum : unsigned {
    IDD_COUNTER = 600,
    IDC_VALUE = 601,
    IDC_ADD = 602,
    IDC_FRAME = 603,
    IDC_TABLE = 604,
    IDC_LOCKED = 605,
};

// The third field marks IDC_LOCKED disabled; the frame and the disabled edit are passed over, so
// the focus opens on IDC_VALUE.
constexpr CDialogItem kItems[] = {
    {IDC_FRAME, EDialogItem::Frame}, {IDC_LOCKED, EDialogItem::Edit, true},
    {IDC_VALUE, EDialogItem::Edit},  {IDC_TABLE, EDialogItem::Grid},
    {IDC_ADD, EDialogItem::Button},  {IDOK, EDialogItem::DefaultButton},
    {IDCANCEL, EDialogItem::Button},
};
constexpr CDialogTemplate kTemplate{IDD_COUNTER, "Counter", kItems};

// A button handler in the message map, an edit-change notification, a grid and a question.
class CCounterDlg : public CDialog {
public:
    CCounterDlg() : CDialog(kTemplate) {}

    int m_nValue = 0;
    std::vector<unsigned> m_changes;
    bool m_bAskOnOK = false;
    CSg m_grid;

    // Reads first, so the increment applies to the typed value ("41" becomes "42"), then writes
    // the new value back.
    void OnAdd() {
        UpdateData(true);
        ++m_nValue;
        UpdateData(false);
    }
    void OnEditChange(unsigned nID) override { m_changes.push_back(nID); }
    // A No answer returns without calling the base class, which leaves the dialog open.
    void OnOK() override {
        if (m_bAskOnOK && !AskYesNo("Really?")) {
            return;
        }
        CDialog::OnOK();
    }

protected:
    // The array is static so the span returned stays valid after the call.
    std::span<const CCmdEntry> GetMessageMap() const override {
        static const CCmdEntry map[] = {CCmdEntry::Command(IDC_ADD, &CCounterDlg::OnAdd)};
        return map;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        // The grid is bound during the exchange, so it is attached only after the dialog opens.
        DDX_Control(pDX, IDC_TABLE, m_grid);
        DDX_Text(pDX, IDC_VALUE, m_nValue);
    }
};

TEST(Dialog, ButtonsReachTheMessageMapAndOkAndCancelEndTheDialog) {
    CCounterDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_EQ(host.Text(IDC_VALUE), "0");
    // The frame takes no focus and the disabled edit none either.
    EXPECT_EQ(host.Focus(), IDC_VALUE);

    host.Type(IDC_VALUE, "41");
    host.Click(IDC_ADD);
    EXPECT_EQ(host.Text(IDC_VALUE), "42");
    // Only the typing counts as a change; the write-back in OnAdd adds none.
    EXPECT_EQ(dlg.m_changes, std::vector<unsigned>{IDC_VALUE});
    EXPECT_TRUE(host.IsOpen());

    host.Click(IDCANCEL);
    EXPECT_FALSE(host.IsOpen());
    EXPECT_EQ(host.Result(), IDCANCEL);
}

TEST(Dialog, ADisabledControlTakesNoTypingAndNoClick) {
    CCounterDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_FALSE(host.IsEnabled(IDC_LOCKED));
    // Type and Click return false on a disabled control and change nothing.
    EXPECT_FALSE(host.Type(IDC_LOCKED, "1"));
    EXPECT_EQ(host.Text(IDC_LOCKED), "");

    dlg.EnableDlgItem(IDC_ADD, false);
    EXPECT_FALSE(host.Click(IDC_ADD));
    EXPECT_EQ(dlg.m_nValue, 0);
    EXPECT_TRUE(dlg.m_changes.empty());
}

TEST(Dialog, WritingAFieldIsNoUserChange) {
    CCounterDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    dlg.SetDlgItemText(IDC_VALUE, "9");
    EXPECT_TRUE(dlg.m_changes.empty());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE), "9");
}

TEST(Dialog, QuestionsTakeTheScriptedAnswersAndNoWhenThereIsNone) {
    CCounterDlg dlg;
    dlg.m_bAskOnOK = true;
    CRecordingDialogHost host(dlg);
    host.Open();
    // No answer is scripted yet, so the question gets No and OK leaves the dialog open.
    host.Click(IDOK);
    EXPECT_TRUE(host.IsOpen());
    host.AnswerNext(true);
    host.Click(IDOK);
    EXPECT_EQ(host.Result(), IDOK);
    EXPECT_EQ(host.Questions(), (std::vector<std::string>{"Really?", "Really?"}));
}

TEST(Dialog, GridIsBoundByTheExchangeAndReadsNaNForText) {
    CCounterDlg dlg;
    // An unattached grid, and a cell holding text, both read as NaN.
    EXPECT_TRUE(std::isnan(dlg.m_grid.GetCell(0, 0)));
    CRecordingDialogHost host(dlg);
    host.Open();
    ASSERT_TRUE(dlg.m_grid.IsAttached());
    dlg.m_grid.SetColumnHeading(0, "X axis");
    dlg.m_grid.SetRowCount(2);
    dlg.m_grid.SetCell(1, 0, 12.5);
    CRecordingGrid& grid = host.Grid(IDC_TABLE);
    EXPECT_EQ(grid.Heading(0), "X axis");
    EXPECT_EQ(grid.Text(1, 0), "12.5");
    grid.Type(1, 1, "abc");
    EXPECT_TRUE(std::isnan(dlg.m_grid.GetCell(1, 1)));
    // Blanks around a number are trimmed before the cell is read.
    grid.Type(1, 1, " -3.25 ");
    EXPECT_EQ(dlg.m_grid.GetCell(1, 1), -3.25);
    // Rows beyond the count hold nothing.
    EXPECT_TRUE(std::isnan(dlg.m_grid.GetCell(2, 0)));
}

TEST(Dialog, WithoutARunnerNothingShowsAndTheAnswerIsCancel) {
    CCounterDlg dlg;
    // With no runner nothing opens or exchanges, so the field text stays empty.
    EXPECT_EQ(dlg.DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE), "");
}

// A view that opens the counter dialog from a command, as the definition view opens its
// dialogs.
class CCountingView : public CView {
public:
    void OnDraw(CDC& /*dc*/) override {}
    int OpenCounter() {
        CCounterDlg dlg;
        // The value is copied whatever the result, so after a Cancel it holds the dialog's last
        // member value.
        const int nResult = dlg.DoModal(GetDialogRunner());
        m_nLastValue = dlg.m_nValue;
        return nResult;
    }
    int m_nLastValue = -1;
};

TEST(Dialog, AViewRunsItsDialogsThroughItsWindow) {
    CRecordingViewHost window;
    CCountingView view;
    view.Attach(&window, nullptr);
    // The "x" is refused with one message and OK keeps the dialog open; then 7 plus Add gives 8,
    // and the second OK closes it.
    window.Dialogs().Expect(IDD_COUNTER, [](CRecordingDialogHost& dlg) {
        dlg.Type(IDC_VALUE, "x");
        dlg.Click(IDOK);
        dlg.Type(IDC_VALUE, "7");
        dlg.Click(IDC_ADD);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(view.OpenCounter(), IDOK);
    EXPECT_EQ(view.m_nLastValue, 8);

    // A dialog left open by its script is closed with Cancel, and an unexpected one at once.
    window.Dialogs().Expect(IDD_COUNTER,
                            [](CRecordingDialogHost& dlg) { dlg.Type(IDC_VALUE, "5"); });
    // The first call's script leaves the dialog open, so it closes with Cancel; the second call
    // has no script and is cancelled at once, so its value stays 0.
    EXPECT_EQ(view.OpenCounter(), IDCANCEL);
    EXPECT_EQ(view.OpenCounter(), IDCANCEL);
    EXPECT_EQ(view.m_nLastValue, 0);

    EXPECT_EQ(window.Dialogs().Opened(),
              (std::vector<unsigned>{IDD_COUNTER, IDD_COUNTER, IDD_COUNTER}));
    EXPECT_EQ(window.Dialogs().Messages(), std::vector<std::string>{"Please enter an integer."});
    // Confirms that every queued script was consumed.
    EXPECT_TRUE(window.Dialogs().AllScriptsUsed());
}

TEST(Dialog, AViewWithoutAWindowCannotShowADialog) {
    CCountingView view;
    EXPECT_EQ(view.OpenCounter(), IDCANCEL);
}

} // namespace
