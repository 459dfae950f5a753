#pragma once

#include <string>

class CDialog;
class CNTGraph;
class CSg;

// One pass of a dialog's DoDataExchange: the fields in the dialog's order, either into the
// members (save and validate) or out of them. The first field refused shows its message, gets
// the focus with its text selected, and ends the pass: every later DDX_/DDV_ call does nothing,
// so the later members keep their values.
class CDataExchange {
public:
    CDataExchange(CDialog& dlg, bool bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(&dlg) {}

    const bool m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

    bool Failed() const { return m_bFailed; }
    // The field that a failure from now on points at.
    void PrepareEditCtrl(unsigned nID) { m_nIDLastControl = nID; }
    unsigned LastControl() const { return m_nIDLastControl; }
    // Refuses the last prepared field: shows the message (none when empty), puts the focus on
    // the field with its text selected, and stops the pass.
    void Fail(const std::string& message);

private:
    unsigned m_nIDLastControl = 0;
    bool m_bFailed = false;
};

// The standard prompts of the exchange.
inline constexpr const char* kPromptInteger = "Please enter an integer.";
inline constexpr const char* kPromptPositiveInteger = "Please enter a positive integer.";
inline constexpr const char* kPromptNumber = "Please enter a number.";

// Field text <-> member. A text that is not a number of the member's kind is refused with the
// standard prompt and leaves the member as it was. Doubles are written as "%.15g".
void DDX_Text(CDataExchange* pDX, unsigned nIDC, int& value);
void DDX_Text(CDataExchange* pDX, unsigned nIDC, unsigned& value);
void DDX_Text(CDataExchange* pDX, unsigned nIDC, double& value);
void DDX_Text(CDataExchange* pDX, unsigned nIDC, std::string& value);
// The radio buttons nIDCFirst to nIDCLast <-> the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, unsigned nIDCFirst, unsigned nIDCLast, int& value);
// Binds the grid member to the dialog's grid control.
void DDX_Control(CDataExchange* pDX, unsigned nIDC, CSg& grid);
// Binds the graph member to the dialog's graph control.
void DDX_Control(CDataExchange* pDX, unsigned nIDC, CNTGraph& graph);

// Checks of the value just exchanged, run only when saving: the standard range prompts
// ("Please enter an integer between 1 and 10000.", "Please enter a number between 0 and 100.").
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned minVal, unsigned maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
// Refuses a text longer than nChars; when writing, limits what the user can type.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
// A dialog's own check with its own message.
void DDV_Condition(CDataExchange* pDX, bool bValid, const std::string& message);
