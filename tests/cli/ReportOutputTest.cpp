// trabex --report: the calculation report written by the desktop program without a window or a
// display, read back with pdfinfo and pdftotext; the title block remembered for the file; the exit
// status of every way it can fail; and trabex-solve --report pointing to it.

#include "HostileTargets.h"
#include "SolveProcess.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "qt/ProgramIdentity.h"
#include "qt/ReportTitleStore.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kExamples = TRABEX_EXAMPLES_DIR;
const std::string kWork = TRABEX_TEST_WORK_DIR;

// Where the report is written: with no display at all and no platform chosen, or on the
// offscreen platform. Neither may need a screen.
struct Headless {
    const char* what;
    std::vector<std::string> env;
};
const Headless kNoDisplay{"no display", {"-u", "QT_QPA_PLATFORM"}};
const Headless kOffscreen{"offscreen", {"QT_QPA_PLATFORM=offscreen"}};

// trabex with the arguments given, run from the folder `dir`, with neither an X nor a Wayland
// display.
SolveOutcome RunTrabex(const std::vector<std::string>& args, const std::string& tag,
                       const Headless& headless = kNoDisplay, const std::string& dir = kWork) {
    std::vector<std::string> command{"env", "-C", dir, "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), headless.env.begin(), headless.env.end());
    command.push_back(TRABEX_EXE);
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, kWork, tag);
}

