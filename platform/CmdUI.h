#pragma once

// An enable request for one command: the target that answers it says whether the command can be
// chosen now (and, for toggles, whether it is checked).
class CCmdUI {
public:
    explicit CCmdUI(unsigned nID) : m_nID(nID) {}

    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }

    unsigned m_nID;
    bool m_bEnabled = false;
    int m_nCheck = 0;
};
