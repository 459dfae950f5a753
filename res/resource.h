/*
 * Gives every dialog, control, menu command and status-bar pane of the program a fixed unsigned
 * number, which message maps such as CBendingMom's match against incoming commands and which
 * update handlers read back from CCmdUI::m_nID. The values fall in separate ranges: dialogs and
 * the main frame in the low hundreds, controls from 1000, the program's own commands from 32771,
 * and the standard commands and panes from 57600 upward. Within one message map or one switch each
 * number must stay distinct, or two handlers would answer to one command.
 */
#pragma once

// Resource and command identifiers. The numbers are the ones the program has always used, so
// problem files, menus and tests agree on them.

inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDR_MAINFRAME = 128;

// The input dialogs of the definition view.
inline constexpr unsigned IDD_LOAD = 129;
inline constexpr unsigned IDD_SUPPORT = 130;
inline constexpr unsigned IDD_PROPERTIES = 131;
inline constexpr unsigned IDD_GRIDDLG = 132;
// The results dialog of the solution view.
inline constexpr unsigned IDD_BMDISP = 133;

// Their controls. IDOK and IDCANCEL are the standard ones (platform/Dialog.h). The radio
// buttons of one group have consecutive numbers.
inline constexpr unsigned IDC_EDITBEAMNUMB = 1000;
inline constexpr unsigned IDC_EDITLENGTH = 1001;
inline constexpr unsigned IDC_EDITPOINTLOAD = 1002;
inline constexpr unsigned IDC_EDITPOINT = 1003;
inline constexpr unsigned IDC_EDITUNIFORMLOAD = 1004;
inline constexpr unsigned IDC_UPOINT1 = 1005;
inline constexpr unsigned IDC_UPOINT2 = 1006;
inline constexpr unsigned IDC_EDITYIELD = 1007;
inline constexpr unsigned IDC_EDITAREA = 1008;
inline constexpr unsigned IDC_EDITMODULUS = 1009;
inline constexpr unsigned IDC_EDITSECMAREA = 1010;
// IDC_RADIO_SAME and IDC_RADIO_DIFFER are one group of consecutive numbers, so code that walks a
// radio group from its first to its last identifier covers both; a control numbered between them
// would fall inside that group.
inline constexpr unsigned IDC_RADIO_SAME = 1011;
inline constexpr unsigned IDC_RADIO_DIFFER = 1012;
inline constexpr unsigned IDC_YOUNGS = 1013;
inline constexpr unsigned IDC_PROPERTY = 1014;
inline constexpr unsigned IDC_UNLOAD = 1015;
inline constexpr unsigned IDUPLOAD = 1016;
inline constexpr unsigned IDC_GlobLOADS = 1017;
inline constexpr unsigned IDC_GPLoad = 1018;
inline constexpr unsigned IDC_GPloadMet = 1019;
inline constexpr unsigned IDC_GULoad = 1020;
inline constexpr unsigned IDC_GULoadP1 = 1021;
inline constexpr unsigned IDC_GULoadP2 = 1022;

// Each later block of controls starts on a multiple of ten, so a control added to a block must
// stay below the start of the next block.
inline constexpr unsigned IDC_EDITBNum = 1030;
inline constexpr unsigned IDC_EDITEnd1 = 1031;
inline constexpr unsigned IDC_EDITEnd2 = 1032;
inline constexpr unsigned IDC_JOINTNO = 1033;
inline constexpr unsigned IDC_JOINTLD = 1034;
inline constexpr unsigned IDC_VJLod = 1035;
inline constexpr unsigned IDC_HJLod = 1036;
inline constexpr unsigned IDC_ENDJOINTS = 1037;

inline constexpr unsigned IDC_PROPNUMB = 1040;
inline constexpr unsigned IDC_AREA = 1041;
inline constexpr unsigned IDC_YIELDSTRESS = 1042;
inline constexpr unsigned IDC_SECTIONMODULUS = 1043;
inline constexpr unsigned IDC_SECMOMAREA = 1044;
inline constexpr unsigned IDC_YOUNGSMOD = 1045;
inline constexpr unsigned IDC_QUERY = 1046;

inline constexpr unsigned IDC_GRIDctrl = 1050;
inline constexpr unsigned IDC_QueryJts = 1051;
inline constexpr unsigned IDC_UpdateJts = 1052;

// The results dialog's controls; its Query button is IDC_QUERY.
inline constexpr unsigned IDC_BMNTGRAPH = 1060;
inline constexpr unsigned IDC_SFNTGRAPH = 1061;
inline constexpr unsigned IDC_EDITXmm = 1062;
inline constexpr unsigned IDC_EDITYmm = 1063;
inline constexpr unsigned IDC_BMLENGTH = 1064;
inline constexpr unsigned IDC_SFDISTR = 1065;
inline constexpr unsigned IDC_SHEARSF = 1066;
inline constexpr unsigned IDC_BEAMNO = 1067;
inline constexpr unsigned IDC_BMOM = 1068;
inline constexpr unsigned IDC_LENGTH = 1069;
inline constexpr unsigned IDC_NO_JOINT = 1070;
inline constexpr unsigned IDC_ROTATION = 1071;
inline constexpr unsigned IDC_SF = 1072;
inline constexpr unsigned IDC_PR_RESULTS = 1073;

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
// The four recent-file entries are consecutive, so entry n is ID_FILE_MRU_FILE1 + n − 1.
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
// ID_BMD, ID_DISP, ID_RESULTS and ID_SFD are answered by the solution view CBendingMom: the first
// two with ID_SFD switch the distribution it draws, and ID_RESULTS opens its results dialog.
inline constexpr unsigned ID_BMD = 32779;
inline constexpr unsigned ID_DISP = 32780;
inline constexpr unsigned ID_RESULTS = 32781;
inline constexpr unsigned ID_MANUAL = 32782;
inline constexpr unsigned ID_SFD = 32783;
inline constexpr unsigned ID_PROPERTIES = 32784;
inline constexpr unsigned ID_Problem = 32785;
inline constexpr unsigned ID_JointsMenu = 32786;
// The Results menu.
inline constexpr unsigned ID_REACTIONS = 32787;
inline constexpr unsigned ID_AXIAL = 32788;
inline constexpr unsigned ID_DIAGRAM_VALUES = 32789;
inline constexpr unsigned ID_DEFLECTED = 32790;
inline constexpr unsigned ID_RESULT_TABLES = 32791;
inline constexpr unsigned ID_REPORT = 32792;
// The Zoom menu.
inline constexpr unsigned ID_ZOOM_IN = 32800;
inline constexpr unsigned ID_ZOOM_OUT = 32801;
inline constexpr unsigned ID_ZOOM_FIT = 32802;
