#pragma once

// Resource and command identifiers. The numbers are the ones the program has always used, so
// problem files, menus and tests agree on them.

inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDR_MAINFRAME = 128;

// Standard file, edit, view and application commands.
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_FILE_MRU_FILE2 = 57617;
inline constexpr unsigned ID_FILE_MRU_FILE3 = 57618;
inline constexpr unsigned ID_FILE_MRU_FILE4 = 57619;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Status bar panes.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_INDICATOR_CAP = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;
inline constexpr unsigned ID_INDICATOR_SCRL = 59139;

// The child identifier of the view that fills the frame.
inline constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;

// The program's own commands.
inline constexpr unsigned ID_POINTS_DONE = 32771;
inline constexpr unsigned ID_DEFINE_LOAD = 32772;
inline constexpr unsigned ID_LOADSCOMPLETE = 32773;
inline constexpr unsigned ID_MOMENTS = 32774;
inline constexpr unsigned ID_NEWPROBLEM = 32775;
inline constexpr unsigned ID_SUPPORT = 32776;
inline constexpr unsigned ID_DRAWSUPPORT = 32778;
inline constexpr unsigned ID_BMD = 32779;
inline constexpr unsigned ID_DISP = 32780;
inline constexpr unsigned ID_RESULTS = 32781;
inline constexpr unsigned ID_MANUAL = 32782;
inline constexpr unsigned ID_SFD = 32783;
inline constexpr unsigned ID_PROPERTIES = 32784;
inline constexpr unsigned ID_Problem = 32785;
inline constexpr unsigned ID_JointsMenu = 32786;
