#pragma once

#include "PrinterDC.h"

#include <memory>
#include <string>

class CGraphHost;
class CGridHost;

// The button of a Yes/No question that Enter presses.
enum class EDefaultAnswer { Yes, No };

// The window of one dialog, as its code sees it: controls addressed by their resource ids,
// message boxes, and the end of the modal loop. The desktop gives a form; tests give a
// recording host that holds the fields' texts.
class CDialogHost {
public:
    virtual ~CDialogHost() = default;

    virtual std::string GetItemText(unsigned nID) const = 0;
    virtual void SetItemText(unsigned nID, const std::string& text) = 0;
    virtual void EnableItem(unsigned nID, bool bEnable) = 0;
    virtual bool IsItemEnabled(unsigned nID) const = 0;
    // Radio buttons and check boxes.
    virtual void SetCheck(unsigned nID, bool bChecked) = 0;
    virtual bool GetCheck(unsigned nID) const = 0;
    // The most characters the user can type into an edit.
    virtual void LimitText(unsigned nID, int nMaxChars) = 0;
    // Moves the focus to the control; an edit's whole text is selected, as tabbing into it does.
    virtual void GotoItem(unsigned nID) = 0;

    // The grid control with this id; nullptr when the dialog has none.
    virtual CGridHost* GetGrid(unsigned nID) = 0;
    // The graph control with this id; hosts without graphs have none.
    virtual CGraphHost* GetGraph(unsigned /*nID*/) { return nullptr; }

    // The standard print dialog over the dialog; the printer chosen, nullptr when the user
    // cancelled or there is nothing to print on.
    virtual std::unique_ptr<CPrinterDC> RunPrintDialog() { return nullptr; }

    // A message box with an OK button over the dialog.
    virtual void ShowMessage(const std::string& text) = 0;
    // A message box with Yes and No buttons, the given one the default; true for Yes.
    virtual bool AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) = 0;

    // Ends the modal loop; the dialog's DoModal returns nResult.
    virtual void EndModal(int nResult) = 0;
};
