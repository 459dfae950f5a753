// trabex-solve --report: the PDF written without a display, read back with pdfinfo and
// pdftotext, and the exit status of every way it can fail.

#include "SolveProcess.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kExamples = TRABEX_EXAMPLES_DIR;
const std::string kWork = TRABEX_TEST_WORK_DIR;

// trabex-solve where there is no display at all: the report must not need one.
SolveOutcome RunWithoutDisplay(const std::vector<std::string>& args, const std::string& tag) {
    std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", TRABEX_SOLVE};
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

std::string WriteIncompleteProblem() {
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(1, 1).BuildInto(doc);
    EditFlags(doc).m_bLoadsComplete = false;
    const std::string path = kWork + "/report-incomplete";
    std::string error;
    EXPECT_TRUE(SaveProblemFile(doc, path, error)) << error;
    return path;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(TrabexSolveReport, WritesThePortalsReportWithoutADisplay) {
    const std::string pdf = kWork + "/portal-report.pdf";
    std::remove(pdf.c_str());
    const SolveOutcome o =
        RunWithoutDisplay({"--report", pdf, kExamples + "/portal-frame"}, "report-portal");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(PdfInfoField(pdf, "Title"), "portal-frame");
    EXPECT_GE(std::stoi("0" + PdfInfoField(pdf, "Pages")), 1);
    // A4, or Letter where the system measures in US units.
    const std::string paper = PdfInfoField(pdf, "Page size");
    EXPECT_TRUE(paper.rfind("595 x 842 pts", 0) == 0 || paper.rfind("612 x 792 pts", 0) == 0)
        << paper;
}

// Each failure gives its exit status and a message, and leaves an earlier PDF of that name as
// it was.
TEST(TrabexSolveReport, RefusesWhatItCannotWrite) {
    const std::string portal = kExamples + "/portal-frame";
    const std::string pdf = kWork + "/kept.pdf";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases{
        {"a missing problem file", {"--report", pdf, kWork + "/no-such-problem"}, 2},
        {"an incomplete problem", {"--report", pdf, WriteIncompleteProblem()}, 1},
        {"a PDF in a missing folder",
         {"--report", kWork + "/no-such-folder/report.pdf", portal},
         2},
        {"a PDF that is a folder", {"--report", kWork, portal}, 2},
        {"no PDF named", {"--report"}, 2},
        {"--report with --json", {"--json", "--report", pdf, portal}, 2},
        {"--report with --csv", {"--report", pdf, "--csv", kWork + "/csv", portal}, 2},
        {"--report with --timings", {"--timings", "--report", pdf, portal}, 2},
    };
    for (const Case& c : cases) {
        WriteText(pdf, "earlier report");
        const SolveOutcome o = RunWithoutDisplay(c.args, "report-refused");
        EXPECT_EQ(o.status, c.status) << c.what << ": " << o.err;
        EXPECT_NE(o.err, "") << c.what;
        EXPECT_EQ(o.out, "") << c.what;
        EXPECT_EQ(ReadAll(pdf), "earlier report") << c.what;
    }
}

// A trabex-solve without its module beside it (and none installed relative to it) says so.
TEST(TrabexSolveReport, TellsWhenTheModuleIsMissing) {
    const std::string lonely = kWork + "/lonely/bin/trabex-solve";
    ASSERT_EQ(RunProgram({"mkdir", "-p", kWork + "/lonely/bin"}, kWork, "mkdir").status, 0);
    ASSERT_EQ(RunProgram({"cp", TRABEX_SOLVE, lonely}, kWork, "copy").status, 0);
    const SolveOutcome o = RunProgram(
        {lonely, "--report", kWork + "/lonely.pdf", kExamples + "/portal-frame"}, kWork, "lonely");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("trabex-report.so"), std::string::npos) << o.err;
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

// Every reaction and every end moment that --json gives, as the report prints them.
TEST(TrabexSolveReport, PrintsEveryReactionAndEndMomentOfJson) {
    for (const char* name : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        const std::string problem = kExamples + "/" + name;
        const std::string pdf = kWork + "/" + name + "-report.pdf";
        ASSERT_EQ(RunWithoutDisplay({"--report", pdf, problem}, "report-content").status, 0);
        const SolveOutcome text = RunProgram({"pdftotext", "-layout", pdf, "-"}, kWork, "text");
        ASSERT_EQ(text.status, 0) << text.err;
        const std::vector<double> printed = NumbersIn(text.out);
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
