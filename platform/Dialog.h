#pragma once

#include "CmdTarget.h"
#include "DialogHost.h"
#include "DialogTemplate.h"

#include <memory>
#include <string>

class CDataExchange;
class CDialogHost;
class CDialogRunner;
class CGraphHost;
class CGridHost;
class CPrinterDC;

// The standard command and answer ids of dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// A modal dialog: its logic runs on the texts of its fields, in whatever window a host gives it.
// Buttons reach the dialog as commands through its message map; IDOK and IDCANCEL fall back to
// OnOK and OnCancel. Without a host (before it opens) every control reads empty and writes are
// dropped.
class CDialog : public CCmdTarget {
public:
    explicit CDialog(const CDialogTemplate& dialogTemplate) : m_template(dialogTemplate) {}

    const CDialogTemplate& GetTemplate() const { return m_template; }

    // Runs the dialog modally through the runner; without a runner nothing can be shown, which
    // counts as a Cancel.
    int DoModal(CDialogRunner* pRunner);

    // The host's side: it attaches itself, initialises the dialog, and passes on what the user
    // does.
    void AttachHost(CDialogHost* pHost) { m_pHost = pHost; }
    virtual bool OnInitDialog();
    // A button was clicked (a radio button after it is checked).
    void OnCommand(unsigned nID);
    // The user changed an edit's text (not the dialog itself).
    virtual void OnEditChange(unsigned /*nID*/) {}

    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    // Moves the fields' texts into the members (true) or the members into the fields (false).
    // False when a field was refused; its message has been shown and the focus is on it.
    bool UpdateData(bool bSaveAndValidate = true);

    std::string GetDlgItemText(unsigned nID) const;
    void SetDlgItemText(unsigned nID, const std::string& text);
    void EnableDlgItem(unsigned nID, bool bEnable = true);
    bool IsDlgItemEnabled(unsigned nID) const;
    void CheckDlgButton(unsigned nID, bool bChecked);
    bool IsDlgButtonChecked(unsigned nID) const;
    // Checks nIDCheck and clears the other buttons of nIDFirst to nIDLast; 0 clears them all.
    void CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck);
    // The checked button of nIDFirst to nIDLast, 0 when none is.
    unsigned GetCheckedRadioButton(unsigned nIDFirst, unsigned nIDLast) const;
    void LimitDlgItemText(unsigned nID, int nMaxChars);
    void GotoDlgCtrl(unsigned nID);
    CGridHost* GetDlgGrid(unsigned nID) const;
    CGraphHost* GetDlgGraph(unsigned nID) const;
    // Runs the print dialog over this dialog: the printer chosen, nullptr when cancelled.
    std::unique_ptr<CPrinterDC> RunPrintDialog();

    void MessageBox(const std::string& text);
    // A question whose Yes would undo or repeat something should make No the default, so that
    // a user who presses Enter out of habit loses nothing.
    bool AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer = EDefaultAnswer::Yes);

protected:
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}

private:
    const CDialogTemplate& m_template;
    CDialogHost* m_pHost = nullptr;
};
