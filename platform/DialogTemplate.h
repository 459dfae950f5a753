#pragma once

#include <span>
#include <string_view>

// What a dialog's resource says about it apart from its looks: the caption and the controls
// that the dialog's code talks to, in tab order, with their kind and whether they start
// disabled. The desktop forms draw the rest; the recording host needs nothing more.
enum class EDialogItem {
    Edit,
    Button,
    DefaultButton,
    Radio, // consecutive radio buttons form one group
    Check,
    Frame,  // a group box the code enables or names, but which takes no focus
    Static, // a text the code writes, which takes no focus
    Grid,
    Graph,
};

struct CDialogItem {
    unsigned nID = 0;
    EDialogItem kind = EDialogItem::Edit;
    bool bDisabled = false;
};

struct CDialogTemplate {
    unsigned nID = 0;
    std::string_view strCaption;
    std::span<const CDialogItem> items;
};
