#pragma once

#include "platform/MessageService.h"

#include <QStringList>

#include <memory>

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
    static CStartResult Run(const QStringList& args, CMessageService::Presenter presenter = {});
    // The registration switches end the program before anything else is set up.
    static bool IsRegistrationSwitch(const QStringList& args);
};
