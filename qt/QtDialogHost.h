#pragma once

#include "DialogForms.h"
#include "QtGraphCtrl.h"
#include "QtGridCtrl.h"
#include "platform/DialogHost.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CDialog;
class CMessageSink;
class QPrinter;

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
    // The graph control with this id over its chart view; nullptr when the form has none.
    CQtGraphCtrl* GraphCtrl(unsigned nID) const;

    // What the print dialog asks of the user: true when a printer was chosen (and set up in
    // the printer given). The standard print dialog unless another is given.
    using PrinterChooser = std::function<bool(QPrinter&, QWidget* parent)>;
    void SetPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }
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
    CGraphHost* GetGraph(unsigned nID) override;
    std::unique_ptr<CPrinterDC> RunPrintDialog() override;
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) override;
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
    std::map<unsigned, std::unique_ptr<CQtGraphCtrl>> m_graphs;
    PrinterChooser m_choosePrinter;
    QStringList m_missing;
    std::optional<int> m_result;
};
