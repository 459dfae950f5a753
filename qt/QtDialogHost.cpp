/*
 * Shows a CDialog as a QDialog. The constructor builds the widgets, binds each template item to
 * the child whose object name is the item's resource name and whose class fits its kind, and
 * chains the tab order; clicks and user edits go to the CDialog. Open attaches the host and runs
 * OnInitDialog. Run shows the dialog modally unless it has already ended, and returns the result
 * that EndModal recorded. Calls that take an ID reach the bound widget; for an unbound ID they do
 * nothing or return empty, false or null.
 */
#include "QtDialogHost.h"

#include "QtPrinterDC.h"
#include "QtText.h"
#include "ResourceNames.h"
#include "platform/Dialog.h"
#include "platform/MessageSink.h"

#include <QAbstractButton>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// The widget class a control of each kind must be.
bool IsOfKind(QWidget* widget, EDialogItem kind) {
    switch (kind) {
    case EDialogItem::Edit:
        return qobject_cast<QLineEdit*>(widget) != nullptr;
    case EDialogItem::Button:
    case EDialogItem::DefaultButton:
    case EDialogItem::Radio:
    case EDialogItem::Check:
        return qobject_cast<QAbstractButton*>(widget) != nullptr;
    case EDialogItem::Grid:
        return qobject_cast<QTableWidget*>(widget) != nullptr;
    case EDialogItem::Graph:
        return qobject_cast<QChartView*>(widget) != nullptr;
    case EDialogItem::Static:
        return qobject_cast<QLabel*>(widget) != nullptr;
    case EDialogItem::Frame:
        // Any widget passes as a frame; a value outside the enumeration matches no kind.
        return true;
    }
    return false;
}

} // namespace

CQtDialogHost::CQtDialogHost(CDialog& dialog, CMessageSink& messages, QWidget* parent,
                             const DialogFormBuilder& form)
    : QDialog(parent), m_dialog(dialog), m_messages(messages) {
    const CDialogTemplate& dialogTemplate = dialog.GetTemplate();
    setWindowTitle(ToQ(std::string(dialogTemplate.strCaption)));
    setObjectName(ResourceName(dialogTemplate.nID));
    // A builder passed in is used instead of the one registered for the template's ID. With
    // neither, no widgets exist and every item is listed as missing.
    const DialogFormBuilder build = form ? form : DialogForm(dialogTemplate.nID);
    if (build) {
        build(*this);
    }
    // Binding comes first, because the tab chain reads the bound controls.
    BindControls();
    ChainTabOrder();
}

CQtDialogHost::~CQtDialogHost() {
    // Detaching keeps the CDialog from calling into a destroyed host.
    m_dialog.AttachHost(nullptr);
}

void CQtDialogHost::BindControls() {
    for (const CDialogItem& item : m_dialog.GetTemplate().items) {
        const QString name = ResourceName(item.nID);
        QWidget* widget = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
        // An item with no name, no such child, or a child of the wrong class is listed in
        // m_missing (by name, or else by number) and left unbound.
        if (widget == nullptr || !IsOfKind(widget, item.kind)) {
            m_missing << (name.isEmpty() ? QString::number(item.nID) : name);
            continue;
        }
        m_controls[item.nID] = widget;
        widget->setEnabled(!item.bDisabled);
        const unsigned nID = item.nID;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // clicked comes from the user or click(), not from setChecked, so SetCheck raises no
            // command. Likewise setText sends no textEdited, so SetItemText raises no
            // OnEditChange.
            connect(button, &QAbstractButton::clicked, this,
                    [this, nID] { m_dialog.OnCommand(nID); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textEdited, this,
                    [this, nID] { m_dialog.OnEditChange(nID); });
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // The grid and graph wrappers are owned by the host and live as long as it does.
            m_grids[nID] = std::make_unique<CQtGridCtrl>(*table);
        } else if (auto* chart = qobject_cast<QChartView*>(widget)) {
            m_graphs[nID] = std::make_unique<CQtGraphCtrl>(*chart);
        }
    }
}

