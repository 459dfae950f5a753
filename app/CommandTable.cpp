/*
 * Holds the program's commands, menus, toolbar buttons and accelerator keys as constant tables.
 * Each table is a function-local static, built on its first call and returned by reference for the
 * rest of the program's life. Menus and the toolbar list only command ids, with kSeparator marking
 * breaks; Find maps an id back to its command entry to get its text and prompt. StatusPrompt and
 * ToolTip split that prompt at its first newline.
 */
#include "CommandTable.h"

#include "res/resource.h"

#include <algorithm>

const std::vector<CCommandInfo>& CCommandTable::Commands() {
    // An empty menu text or prompt leaves that part blank. The trailing true marks the four result
    // views that are toggled on and off with a check mark; every other entry keeps the default
    // false.
    static const std::vector<CCommandInfo> commands = {
        {ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew"},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen"},
        {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...",
         "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_MRU_FILE1, "Recent File", "Open this document"},
        {ID_FILE_MRU_FILE2, "", "Open this document"},
        {ID_FILE_MRU_FILE3, "", "Open this document"},
        {ID_FILE_MRU_FILE4, "", "Open this document"},
        {ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit"},
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last action\nUndo"},
        {ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste"},
        {ID_PROPERTIES, "Define Beam Properties", ""},
        {ID_POINTS_DONE, "Joints Complete", "click to draw structure"},
        {ID_JointsMenu, "Verify Joint Cordinates", ""},
        {ID_DEFINE_LOAD, "Load Structure", "click to define loads"},
        {ID_LOADSCOMPLETE, "Loads Complete", ""},
        {ID_SUPPORT, "Define Supports and Joint Couples", ""},
        {ID_DRAWSUPPORT, "Draw supports", ""},
        {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle StatusBar"},
        {ID_MOMENTS, "Solve Problem", ""},
        {ID_NEWPROBLEM, "Problem Specification", ""},
        {ID_BMD, "Bending Moment Distribution", ""},
        {ID_SFD, "Shear Force Distribution", ""},
        {ID_DISP, "Displacement Diagram", ""},
        {ID_RESULTS, "Precise displacement, SF and BM results", ""},
        {ID_APP_ABOUT, "&About Trabex...",
         "Display program information, version number and copyright\nAbout"},
        {ID_MANUAL, "Instruction Manual", ""},
        {ID_Problem, "Problem Specification", ""},
        {ID_REACTIONS, "Support &Reactions",
         "Show the reactions at every support, in kN and kNm\nSupport Reactions", true},
        {ID_AXIAL, "&Axial Force Distribution",
         "Show the axial force in every member, tension and compression\nAxial Forces", true},
        {ID_DIAGRAM_VALUES, "&Values on Diagrams",
         "Write the values at the member ends and extremes on the diagrams\nValues", true},
        {ID_DEFLECTED, "&Deflected Shape",
         "Show the magnified elastic curve of the frame with its largest "
         "displacement\nDeflected Shape",
         true},
        {ID_RESULT_TABLES, "Result &Tables",
         "Show the joint, beam, property and load tables to copy or export as CSV\nResult Tables"},
        {ID_REPORT, "Re&port...",
         "Write the calculation report of the solved problem to a PDF file or a printer\nReport"},
        {ID_NEXT_PANE, "", "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "", "Switch back to the previous window pane\nPrevious Pane"},
        {ID_ZOOM_IN, "Zoom &In\tCtrl++", "Magnify the picture about the mouse\nZoom In"},
        {ID_ZOOM_OUT, "Zoom &Out\tCtrl+-", "Shrink the picture about the mouse\nZoom Out"},
        {ID_ZOOM_FIT, "Zoom to &Fit\tF", "Frame the whole structure in the window\nZoom to Fit"},
    };
    return commands;
}

const CCommandInfo* CCommandTable::Find(unsigned nID) {
    const auto& commands = Commands();
    // A linear search that compares nID with each entry's nID through the projection. With
    // duplicate ids the first entry wins, and an id missing from the table gives null. The pointer
    // stays valid because the table is static.
    const auto it = std::ranges::find(commands, nID, &CCommandInfo::nID);
    return it != commands.end() ? &*it : nullptr;
}

const std::vector<CMenuInfo>& CCommandTable::Menus() {
    // Of the recent-file ids only the first appears in File; the other three are in the command
    // table alone.
    static const std::vector<CMenuInfo> menus = {
        {"&File",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator, ID_FILE_PRINT,
          ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, ID_FILE_MRU_FILE1, kSeparator,
          ID_APP_EXIT}},
        {"&Edit",
         {ID_EDIT_UNDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator,
          ID_PROPERTIES, ID_POINTS_DONE, ID_JointsMenu, ID_DEFINE_LOAD, ID_LOADSCOMPLETE,
          ID_SUPPORT, ID_DRAWSUPPORT}},
        {"&View",
         {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, kSeparator, ID_MOMENTS, ID_NEWPROBLEM, ID_BMD,
          ID_SFD, ID_DISP, ID_RESULTS, kSeparator, kSeparator}},
        {"&Results",
         {ID_REACTIONS, ID_AXIAL, ID_DIAGRAM_VALUES, ID_DEFLECTED, ID_RESULT_TABLES, ID_REPORT}},
        {"&Zoom", {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT}},
        {"&Help", {ID_APP_ABOUT, ID_MANUAL, ID_Problem, kSeparator}},
    };
    return menus;
}

const std::vector<unsigned>& CCommandTable::ToolBar() {
    // Ten slots, two of them separators, so eight buttons.
    static const std::vector<unsigned> buttons = {
        ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, kSeparator,    ID_EDIT_CUT,
        ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator,   ID_FILE_PRINT, ID_APP_ABOUT,
    };
    return buttons;
}

const std::vector<CAccelerator>& CCommandTable::Accelerators() {
    // Several keys can name one command: Undo, Cut, Copy and Paste each have two, and Zoom In
    // answers to both Ctrl++ and Ctrl+=. The keys are plain text for the frame to interpret, and
    // "F" has no modifier.
    static const std::vector<CAccelerator> keys = {
        {"Ctrl+N", ID_FILE_NEW},    {"Ctrl+O", ID_FILE_OPEN},   {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},  {"Ctrl+Z", ID_EDIT_UNDO},   {"Alt+Backspace", ID_EDIT_UNDO},
        {"Ctrl+X", ID_EDIT_CUT},    {"Shift+Del", ID_EDIT_CUT}, {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Ins", ID_EDIT_COPY}, {"Ctrl+V", ID_EDIT_PASTE},  {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},       {"Shift+F6", ID_PREV_PANE}, {"Ctrl++", ID_ZOOM_IN},
        {"Ctrl+=", ID_ZOOM_IN},     {"Ctrl+-", ID_ZOOM_OUT},    {"F", ID_ZOOM_FIT},
    };
    return keys;
}

std::string CCommandTable::StatusPrompt(unsigned nID) {
    const CCommandInfo* info = Find(nID);
    if (info == nullptr) {
        return {};
    }
    // find returns npos when the prompt has no newline, and substr(0, npos) then yields the whole
    // prompt; "Save the active document\nSave" gives "Save the active document". An unknown id
    // gives an empty string.
    return info->strPrompt.substr(0, info->strPrompt.find('\n'));
}

std::string CCommandTable::ToolTip(unsigned nID) {
    const CCommandInfo* info = Find(nID);
    if (info == nullptr) {
        return {};
    }
    const auto newline = info->strPrompt.find('\n');
    // The tool tip is whatever follows the first newline, "Save" in the example above. It is empty
    // when the prompt has no newline, as with "Open this document".
    return newline == std::string::npos ? std::string{} : info->strPrompt.substr(newline + 1);
}
