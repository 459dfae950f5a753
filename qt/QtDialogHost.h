#pragma once

#include "DialogForms.h"
#include "QtGridCtrl.h"
#include "platform/DialogHost.h"

#include <QDialog>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class CDialog;
class CMessageSink;

// The desktop window of a dialog: its form, with the controls found by their resource names,
// relaying clicks and typing to the dialog's code and carrying out what that code asks. Tab
// order follows the dialog's template; Escape and the close box are the Cancel command.
class CQtDialogHost : public QDialog, public CDialogHost {
public:
    // The form registered for the dialog's template, unless another is given.
    CQtDialogHost(CDialog& dialog, CMessageSink& messages, QWidget* parent,
                  const DialogFormBuilder& form = {});
    ~CQtDialogHost() override;

    // Attaches the dialog and runs its OnInitDialog, without showing the window.
    void Open();
    // Opens the dialog and runs it modally; returns what it ended with.
    int Run();
    std::optional<int> Result() const { return m_result; }

    QWidget* Control(unsigned nID) const;
    // Template controls that the form lacks or that are of the wrong kind of widget.
    const QStringList& MissingControls() const { return m_missing; }

    std::string GetItemText(unsigned nID) const override;
    void SetItemText(unsigned nID, const std::string& text) override;
    void EnableItem(unsigned nID, bool bEnable) override;
    bool IsItemEnabled(unsigned nID) const override;
    void SetCheck(unsigned nID, bool bChecked) override;
    bool GetCheck(unsigned nID) const override;
    void LimitText(unsigned nID, int nMaxChars) override;
    void GotoItem(unsigned nID) override;
    CGridHost* GetGrid(unsigned nID) override;
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void EndModal(int nResult) override;

protected:
    void reject() override;

private:
    void BindControls();
    void ChainTabOrder();
    void FocusFirstControl();

    CDialog& m_dialog;
    CMessageSink& m_messages;
    std::map<unsigned, QWidget*> m_controls;
    std::map<unsigned, std::unique_ptr<CQtGridCtrl>> m_grids;
    QStringList m_missing;
    std::optional<int> m_result;
};
