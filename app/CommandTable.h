#pragma once

#include <string>
#include <vector>

// One command as the menus, the toolbar and the status bar present it.
struct CCommandInfo {
    unsigned nID = 0;
    std::string strMenuText; // "&" marks the mnemonic, "\t" starts the accelerator shown
    std::string strPrompt;   // status-bar prompt, then "\n" and the tool tip when there is one
    bool bCheckable = false; // shown with a check mark while it is on
};

// A separator in menu and toolbar lists.
inline constexpr unsigned kSeparator = 0;

struct CMenuInfo {
    std::string strTitle;
    std::vector<unsigned> items; // command ids, kSeparator between groups
};

struct CAccelerator {
    std::string strKey; // "Ctrl+N", "Shift+Del", "F6" ...
    unsigned nID = 0;
};

// The program's menus, toolbar, accelerators and prompts, as plain data for the frame to build.
class CCommandTable {
public:
    static const std::vector<CCommandInfo>& Commands();
    static const CCommandInfo* Find(unsigned nID);
    static const std::vector<CMenuInfo>& Menus();
    static const std::vector<unsigned>& ToolBar();
    static const std::vector<CAccelerator>& Accelerators();
    // The prompt's first line (shown in the status bar) and its tool tip (after "\n", if any).
    static std::string StatusPrompt(unsigned nID);
    static std::string ToolTip(unsigned nID);
};