// The template lists the controls in their tab order.
void CQtDialogHost::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (const CDialogItem& item : m_dialog.GetTemplate().items) {
        QWidget* widget = Control(item.nID);
        // Controls that never take focus, such as labels, are left out of the chain.
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void CQtDialogHost::FocusFirstControl() {
    for (const CDialogItem& item : m_dialog.GetTemplate().items) {
        QWidget* widget = Control(item.nID);
        if (widget != nullptr && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
            GotoItem(item.nID);
            return;
        }
    }
}

void CQtDialogHost::Open() {
    m_result.reset();
    m_dialog.AttachHost(this);
    // OnInitDialog may end the dialog itself through EndModal, in which case no focus is set. When
    // it returns false, focus is left where it is.
    if (m_dialog.OnInitDialog() && !m_result) {
        FocusFirstControl();
    }
}

int CQtDialogHost::Run() {
    Open();
    // exec runs only if the dialog is still open. A run that closes without EndModal counts as
    // IDCANCEL.
    if (!m_result) {
        exec();
    }
    return m_result.value_or(IDCANCEL);
}

QWidget* CQtDialogHost::Control(unsigned nID) const {
    auto it = m_controls.find(nID);
    return it != m_controls.end() ? it->second : nullptr;
}

std::string CQtDialogHost::GetItemText(unsigned nID) const {
    QWidget* widget = Control(nID);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return FromQ(edit->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return FromQ(button->text());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return FromQ(frame->title());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return FromQ(label->text());
    }
    return {};
}

void CQtDialogHost::SetItemText(unsigned nID, const std::string& text) {
    QWidget* widget = Control(nID);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(ToQ(text));
        // A long number shows its first digits, as a field written anew does.
        edit->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQ(text));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(ToQ(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQ(text));
    }
}

void CQtDialogHost::EnableItem(unsigned nID, bool bEnable) {
    if (QWidget* widget = Control(nID)) {
        widget->setEnabled(bEnable);
    }
}

bool CQtDialogHost::IsItemEnabled(unsigned nID) const {
    QWidget* widget = Control(nID);
    return widget != nullptr && widget->isEnabled();
}

void CQtDialogHost::SetCheck(unsigned nID, bool bChecked) {
    auto* button = qobject_cast<QAbstractButton*>(Control(nID));
    if (button == nullptr) {
        return;
    }
    // An exclusive radio button will not uncheck itself: a group may have to show no choice.
    const bool bExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(bChecked);
    button->setAutoExclusive(bExclusive);
}

bool CQtDialogHost::GetCheck(unsigned nID) const {
    auto* button = qobject_cast<QAbstractButton*>(Control(nID));
    return button != nullptr && button->isChecked();
}

void CQtDialogHost::LimitText(unsigned nID, int nMaxChars) {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(nID))) {
        // Zero or less restores 32767, QLineEdit's own default limit.
        edit->setMaxLength(nMaxChars > 0 ? nMaxChars : 32767);
    }
}

void CQtDialogHost::GotoItem(unsigned nID) {
    QWidget* widget = Control(nID);
    if (widget == nullptr) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Selecting the whole text lets typing replace the old value.
        edit->selectAll();
    }
}

CGridHost* CQtDialogHost::GetGrid(unsigned nID) {
    auto it = m_grids.find(nID);
    return it != m_grids.end() ? it->second.get() : nullptr;
}

CGraphHost* CQtDialogHost::GetGraph(unsigned nID) {
    return GraphCtrl(nID);
}

CQtGraphCtrl* CQtDialogHost::GraphCtrl(unsigned nID) const {
    auto it = m_graphs.find(nID);
    return it != m_graphs.end() ? it->second.get() : nullptr;
}

std::unique_ptr<CPrinterDC> CQtDialogHost::RunPrintDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A printer chooser, when set, is used instead of the print dialog. Either way a refusal
    // returns null, and an accepted printer passes into the returned printer context.
    const bool bChosen = m_choosePrinter ? m_choosePrinter(*printer, this) : [&] {
        QPrintDialog dialog(printer.get(), this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!bChosen) {
        return nullptr;
    }
    return std::make_unique<CQtPrinterDC>(std::move(printer));
}

void CQtDialogHost::ShowMessage(const std::string& text) {
    m_messages.Show(text);
}

bool CQtDialogHost::AskYesNo(const std::string& text, EDefaultAnswer defaultAnswer) {
    QMessageBox box(QMessageBox::Question, "Trabex", ToQ(text), QMessageBox::Yes | QMessageBox::No,
                    this);
    // Enter takes the default answer, and only Yes returns true.
    box.setDefaultButton(defaultAnswer == EDefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void CQtDialogHost::EndModal(int nResult) {
    // The result is stored before done, so Run returns it and Open can tell that OnInitDialog
    // ended the dialog.
    m_result = nResult;
    done(nResult);
}

void CQtDialogHost::reject() {
    // Escape and the close button come here. The dialog closes only if the CDialog's Cancel
    // handling calls EndModal.
    m_dialog.OnCommand(IDCANCEL);
}
