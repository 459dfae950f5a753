/*
 * Stands in for a dialog's window. It builds one Control per template item and answers the
 * dialog's host calls from them, while a test drives it through Type, Click and queued answers.
 * Open attaches the host and runs OnInitDialog, and the destructor detaches it. A user action
 * changes the control's state first and calls the dialog's handler after, so the handler already
 * sees the new text or check. Questions take their answers from the queue, print dialogs follow
 * the chosen PrintAnswer, and EndModal closes the host and keeps the result.
 */
#include "RecordingDialogHost.h"

#include "platform/Dialog.h"

#include <stdexcept>

// m_order keeps the template order for the initial focus and for radio groups. Grid and graph
// items get a default recording control through operator[]. If an id is repeated, the later item
// replaces the control, but m_order lists the id twice.
CRecordingDialogHost::CRecordingDialogHost(CDialog& dialog) : m_dialog(dialog) {
    for (const CDialogItem& item : dialog.GetTemplate().items) {
        m_order.push_back(item.nID);
        m_controls[item.nID] = Control{item, {}, !item.bDisabled};
        if (item.kind == EDialogItem::Grid) {
            m_grids[item.nID];
        }
        if (item.kind == EDialogItem::Graph) {
            m_graphs[item.nID];
        }
    }
}

CRecordingDialogHost::~CRecordingDialogHost() {
    // Detaching keeps the dialog from holding a pointer to a destroyed host.
    m_dialog.AttachHost(nullptr);
}

void CRecordingDialogHost::Open() {
    m_bOpen = true;
    // The result is cleared so that reopening starts without the previous run's outcome.
    m_result.reset();
    m_dialog.AttachHost(this);
    // A dialog that sets the focus itself answers false; otherwise the first control that can
    // take the focus gets it.
    if (m_dialog.OnInitDialog() && m_bOpen) {
        // Reached only when OnInitDialog returned true and did not end the dialog. Frames and
        // static texts are skipped. An edit that gets the focus has its text selected through
        // GotoItem.
        for (unsigned nID : m_order) {
            const Control& control = At(nID);
            if (control.bEnabled && control.item.kind != EDialogItem::Frame &&
                control.item.kind != EDialogItem::Static) {
                GotoItem(nID);
                break;
            }
        }
    }
}

CRecordingDialogHost::Control& CRecordingDialogHost::At(unsigned nID) {
    auto it = m_controls.find(nID);
    if (it == m_controls.end()) {
        // The message names the missing id to help find the faulty dialog.
        throw std::out_of_range("the dialog has no control " + std::to_string(nID));
    }
    return it->second;
}

const CRecordingDialogHost::Control& CRecordingDialogHost::At(unsigned nID) const {
    // Reuses the non-const lookup, which changes nothing.
    return const_cast<CRecordingDialogHost*>(this)->At(nID);
}

// The text goes in whole, as a paste would, whatever limit the edit has: the dialog's own
// checks behind the limit stay reachable.
bool CRecordingDialogHost::Type(unsigned nID, const std::string& text) {
    Control& control = At(nID);
    // The id is checked before the open and enabled states, so an unknown control throws even when
    // the dialog is closed.
    if (!m_bOpen || !control.bEnabled || control.item.kind != EDialogItem::Edit) {
        return false;
    }
    // Focus and selection are updated before the handler runs, so a handler that refuses the text
    // can select it again through GotoItem.
    m_nFocus = nID;
    m_bFocusSelected = false;
    control.strText = text;
    m_dialog.OnEditChange(nID);
    return true;
}

bool CRecordingDialogHost::Click(unsigned nID) {
    Control& control = At(nID);
    if (!m_bOpen || !control.bEnabled) {
        return false;
    }
    m_nFocus = nID;
    m_bFocusSelected = false;
    // The check state changes before OnCommand, so the handler reads the new state. Other kinds
    // only trigger the command.
    if (control.item.kind == EDialogItem::Radio) {
        CheckRadioInGroup(nID);
    } else if (control.item.kind == EDialogItem::Check) {
        control.bChecked = !control.bChecked;
    }
    m_dialog.OnCommand(nID);
    return true;
}