std::string PdfInfoField(const std::string& pdf, const std::string& field) {
    const SolveOutcome info = RunProgram({"pdfinfo", pdf}, kWork, "pdfinfo");
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

std::string PdfText(const std::string& pdf) {
    const SolveOutcome text = RunProgram({"pdftotext", "-layout", pdf, "-"}, kWork, "text");
    EXPECT_EQ(text.status, 0) << text.err;
    return text.out;
}

std::string WriteProblem(const CFrameBuilder& frame, const std::string& name,
                         bool loadsComplete = true) {
    CTrabexDoc doc;
    frame.BuildInto(doc);
    EditFlags(doc).m_bLoadsComplete = loadsComplete;
    const std::string path = kWork + "/" + name;
    std::string error;
    EXPECT_TRUE(SaveProblemFile(doc, path, error)) << error;
    return path;
}

// Two beams joined rigidly and held by one pinned support alone: they can turn about it.
CFrameBuilder Mechanism() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Beam({100, 380}, {100, 340}, "P", "N");
    frame.Beam({100, 340}, {160, 340}, "N", "N");
    return frame;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string CopyOfPortal(const std::string& name) {
    const std::string path = kWork + "/" + name;
    WriteText(path, ReadAll(kExamples + "/portal-frame"));
    return path;
}

TEST(TrabexReport, WritesThePortalsReportWithoutADisplay) {
    for (const Headless& headless : {kNoDisplay, kOffscreen}) {
        const std::string pdf = kWork + "/portal-report.pdf";
        std::remove(pdf.c_str());
        const SolveOutcome o =
            RunTrabex({"--report", pdf, kExamples + "/portal-frame"}, "report-portal", headless);
        ASSERT_EQ(o.status, 0) << headless.what << ": " << o.err;
        EXPECT_EQ(o.out, "") << headless.what;
        EXPECT_EQ(PdfInfoField(pdf, "Title"), "portal-frame") << headless.what;
        EXPECT_EQ(PdfInfoField(pdf, "Creator"), "Trabex " TRABEX_VERSION) << headless.what;
        EXPECT_GE(std::stoi("0" + PdfInfoField(pdf, "Pages")), 1) << headless.what;
        // A4, or Letter where the system measures in US units.
        const std::string paper = PdfInfoField(pdf, "Page size");
        EXPECT_TRUE(paper.rfind("595 x 842 pts", 0) == 0 || paper.rfind("612 x 792 pts", 0) == 0)
            << headless.what << ": " << paper;
    }
}

// The title block typed for a problem file in the Report... dialog heads the report of that file,
// however the file is named on the command line; another file's report is not headed by it.
TEST(TrabexReport, HeadsTheReportWithTheTitleBlockRememberedForTheFile) {
    const std::string shed = CopyOfPortal("harbour-shed.trabex");
    const std::string other = CopyOfPortal("other-portal.trabex");
    // The names the desktop program files its settings under; the settings' folder is this
    // test's own (XDG_CONFIG_HOME), which the program started from here shares.
    CProgramIdentity::NameApplication();
    const CReportTitle title{"Harbour shed extension", "J-2207", "R. Okafor", "2019-06-30"};
    CReportTitleStore::Save(shed, title);
    const struct {
        const char* what;
        std::string problem;
        bool titled;
    } cases[] = {
        {"the absolute path", shed, true},
        {"a path relative to the working folder", "harbour-shed.trabex", true},
        {"another file", other, false},
    };
    for (const auto& c : cases) {
        const std::string pdf = kWork + "/titled.pdf";
        std::remove(pdf.c_str());
        const SolveOutcome o = RunTrabex({"--report", pdf, c.problem}, "report-titled");
        ASSERT_EQ(o.status, 0) << c.what << ": " << o.err;
        const std::string text = PdfText(pdf);
        for (const std::string* field :
             {&title.project, &title.job, &title.engineer, &title.date}) {
            EXPECT_EQ(text.find(*field) != std::string::npos, c.titled)
                << c.what << ": " << *field << " in\n"
                << text;
        }
    }
}

// Each failure gives its exit status and a message, writes nothing on standard output, and
// leaves an earlier PDF of that name, and the problem file, as they were.
TEST(TrabexReport, RefusesWhatItCannotWrite) {
    const std::string portal = CopyOfPortal("refused-portal");
    const std::string pdf = kWork + "/kept.pdf";
    const std::string damaged = kWork + "/report-damaged";
    WriteText(damaged, "not a problem file");
    const std::string incomplete =
        WriteProblem(CFrameBuilder::RigidFrame(1, 1), "report-incomplete", false);
    const std::string mechanism = WriteProblem(Mechanism(), "report-mechanism");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases{
        {"a missing problem file", {"--report", pdf, kWork + "/no-such-problem"}, 2},
        {"a damaged problem file", {"--report", pdf, damaged}, 2},
        {"an incomplete problem", {"--report", pdf, incomplete}, 1},
        {"a problem the analysis refuses", {"--report", pdf, mechanism}, 1},
        {"a PDF in a missing folder",
         {"--report", kWork + "/no-such-folder/report.pdf", portal},
         2},
        {"a PDF that is a folder", {"--report", kWork, portal}, 2},
        {"a PDF that is the problem file", {"--report", portal, portal}, 2},
        {"no problem file named", {"--report", pdf}, 2},
        {"nothing named", {"--report"}, 2},
    };
    const std::string portalBytes = ReadAll(portal);
    for (const Case& c : cases) {
        WriteText(pdf, "earlier report");
        const SolveOutcome o = RunTrabex(c.args, "report-refused");
        EXPECT_EQ(o.status, c.status) << c.what << ": " << o.err;
        EXPECT_NE(o.err, "") << c.what;
        EXPECT_EQ(o.out, "") << c.what;
        EXPECT_EQ(ReadAll(pdf), "earlier report") << c.what;
        EXPECT_EQ(ReadAll(portal), portalBytes) << c.what;
    }
}

// What may stand where the report goes: each refused with its reason, at once (a FIFO must not
// hold the program up), leaving the thing there, the earlier report and everything else as they
// were. A link is followed, as the problem file's save follows it, to a regular file only.
TEST(TrabexReport, RefusesWhateverIsNotARegularFileAtThePdfsName) {
    const std::string root = kWork + "/report-targets";
    std::filesystem::remove_all(root);
    const std::string outside = root + "/outside";
    std::filesystem::create_directories(outside);
    WriteText(outside + "/precious.pdf", "keep me");
    ASSERT_EQ(::mkfifo((outside + "/fifo").c_str(), 0600), 0);
    const std::string portal = CopyOfPortal("targets-portal");
    const char* const kNotRegular = "it is not a regular file";
    const struct {
        const char* what;
        std::function<bool(const std::string&)> make;
        std::string fault;
    } cases[] = {
        {"a FIFO", [](const std::string& p) { return MakeHostile(Hostile::Fifo, p, ""); },
         kNotRegular},
        {"a socket", [](const std::string& p) { return MakeHostile(Hostile::Socket, p, ""); },
         kNotRegular},
        {"a device node", [](const std::string& p) { return MakeHostile(Hostile::Device, p, ""); },
         kNotRegular},
        {"a folder", [](const std::string& p) { return MakeHostile(Hostile::Folder, p, ""); },
         "cannot replace the file (Is a directory)"},
        {"a link to a FIFO out of the folder",
         [&](const std::string& p) { return MakeHostile(Hostile::LinkOut, p, outside + "/fifo"); },
         "its symbolic link points to something that is not a regular file"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = root + "/" + std::to_string(++n);
        std::filesystem::create_directories(dir);
        WriteText(dir + "/earlier.pdf", "earlier report");
        const std::string pdf = dir + "/report.pdf";
        if (!c.make(pdf)) {
            std::cout << "skipped " << c.what << ": this user may not make one\n";
            continue;
        }
        const auto before = FolderState(root);
        const SolveOutcome o = RunTrabex({"--report", pdf, portal}, "report-target");
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find("The report cannot be written to \"" + pdf + "\": " + c.fault + ".\n"),
                  std::string::npos)
            << o.err;
        EXPECT_EQ(FolderState(root), before);
    }
}

// A link out of the folder to a regular file: the report replaces that file and the link stays,
// as the problem file's save keeps it.
TEST(TrabexReport, WritesThroughALinkToARegularFile) {
    const std::string root = kWork + "/report-link";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/elsewhere");
    WriteText(root + "/elsewhere/report.pdf", "earlier report");
    std::filesystem::create_symlink("elsewhere/report.pdf", root + "/report.pdf");
    const SolveOutcome o =
        RunTrabex({"--report", root + "/report.pdf", kExamples + "/portal-frame"}, "report-link");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(std::filesystem::is_symlink(root + "/report.pdf"));
    EXPECT_EQ(ReadAll(root + "/elsewhere/report.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(FolderState(root).size(), 3u); // the link, the folder and the report
}

// A file-size limit below the report's size fails the write, which says so; the earlier report
// stays and no temporary is left.
TEST(TrabexReport, AFileSizeLimitFailsTheReportAndKeepsTheEarlierOne) {
    const std::string root = kWork + "/report-limited";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string pdf = root + "/report.pdf";
    WriteText(pdf, "earlier report");
    std::vector<std::string> command{"env",
                                     "-u",
                                     "DISPLAY",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     TRABEX_EXE,
                                     "--report",
                                     pdf,
                                     kExamples + "/portal-frame"};
    const SolveOutcome o = RunProgram(WithFileSizeLimit(8, command), kWork, "report-limited");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("The report cannot be written to \"" + pdf +
                         "\": writing failed (File too large); the earlier file there is "
                         "unchanged.\n"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(FolderState(root),
              (std::map<std::string, std::string>{{"report.pdf", "earlier report"}}));
}

TEST(TrabexReport, AFullDiskFailsTheReportAndKeepsTheEarlierOne) {
    const std::string root = kWork + "/report-full";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/disk");
    const std::string disk = root + "/disk";
    const std::string err = root + "/trabex.err";
    // $2 trabex, $3 the problem, $4 where its errors go.
    const SolveOutcome o = RunOnAFullDisk(
        disk, "printf \"earlier report\" >\"$1/report.pdf\"",
        "env -u DISPLAY -u WAYLAND_DISPLAY \"$2\" --report \"$1/report.pdf\" \"$3\" 2>\"$4\"\n"
        "echo \"status $?\"; cat \"$1/report.pdf\"; echo; ls -A \"$1\"",
        {TRABEX_EXE, kExamples + "/portal-frame", err}, kWork, "report-full");
    if (o.status == 77) {
        GTEST_SKIP() << "no file system of a user's own can be mounted here: " << o.err;
    }
    EXPECT_EQ(o.out, "status 2\nearlier report\nfiller\nreport.pdf\n");
    EXPECT_NE(ReadAll(err).find("The report cannot be written to \"" + disk +
                                "/report.pdf\": writing failed (No space left on device); the "
                                "earlier file there is unchanged.\n"),
              std::string::npos)
        << ReadAll(err);
}

// trabex-solve loads no Qt, so it writes no report: it names the switch that does, and writes
// nothing.
TEST(TrabexReport, TrabexSolveNamesTheDesktopProgramsSwitch) {
    const std::string pdf = kWork + "/solve-report.pdf";
    std::remove(pdf.c_str());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--report", pdf, kExamples + "/portal-frame"},
          std::vector<std::string>{"--json", "--report", pdf, kExamples + "/portal-frame"}}) {
        std::vector<std::string> command{TRABEX_SOLVE};
        command.insert(command.end(), args.begin(), args.end());
        const SolveOutcome o = RunProgram(command, kWork, "solve-report");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("trabex --report OUT.pdf FILE"), std::string::npos) << o.err;
        EXPECT_FALSE(std::ifstream(pdf).good());
    }
}

// The numbers of the text, in any layout: every word that reads as a number in full.
std::vector<double> NumbersIn(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        double value = 0.0;
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec == std::errc() && result.ptr == word.data() + word.size()) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

// As the report prints a force or moment: kN and kNm to three decimals.
double Printed(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

void ExpectPrinted(const std::vector<double>& printed, double value, const std::string& what) {
    const double expected = Printed(value);
    const bool found = std::any_of(printed.begin(), printed.end(), [expected](double number) {
        return std::abs(number - expected) < 5e-4;
    });
    EXPECT_TRUE(found) << what << " = " << expected << " is not in the report";
}

// Every reaction and every end moment that trabex-solve --json gives, as the report prints them.
TEST(TrabexReport, PrintsEveryReactionAndEndMomentOfJson) {
    for (const char* name : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        const std::string problem = kExamples + "/" + name;
        const std::string pdf = kWork + "/" + name + "-report.pdf";
        ASSERT_EQ(RunTrabex({"--report", pdf, problem}, "report-content").status, 0);
        const std::vector<double> printed = NumbersIn(PdfText(pdf));
        const SolveOutcome json = RunProgram({TRABEX_SOLVE, "--json", problem}, kWork, "json");
        ASSERT_EQ(json.status, 0) << json.err;
        const nlohmann::json result = nlohmann::json::parse(json.out);
        for (const nlohmann::json& r : result.at("reactions")) {
            const std::string joint = std::string(name) + " joint " + r.at("joint").dump();
            for (const char* component : {"x", "y", "moment"}) {
                ExpectPrinted(printed, r.at(component).get<double>(), joint + " " + component);
            }
        }
        for (const nlohmann::json& b : result.at("beams")) {
            const std::string beam = std::string(name) + " beam " + b.at("beam").dump();
            ExpectPrinted(printed, b.at("end_forces").at(2).get<double>(), beam + " M1");
            ExpectPrinted(printed, b.at("end_forces").at(5).get<double>(), beam + " M2");
        }
    }
}

} // namespace
