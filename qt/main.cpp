#include "QtMainFrame.h"
#include "Startup.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    // The registration switches end the program at once: no window, not even a display.
    if (CStartup::IsRegistrationSwitch(args)) {
        return 0;
    }
    // Printing needs no screen: without a display, draw offscreen.
    const bool bHeadless = std::getenv("DISPLAY") == nullptr &&
                           std::getenv("WAYLAND_DISPLAY") == nullptr &&
                           std::getenv("QT_QPA_PLATFORM") == nullptr;
    if (bHeadless && (args.contains("--print-to-pdf") || args.contains("-p") ||
                      args.contains("/p") || args.contains("-P") || args.contains("/P"))) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trabex");
    CStartResult started = CStartup::Run(args);
    if (!started.bRunLoop) {
        return started.nExitCode;
    }
    return QApplication::exec();
}