// A radio button's group is the run of radio buttons around it in the template.
void CRecordingDialogHost::CheckRadioInGroup(unsigned nID) {
    // Example: with template order Edit, R1, R2, R3, Check and a click on R2, first walks back to
    // R1, then R1 and R3 are unchecked and R2 checked, stopping at Check.
    std::size_t index = 0;
    while (m_order[index] != nID) {
        ++index;
    }
    auto isRadio = [this](std::size_t i) { return At(m_order[i]).item.kind == EDialogItem::Radio; };
    std::size_t first = index;
    while (first > 0 && isRadio(first - 1)) {
        --first;
    }
    for (std::size_t i = first; i < m_order.size() && isRadio(i); ++i) {
        At(m_order[i]).bChecked = m_order[i] == nID;
    }
}

std::string CRecordingDialogHost::Text(unsigned nID) const {
    return At(nID).strText;
}

bool CRecordingDialogHost::IsEnabled(unsigned nID) const {
    return At(nID).bEnabled;
}

bool CRecordingDialogHost::IsChecked(unsigned nID) const {
    return At(nID).bChecked;
}

int CRecordingDialogHost::Limit(unsigned nID) const {
    return At(nID).nLimit;
}

CRecordingGrid& CRecordingDialogHost::Grid(unsigned nID) {
    // At is called for its check. A non-template id throws from At with a message, while a control
    // that is not a grid throws from map::at.
    At(nID);
    return m_grids.at(nID);
}

CRecordingGraph& CRecordingDialogHost::Graph(unsigned nID) {
    At(nID);
    return m_graphs.at(nID);
}

void CRecordingDialogHost::SetItemText(unsigned nID, const std::string& text) {
    At(nID).strText = text;
}

void CRecordingDialogHost::EnableItem(unsigned nID, bool bEnable) {
    At(nID).bEnabled = bEnable;
}

void CRecordingDialogHost::SetCheck(unsigned nID, bool bChecked) {
    At(nID).bChecked = bChecked;
}

void CRecordingDialogHost::LimitText(unsigned nID, int nMaxChars) {
    At(nID).nLimit = nMaxChars;
}

void CRecordingDialogHost::GotoItem(unsigned nID) {
    m_nFocus = nID;
    // Only an edit gets its whole text selected on focus.
    m_bFocusSelected = At(nID).item.kind == EDialogItem::Edit;
}

CGridHost* CRecordingDialogHost::GetGrid(unsigned nID) {
    // Unlike Grid, an id with no grid gives null here instead of throwing.
    auto it = m_grids.find(nID);
    return it != m_grids.end() ? &it->second : nullptr;
}

CGraphHost* CRecordingDialogHost::GetGraph(unsigned nID) {
    auto it = m_graphs.find(nID);
    return it != m_graphs.end() ? &it->second : nullptr;
}

std::unique_ptr<CPrinterDC> CRecordingDialogHost::RunPrintDialog() {
    // Counted even when cancelled. The printer writes into m_printed, so its log outlives the
    // printer.
    ++m_nPrintDialogs;
    if (m_printAnswer == PrintAnswer::Cancel) {
        return nullptr;
    }
    return std::make_unique<CRecordingPrinter>(m_printed, m_printAnswer ==
                                                              PrintAnswer::PrintOnRefusingPrinter);
}

bool CRecordingDialogHost::AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) {
    // The question and its default are recorded even when no answer is queued. The default is
    // never used to choose: an empty queue always answers No.
    m_questions.push_back(text);
    m_questionDefaults.push_back(defaultAnswer);
    if (m_answers.empty()) {
        return false;
    }
    const bool bYes = m_answers.front();
    m_answers.pop_front();
    return bYes;
}

void CRecordingDialogHost::EndModal(int nResult) {
    // Once closed, Type and Click refuse input and return false.
    m_bOpen = false;
    m_result = nResult;
}
