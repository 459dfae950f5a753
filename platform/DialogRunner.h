#pragma once

class CDialog;

// Whatever can show a dialog modally: a view's window on the desktop, a script in tests.
class CDialogRunner {
public:
    virtual ~CDialogRunner() = default;
    // Shows the dialog until it ends and returns what it ended with (IDOK, IDCANCEL).
    virtual int RunModalDialog(CDialog& dialog) = 0;
};
