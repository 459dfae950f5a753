#include "Startup.h"

#include "QtMainFrame.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"

#include <QCoreApplication>

#include <iostream>

void CStartup::SetApplicationIdentity() {
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("Trabex");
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
    const bool bPrintOnly = info.IsPrintOnly();
    if (!presenter && bPrintOnly) {
        presenter = [](const std::string& text) { std::cerr << text << '\n'; };
    }
    result.frame = std::make_unique<CQtMainFrame>(std::move(presenter));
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
