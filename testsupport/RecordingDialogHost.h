#pragma once

#include "RecordingGraph.h"
#include "RecordingGrid.h"
#include "RecordingPrinter.h"
#include "platform/DialogHost.h"
#include "platform/DialogTemplate.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CDialog;

// A dialog window for tests: the controls of the dialog's template with their texts, enabled
// and checked states; the messages and questions the dialog raised; and how it ended. A test
// types and clicks as a user would and reads back what the user would see.
class CRecordingDialogHost : public CDialogHost {
public:
    explicit CRecordingDialogHost(CDialog& dialog);
    ~CRecordingDialogHost() override;
    CRecordingDialogHost(const CRecordingDialogHost&) = delete;
    CRecordingDialogHost& operator=(const CRecordingDialogHost&) = delete;

    // Shows the dialog: attaches it and runs its OnInitDialog.
    void Open();

    // The user's side. A disabled control takes no typing and no click (false).
    bool Type(unsigned nID, const std::string& text);
    bool Click(unsigned nID);
    // The answers to the next Yes/No questions, in order; unanswered questions get No.
    void AnswerNext(bool bYes) { m_answers.push_back(bYes); }
    // How the user answers the print dialogs from now on: Print on a recording printer whose
    // work goes to Printed() (one that refuses the document, if asked), or Cancel, the default.
    enum class PrintAnswer { Cancel, Print, PrintOnRefusingPrinter };
    void AnswerPrintDialog(PrintAnswer answer) { m_printAnswer = answer; }

    std::string Text(unsigned nID) const;
    bool IsEnabled(unsigned nID) const;
    bool IsChecked(unsigned nID) const;
    int Limit(unsigned nID) const;
    unsigned Focus() const { return m_nFocus; }
    // Whether the focused edit's whole text is selected (as after a refused field).
    bool IsFocusTextSelected() const { return m_bFocusSelected; }
    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::vector<std::string>& Questions() const { return m_questions; }
    // The default button of each question asked, in order.
    const std::vector<EDefaultAnswer>& QuestionDefaults() const { return m_questionDefaults; }
    bool IsOpen() const { return m_bOpen; }
    std::optional<int> Result() const { return m_result; }
    CRecordingGrid& Grid(unsigned nID);
    CRecordingGraph& Graph(unsigned nID);
    int PrintDialogsShown() const { return m_nPrintDialogs; }
    const CRecordingPrintLog& Printed() const { return m_printed; }

    std::string GetItemText(unsigned nID) const override { return Text(nID); }
    void SetItemText(unsigned nID, const std::string& text) override;
    void EnableItem(unsigned nID, bool bEnable) override;
    bool IsItemEnabled(unsigned nID) const override { return IsEnabled(nID); }
    void SetCheck(unsigned nID, bool bChecked) override;
    bool GetCheck(unsigned nID) const override { return IsChecked(nID); }
    void LimitText(unsigned nID, int nMaxChars) override;
    void GotoItem(unsigned nID) override;
    CGridHost* GetGrid(unsigned nID) override;
    CGraphHost* GetGraph(unsigned nID) override;
    std::unique_ptr<CPrinterDC> RunPrintDialog() override;
    void ShowMessage(const std::string& text) override { m_messages.push_back(text); }
    bool AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) override;
    void EndModal(int nResult) override;

private:
    struct Control {
        CDialogItem item;
        std::string strText;
        bool bEnabled = true;
        bool bChecked = false;
        int nLimit = 0; // 0: no limit
    };

    // A control the template does not list is a fault of the dialog: it throws.
    Control& At(unsigned nID);
    const Control& At(unsigned nID) const;
    void CheckRadioInGroup(unsigned nID);

    CDialog& m_dialog;
    std::vector<unsigned> m_order; // the template's tab order
    std::map<unsigned, Control> m_controls;
    std::map<unsigned, CRecordingGrid> m_grids;
    std::map<unsigned, CRecordingGraph> m_graphs;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_questions;
    std::vector<EDefaultAnswer> m_questionDefaults;
    std::deque<bool> m_answers;
    PrintAnswer m_printAnswer = PrintAnswer::Cancel;
    int m_nPrintDialogs = 0;
    CRecordingPrintLog m_printed;
    unsigned m_nFocus = 0;
    bool m_bFocusSelected = false;
    bool m_bOpen = false;
    std::optional<int> m_result;
};
