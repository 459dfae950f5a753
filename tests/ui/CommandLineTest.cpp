/*
 * Checks that CCommandLineInfo::Parse turns each argument list into the expected shell command,
 * document file name, PDF name and error state. One table drives a parameterised test, and each
 * row becomes a separately named test.
 */
#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cmd = CCommandLineInfo::ShellCommand;

// error is compared only against whether m_strError is non-empty, so the wording of the message is
// not pinned by these cases.
struct LineCase {
    const char* name;
    std::vector<std::string> args;
    Cmd command;
    std::string file;
    std::string pdf;
    bool error;
};

// Switches match only as the whole argument, in any letter case, after either '-' or '/'. A path
// that merely contains a switch word opens as a file. A print or PDF switch left without a
// document yields FileNew plus an error. A file given before --report is replaced by the one after
// the PDF name.
const LineCase kCases[] = {
    {"nothing", {}, Cmd::FileNew, "", "", false},
    {"file", {"examples/portal-frame"}, Cmd::FileOpen, "examples/portal-frame", "", false},
    {"absolute_path", {"/home/eng/frame"}, Cmd::FileOpen, "/home/eng/frame", "", false},
    {"path_with_regserver",
     {"/tmp/jobs/regserver"},
     Cmd::FileOpen,
     "/tmp/jobs/regserver",
     "",
     false},
    {"path_with_unregserver",
     {"/UnregServer/frame"},
     Cmd::FileOpen,
     "/UnregServer/frame",
     "",
     false},
    {"regserver_dash", {"-RegServer"}, Cmd::AppRegister, "", "", false},
    {"regserver_slash_lower", {"/regserver"}, Cmd::AppRegister, "", "", false},
    {"regserver_mixed", {"/rEgSeRvEr"}, Cmd::AppRegister, "", "", false},
    {"unregserver_dash", {"-UNREGSERVER"}, Cmd::AppUnregister, "", "", false},
    {"unregserver_slash", {"/UnregServer"}, Cmd::AppUnregister, "", "", false},
    {"regserver_after_file", {"frame", "-RegServer"}, Cmd::AppRegister, "", "", false},
    // The switch must end the line: more text after it matches neither switch.
    {"regserver_then_more", {"-RegServer", "frame"}, Cmd::FileOpen, "frame", "", false},
    {"regserver_glued", {"-RegServerX"}, Cmd::FileNew, "", "", false},
    {"print_slash", {"/p", "frame"}, Cmd::FilePrint, "frame", "", false},
    {"print_dash_upper", {"-P", "frame"}, Cmd::FilePrint, "frame", "", false},
    {"print_without_file", {"-p"}, Cmd::FileNew, "", "", true},
    {"pdf", {"--print-to-pdf", "out.pdf", "frame"}, Cmd::FilePrintToPdf, "frame", "out.pdf", false},
    {"pdf_missing_file", {"--print-to-pdf", "out.pdf"}, Cmd::FileNew, "", "", true},
    {"report", {"--report", "out.pdf", "frame"}, Cmd::FileReportToPdf, "frame", "out.pdf", false},
    {"report_after_a_file",
     {"other", "--report", "out.pdf", "frame"},
     Cmd::FileReportToPdf,
     "frame",
     "out.pdf",
     false},
    {"report_missing_file", {"--report", "out.pdf"}, Cmd::FileNew, "", "", true},
    {"report_alone", {"--report"}, Cmd::FileNew, "", "", true},
    {"unknown_dash_flag_ignored", {"-x", "frame"}, Cmd::FileOpen, "frame", "", false},
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, Parses) {
    const LineCase& c = GetParam();
    const CCommandLineInfo info = CCommandLineInfo::Parse(c.args);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPdfName, c.pdf);
    EXPECT_EQ(!info.m_strError.empty(), c.error);
}

// gtest needs generated names to be unique and made only of letters, digits and underscores, which
// is why the case names use underscores.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
