#include "HelpAndVersion.h"
#include "QtMainFrame.h"
#include "Startup.h"
#include "app/CommandLineInfo.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The arguments stay the bytes the system gave, so that every file name opens as it is.
    const CCommandLineInfo info =
        CCommandLineInfo::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // The registration switches end the program at once: no window, not even a display.
    if (info.IsRegistration()) {
        return 0;
    }
    if (const auto answered = CHelpAndVersion::Answer(argc, argv)) {
        return *answered;
    }
    // Printing needs no screen: without a display, draw offscreen.
    const bool bHeadless = std::getenv("DISPLAY") == nullptr &&
                           std::getenv("WAYLAND_DISPLAY") == nullptr &&
                           std::getenv("QT_QPA_PLATFORM") == nullptr;
    if (bHeadless && info.IsPrintOnly()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    CStartup::SetApplicationIdentity();
    CStartResult started = CStartup::Run(info);
    if (!started.bRunLoop) {
        return started.nExitCode;
    }
    return QApplication::exec();
}
