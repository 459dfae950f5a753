#pragma once

#include <string>
#include <vector>

// What the command line asks the program to do at start-up.
class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintToPdf,
        FileReportToPdf,
        AppRegister,
        AppUnregister
    };

    // The arguments after the program name. "-RegServer" or "/UnregServer" (any case) as the
    // last whole argument ends the program; "/p FILE" or "-p FILE" prints FILE;
    // "--print-to-pdf OUT FILE" prints FILE into the PDF file OUT; "--report OUT FILE" writes
    // FILE's calculation report into the PDF file OUT; otherwise the first file name is opened.
    // A path that merely contains "/regserver" is a file name like any other.
    static CCommandLineInfo Parse(const std::vector<std::string>& args);

    // Printing to the printer or to a PDF, without a window.
    bool IsPrintOnly() const {
        return m_nShellCommand == FilePrint || m_nShellCommand == FilePrintToPdf;
    }
    bool IsRegistration() const {
        return m_nShellCommand == AppRegister || m_nShellCommand == AppUnregister;
    }

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPdfName;
    std::string m_strError; // not empty: the command line cannot be followed
};
