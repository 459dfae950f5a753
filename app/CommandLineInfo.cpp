/*
 * Turns the program's arguments into one start-up command, plus a problem file name, a PDF name
 * and an error text. Parse scans the arguments from left to right, using small helpers that
 * recognise switches, so an argument's position and prefix decide how it is read.
 */
#include "CommandLineInfo.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    // Each char goes through unsigned char so that tolower never receives a negative value.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsSwitch(const std::string& arg, const std::string& name) {
    const std::string lower = Lower(arg);
    // Either prefix is accepted and case is ignored, so "/P", "-p" and "-P" all match "p".
    return lower == "-" + name || lower == "/" + name;
}

// The switches the program knows; anything else beginning with "/" is a path.
bool IsKnownSlashSwitch(const std::string& arg) {
    return IsSwitch(arg, "p") || IsSwitch(arg, "pt") || IsSwitch(arg, "dde") ||
           IsSwitch(arg, "automation") || IsSwitch(arg, "embedding");
}

// The switches followed by the PDF to write and the problem file.
struct PdfSwitch {
    const char* name;
    CCommandLineInfo::ShellCommand command;
};
constexpr PdfSwitch kPdfSwitches[] = {
    {"--print-to-pdf", CCommandLineInfo::FilePrintToPdf},
    {"--report", CCommandLineInfo::FileReportToPdf},
};

const PdfSwitch* FindPdfSwitch(const std::string& arg) {
    for (const PdfSwitch& candidate : kPdfSwitches) {
        if (arg == candidate.name) {
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const std::vector<std::string>& args) {
    CCommandLineInfo info;
    if (!args.empty()) {
        // Only the last argument is tested, and only as a whole, so a registration switch anywhere
        // else is not taken as one.
        if (IsSwitch(args.back(), "unregserver")) {
            info.m_nShellCommand = AppUnregister;
            return info;
        }
        if (IsSwitch(args.back(), "regserver")) {
            info.m_nShellCommand = AppRegister;
            return info;
        }
    }
    bool bPrint = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const PdfSwitch* pdfSwitch = FindPdfSwitch(arg)) {
            // A PDF switch needs two more arguments: for {"--report", "out.pdf"}, i is 0 and 0 + 2
            // >= 2, so the error is set. The names are compared exactly, with case kept, and a
            // match ends the scan, so a "-p" before it is dropped.
            if (i + 2 >= args.size()) {
                info.m_strError = std::string(pdfSwitch->name) +
                                  " needs the PDF file to write and the problem file";
                return info;
            }
            info.m_nShellCommand = pdfSwitch->command;
            info.m_strPdfName = args[i + 1];
            info.m_strFileName = args[i + 2];
            return info;
        }
        if (IsSwitch(arg, "p")) {
            bPrint = true;
        } else if (IsKnownSlashSwitch(arg) || (arg.size() > 1 && arg.front() == '-')) {
            continue;
        } else if (info.m_strFileName.empty()) {
            info.m_strFileName = arg;
        }
    }
    // With neither "-p" nor a file name, the command stays FileNew.
    if (bPrint) {
        if (info.m_strFileName.empty()) {
            info.m_strError = "-p needs the problem file to print";
            return info;
        }
        info.m_nShellCommand = FilePrint;
    } else if (!info.m_strFileName.empty()) {
        info.m_nShellCommand = FileOpen;
    }
    return info;
}
