#include "HelpAndVersion.h"
#include "QtMainFrame.h"
#include "Startup.h"
#include "app/CommandLineInfo.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A file-size limit then fails the write that passes it, which says so, rather than killing
    // the program with the document unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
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
    // Printing, and a command line that cannot be followed, need no screen: without a display,
    // draw offscreen. The report never uses one, so that it comes out alike from a desktop's
    // terminal and from a job where a display is named but cannot be reached. A platform the
    // user chose is kept.
    const bool bNoDisplay =
        std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    const bool bNoWindow = info.IsPrintOnly() || !info.m_strError.empty();
    const bool bOffscreen =
        (bNoDisplay && bNoWindow) || info.m_nShellCommand == CCommandLineInfo::FileReportToPdf;
    if (bOffscreen && std::getenv("QT_QPA_PLATFORM") == nullptr) {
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
