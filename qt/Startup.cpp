#include "Startup.h"

#include "CommandLineReport.h"
#include "ProgramIdentity.h"
#include "QtMainFrame.h"
#include "SettingsStore.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"

#include <QApplication>

#include <iostream>
#include <optional>

void CStartup::SetApplicationIdentity() {
    CProgramIdentity::NameApplication();
    // The window's own icon carries the launcher's picture where the desktop does not pair them.
    QApplication::setWindowIcon(CProgramIdentity::WindowIcon());
}

CStartResult CStartup::Run(const CCommandLineInfo& info, CMessageService::Presenter presenter) {
    CStartResult result;
    if (!info.m_strError.empty()) {
        std::cerr << "trabex: " << info.m_strError << '\n';
        result.nExitCode = 2;
        return result;
    }
    if (info.IsRegistration()) {
        return result;
    }
    // Said once, before anything reads the settings; the run goes on without them.
    const std::optional<std::string> settingsNote = CSettingsStore::Check();
    // The report is written from the problem file alone: no frame, no view.
    if (info.m_nShellCommand == CCommandLineInfo::FileReportToPdf) {
        if (settingsNote) {
            std::cerr << "trabex: " << *settingsNote << '\n';
        }
        result.nExitCode =
            WriteReportFromCommandLine(info.m_strFileName, info.m_strPdfName, std::cerr);
        return result;
    }
    const bool bPrintOnly = info.IsPrintOnly();
    if (!presenter && bPrintOnly) {
        presenter = [](const std::string& text) { std::cerr << text << '\n'; };
    }
    result.frame = std::make_unique<CQtMainFrame>(std::move(presenter));
    if (settingsNote) {
        result.frame->Messages().Show(*settingsNote);
    }
    if (!result.frame->App().ProcessShellCommand(info)) {
        result.nExitCode = 1;
        result.frame.reset();
        return result;
    }
    if (bPrintOnly) {
        result.frame.reset();
        return result;
    }
    result.frame->UpdateCommandStates();
    result.frame->showMaximized();
    result.bRunLoop = true;
    return result;
}
