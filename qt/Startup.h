#pragma once

#include "platform/MessageService.h"

#include <memory>

class CCommandLineInfo;
class CQtMainFrame;

// What start-up leaves behind: either a window to run the event loop for, or an exit code.
struct CStartResult {
    int nExitCode = 0;
    bool bRunLoop = false;
    std::unique_ptr<CQtMainFrame> frame;
};

// Start-up after the application object exists: the command line's switches, the frame, the
// file to open or print. presenter replaces the message boxes (tests); a print run without
// a window reports on standard error.
class CStartup {
public:
    static CStartResult Run(const CCommandLineInfo& info,
                            CMessageService::Presenter presenter = {});
    // The names the settings store files the program's settings under, and the version, the
    // launcher's name and the icon the desktop shows; set once, before any settings are read.
    static void SetApplicationIdentity();
};
