/*
 * Connects a dialog's logic to the host window that it is given while it runs. DoModal hands the
 * dialog to a runner, whose host attaches itself. Every control access is then forwarded to that
 * host, and each falls back to empty text, false, nullptr or a dropped write when no host is
 * attached. Button clicks go to the dialog's message map first; only unhandled IDOK and IDCANCEL
 * reach OnOK and OnCancel, and OnOK closes the dialog only when UpdateData saves every field.
 */
#include "Dialog.h"

#include "DataExchange.h"
#include "DialogHost.h"
#include "DialogRunner.h"

int CDialog::DoModal(CDialogRunner* pRunner) {
    if (pRunner == nullptr) {
        return IDCANCEL;
    }
    const int nResult = pRunner->RunModalDialog(*this);
    // The host belongs to the finished modal run, so it is dropped; after this, control reads
    // return empty and writes do nothing.
    m_pHost = nullptr;
    return nResult;
}

bool CDialog::OnInitDialog() {
    // Fills the fields from the members before the user sees them.
    UpdateData(false);
    return true;
}

void CDialog::OnCommand(unsigned nID) {
    // A message-map entry for IDOK or IDCANCEL takes the place of the default OnOK or OnCancel.
    if (OnCmdMsg(nID)) {
        return;
    }
    if (nID == IDOK) {
        OnOK();
    } else if (nID == IDCANCEL) {
        OnCancel();
    }
}

void CDialog::OnOK() {
    // A refused field keeps the dialog open, with its message shown and the focus on it.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    if (m_pHost != nullptr) {
        m_pHost->EndModal(nResult);
    }
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    // Each call uses a fresh exchange, so a failure in an earlier pass does not carry over.
    CDataExchange dx(*this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

std::string CDialog::GetDlgItemText(unsigned nID) const {
    return m_pHost != nullptr ? m_pHost->GetItemText(nID) : std::string();
}

void CDialog::SetDlgItemText(unsigned nID, const std::string& text) {
    if (m_pHost != nullptr) {
        m_pHost->SetItemText(nID, text);
    }
}

void CDialog::EnableDlgItem(unsigned nID, bool bEnable) {
    if (m_pHost != nullptr) {
        m_pHost->EnableItem(nID, bEnable);
    }
}

bool CDialog::IsDlgItemEnabled(unsigned nID) const {
    return m_pHost != nullptr && m_pHost->IsItemEnabled(nID);
}

void CDialog::CheckDlgButton(unsigned nID, bool bChecked) {
    if (m_pHost != nullptr) {
        m_pHost->SetCheck(nID, bChecked);
    }
}

bool CDialog::IsDlgButtonChecked(unsigned nID) const {
    return m_pHost != nullptr && m_pHost->GetCheck(nID);
}

void CDialog::CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck) {
    // Visits every id in the range, so the group must be consecutive ids; an nIDCheck of 0,
    // outside the range, clears them all.
    for (unsigned nID = nIDFirst; nID <= nIDLast; ++nID) {
        CheckDlgButton(nID, nID == nIDCheck);
    }
}

unsigned CDialog::GetCheckedRadioButton(unsigned nIDFirst, unsigned nIDLast) const {
    // When the host reports more than one checked button, the lowest id wins.
    for (unsigned nID = nIDFirst; nID <= nIDLast; ++nID) {
        if (IsDlgButtonChecked(nID)) {
            return nID;
        }
    }
    return 0;
}

void CDialog::LimitDlgItemText(unsigned nID, int nMaxChars) {
    if (m_pHost != nullptr) {
        m_pHost->LimitText(nID, nMaxChars);
    }
}

void CDialog::GotoDlgCtrl(unsigned nID) {
    if (m_pHost != nullptr) {
        m_pHost->GotoItem(nID);
    }
}

CGridHost* CDialog::GetDlgGrid(unsigned nID) const {
    return m_pHost != nullptr ? m_pHost->GetGrid(nID) : nullptr;
}

CGraphHost* CDialog::GetDlgGraph(unsigned nID) const {
    return m_pHost != nullptr ? m_pHost->GetGraph(nID) : nullptr;
}

std::unique_ptr<CPrinterDC> CDialog::RunPrintDialog() {
    return m_pHost != nullptr ? m_pHost->RunPrintDialog() : nullptr;
}

void CDialog::MessageBox(const std::string& text) {
    if (m_pHost != nullptr) {
        m_pHost->ShowMessage(text);
    }
}

bool CDialog::AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) {
    return m_pHost != nullptr && m_pHost->AskYesNo(text, defaultAnswer);
}
