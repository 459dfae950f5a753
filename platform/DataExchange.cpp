/*
 * Implements the field exchange helpers that a dialog's DoDataExchange calls, in order, on one
 * CDataExchange. Each DDX_ call first returns if the pass has already failed. It then records its
 * control with PrepareEditCtrl, so that a later refusal, including one from a DDV_ check that
 * follows it, points at that field. Text fields go through one template that either formats the
 * member into the field or parses the field and assigns the member only on success. The first Fail
 * shows its message, moves the focus and sets the flag that turns every later call into a no-op.
 */
#include "DataExchange.h"

#include "Dialog.h"
#include "Format.h"
#include "NTGraph.h"
#include "Sg.h"

#include <optional>

// Only the first refusal of a pass counts; a second one would show another message and move the
// focus away from the field that failed first.
void CDataExchange::Fail(const std::string& message) {
    if (m_bFailed) {
        return;
    }
    m_bFailed = true;
    // An empty message refuses without a message box but still moves the focus.
    if (!message.empty()) {
        m_pDlgWnd->MessageBox(message);
    }
    // Zero means no field has been prepared in this pass, so there is no control to focus.
    if (m_nIDLastControl != 0) {
        m_pDlgWnd->GotoDlgCtrl(m_nIDLastControl);
    }
}

namespace {

// The common steps of a text exchange: skip after a failure, remember the field, and either
// parse the field into the member or write the member's text into the field.
template <class T, class Parse, class Format>
void ExchangeText(CDataExchange* pDX, unsigned nIDC, T& value, Parse parse, Format format,
                  const char* prompt) {
    if (pDX->Failed()) {
        return;
    }
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, format(value));
        return;
    }
    // The member is assigned only after a successful parse, so a refused field leaves it as it
    // was.
    const std::optional<T> parsed = parse(pDX->m_pDlgWnd->GetDlgItemText(nIDC));
    if (!parsed) {
        pDX->Fail(prompt);
        return;
    }
    value = *parsed;
}

// Builds the range prompt; for example, Between("an integer", "1", "10") gives "Please enter an
// integer between 1 and 10."
std::string Between(const char* kind, const std::string& minText, const std::string& maxText) {
    return std::string("Please enter ") + kind + " between " + minText + " and " + maxText + ".";
}

// Fields hold UTF-8: a character is every byte that does not continue an earlier one.
std::size_t CharacterCount(const std::string& text) {
    // Counts only bytes whose top two bits are not 10, that is, lead bytes and ASCII, so a
    // two-byte character counts once.
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// Range checks run only when saving and only while the pass is still good, so a member whose text
// was refused is not checked again.
bool Checking(CDataExchange* pDX) {
    return pDX->m_bSaveAndValidate && !pDX->Failed();
}

} // namespace

void DDX_Text(CDataExchange* pDX, unsigned nIDC, int& value) {
    ExchangeText(
        pDX, nIDC, value, [](const std::string& text) { return ParseInteger(text); },
        [](int v) { return FormatInteger(v); }, kPromptInteger);
}

void DDX_Text(CDataExchange* pDX, unsigned nIDC, unsigned& value) {
    ExchangeText(
        pDX, nIDC, value, [](const std::string& text) { return ParseUnsigned(text); },
        [](unsigned v) { return FormatInteger(v); }, kPromptPositiveInteger);
}

void DDX_Text(CDataExchange* pDX, unsigned nIDC, double& value) {
    ExchangeText(
        pDX, nIDC, value, [](const std::string& text) { return ParseNumber(text); },
        [](double v) { return FormatNumber(v); }, kPromptNumber);
}

void DDX_Text(CDataExchange* pDX, unsigned nIDC, std::string& value) {
    ExchangeText(
        pDX, nIDC, value, [](const std::string& text) { return std::optional<std::string>(text); },
        [](const std::string& v) { return v; }, "");
}

void DDX_Radio(CDataExchange* pDX, unsigned nIDCFirst, unsigned nIDCLast, int& value) {
    if (pDX->Failed()) {
        return;
    }
    pDX->PrepareEditCtrl(nIDCFirst);
    CDialog& dlg = *pDX->m_pDlgWnd;
    if (pDX->m_bSaveAndValidate) {
        const unsigned nChecked = dlg.GetCheckedRadioButton(nIDCFirst, nIDCLast);
        // Maps the checked id back to its index in the group, and 0 (none checked) to -1; with
        // buttons 1001 to 1003 and 1002 checked, the value is 1.
        value = nChecked == 0 ? -1 : static_cast<int>(nChecked - nIDCFirst);
        return;
    }
    // An index outside the group, including -1, passes 0 to CheckRadioButton, which clears every
    // button of the group.
    const bool bInGroup = value >= 0 && static_cast<unsigned>(value) <= nIDCLast - nIDCFirst;
    dlg.CheckRadioButton(nIDCFirst, nIDCLast,
                         bInGroup ? nIDCFirst + static_cast<unsigned>(value) : 0);
}

void DDX_Control(CDataExchange* pDX, unsigned nIDC, CSg& grid) {
    if (pDX->Failed()) {
        return;
    }
    // The exchange runs on every UpdateData, so a member that is already attached is left as it
    // is.
    if (!grid.IsAttached()) {
        grid.Attach(pDX->m_pDlgWnd->GetDlgGrid(nIDC));
    }
}

void DDX_Control(CDataExchange* pDX, unsigned nIDC, CNTGraph& graph) {
    if (pDX->Failed()) {
        return;
    }
    if (!graph.IsAttached()) {
        graph.Attach(pDX->m_pDlgWnd->GetDlgGraph(nIDC));
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (Checking(pDX) && (value < minVal || value > maxVal)) {
        pDX->Fail(Between("an integer", FormatInteger(minVal), FormatInteger(maxVal)));
    }
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned minVal, unsigned maxVal) {
    if (Checking(pDX) && (value < minVal || value > maxVal)) {
        pDX->Fail(Between("an integer", FormatInteger(minVal), FormatInteger(maxVal)));
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    // Written as a negated in-range test so that a NaN value, which fails every comparison, is
    // refused too.
    if (Checking(pDX) && !(value >= minVal && value <= maxVal)) {
        pDX->Fail(Between("a number", FormatNumber(minVal), FormatNumber(maxVal)));
    }
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars) {
    if (pDX->Failed()) {
        return;
    }
    // When writing, the limit goes on the last prepared control, so this call must follow the
    // DDX_Text of the same field.
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->LimitDlgItemText(pDX->LastControl(), nChars);
        return;
    }
    // Compares characters, not bytes, so a UTF-8 text of exactly nChars characters passes even
    // when it has more bytes.
    if (CharacterCount(value) > static_cast<std::size_t>(nChars)) {
        pDX->Fail("Please enter no more than " + FormatInteger(nChars) + " characters.");
    }
}

void DDV_Condition(CDataExchange* pDX, bool bValid, const std::string& message) {
    if (Checking(pDX) && !bValid) {
        pDX->Fail(message);
    }
}
