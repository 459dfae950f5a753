#include "Startup.h"

#include "QtMainFrame.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"

#include <iostream>

namespace {

std::vector<std::string> ToStd(const QStringList& args) {
    std::vector<std::string> out;
    for (const QString& arg : args) {
        out.push_back(arg.toStdString());
    }
    return out;
}

} // namespace

bool CStartup::IsRegistrationSwitch(const QStringList& args) {
    const auto command = CCommandLineInfo::Parse(ToStd(args)).m_nShellCommand;
    return command == CCommandLineInfo::AppRegister || command == CCommandLineInfo::AppUnregister;
}

CStartResult CStartup::Run(const QStringList& args, CMessageService::Presenter presenter) {
    CStartResult result;
    const CCommandLineInfo info = CCommandLineInfo::Parse(ToStd(args));
    if (!info.m_strError.empty()) {
        std::cerr << "trabex: " << info.m_strError << '\n';
        result.nExitCode = 2;
        return result;
    }
    if (info.m_nShellCommand == CCommandLineInfo::AppRegister ||
        info.m_nShellCommand == CCommandLineInfo::AppUnregister) {
        return result;
    }
    const bool bPrintOnly = info.m_nShellCommand == CCommandLineInfo::FilePrint ||
                            info.m_nShellCommand == CCommandLineInfo::FilePrintToPdf;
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
