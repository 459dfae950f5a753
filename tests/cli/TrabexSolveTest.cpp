#include "SolveProcess.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kExamples = TRABEX_EXAMPLES_DIR;
const std::string kWork = TRABEX_TEST_WORK_DIR;

using Outcome = SolveOutcome;

// Runs trabex-solve with the arguments and collects its exit status and output.
Outcome RunSolve(const std::vector<std::string>& args, const std::string& tag) {
    std::vector<std::string> command{TRABEX_SOLVE};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, kWork, tag);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t JointCount(const std::string& path) {
    CTrabexDoc doc;
    std::string error;
    EXPECT_TRUE(LoadProblemFile(doc, path, error)) << error;
    return doc.GetStructure().GetJoints().size();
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

CFrameBuilder Cantilever() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 20, 10, 0);
    return frame;
}

// Two 6 m spans on pinned supports, 10 kN/m on the first and 20 kN at the middle of the
// second. By the three-moment equation the support moment is -(wL²/16 + 3PL/32) = -33.75;
// then by statics the left reaction is 30 - 5.625 = 24.375 and the moment at 3 m
// 24.375·3 - 45 = 28.125; the second span's shear is -(10 + 5.625) left of its load.
TEST(TrabexSolve, PrintsTheSummaryOfTheContinuousBeam) {
    const Outcome o = RunSolve({kExamples + "/continuous-beam"}, "continuous");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 8u) << o.out;
    EXPECT_EQ(lines[0], "Structural Result Summary:");
    EXPECT_EQ(lines[1], "Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {28.125}knm, "
                        "End2= {-33.750}knm");
    EXPECT_EQ(lines[2], "Beam{1}: Shear. Force at End1= {-24.375}kn, Midspan= {5.625}kn, "
                        "End2= {35.625}kn");
    EXPECT_EQ(lines[4], "Beam{2}: Shear. Force at End1= {-15.625}kn, Midspan= {-15.625}kn, "
                        "End2= {4.375}kn");
    EXPECT_EQ(lines[6].rfind("Joint number {2}, disp. X= {0.000} mm, disp. Y= {0.000} mm, ", 0),
              0u);
}

// The 5 m cantilever with 20 kN to the right and 10 kN down at its tip: HL/EA = 0.5 mm,
// -PL³/3EI = -208.333 mm, -PL²/2EI = -62.5 thousandths of a radian.
TEST(TrabexSolve, PrintsJointDisplacementsInMillimetres) {
    const Outcome o = RunSolve({WriteProblem(Cantilever(), "cantilever")}, "cantilever");
    EXPECT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 5u) << o.out;
    EXPECT_EQ(lines[3],
              "Joint number {1}, disp. X= {0.000} mm, disp. Y= {0.000} mm, rotation= {0.000} rads");
    EXPECT_EQ(lines[4], "Joint number {2}, disp. X= {0.500} mm, disp. Y= {-208.333} mm, "
                        "rotation= {-62.500} rads");
}

TEST(TrabexSolve, SolvesEveryExample) {
    for (const auto& [name, lines] :
         {std::pair{"portal-frame", 11u}, std::pair{"continuous-beam", 8u},
          std::pair{"pitched-portal", 14u}}) {
        const Outcome o = RunSolve({kExamples + "/" + name}, name);
        EXPECT_EQ(o.status, 0) << name << ": " << o.err;
        EXPECT_EQ(Lines(o.out).size(), lines) << name;
        const Outcome json =
            RunSolve({"--json", kExamples + "/" + name}, std::string(name) + "-json");
        EXPECT_EQ(json.status, 0) << name;
        const nlohmann::json result = nlohmann::json::parse(json.out);
        EXPECT_EQ(result.at("joints").size(), JointCount(kExamples + "/" + name)) << name;
        EXPECT_EQ(result.at("beams").size(), (lines - 1 - result.at("joints").size()) / 2);
        EXPECT_FALSE(result.at("reactions").empty()) << name;
        EXPECT_TRUE(result.at("beams").at(0).at("end_forces").is_array());
        EXPECT_TRUE(result.at("equilibrium_residual").is_number()) << name;
        EXPECT_EQ(result.at("linear_theory_holds"), true) << name;
    }
}

// A 5 m cantilever whose tip drops P L³ / (3 E I) = 10 x 125 / (3 x 20) = 20.83 m
// under 10 kN, with E I = 20 kNm²: solved, with a warning line after the summary and the field
// in --json.
TEST(TrabexSolve, AJointMovingFurtherThanTheFrameIsWarnedOf) {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 10);
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 0, 10, 0);
    const std::string file = WriteProblem(frame, "slender");
    const Outcome summary = RunSolve({file}, "slender");
    EXPECT_EQ(summary.status, 0) << summary.err;
    const std::vector<std::string> lines = Lines(summary.out);
    ASSERT_EQ(lines.size(), 6u) << summary.out;
    EXPECT_EQ(lines[4].rfind("Joint number {2}", 0), 0u);
    EXPECT_EQ(lines[5], "Warning: a joint moves 20.83 m, more than the 5 m the frame measures "
                        "across: linear theory no longer holds.");
    const Outcome json = RunSolve({"--json", file}, "slender-json");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out).at("linear_theory_holds"), false);
}

// The examples open in the desktop program as finished problems: "Solve Problem" enabled,
// the supports drawn, the joints verified, and every beam already in drawing order.
TEST(Examples, AreCompleteProblems) {
    for (const char* name : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        CTrabexDoc doc;
        std::string error;
        ASSERT_TRUE(LoadProblemFile(doc, kExamples + "/" + name, error)) << error;
        EXPECT_TRUE(doc.Flags().m_bPointsComplete && doc.Flags().m_bJointsVerified &&
                    doc.Flags().m_bPropertiesDefined && doc.Flags().m_bLoadsDefined &&
                    doc.Flags().m_bSupportsDefined && doc.Flags().m_bLoadsComplete)
            << name;
        EXPECT_FALSE(doc.Flags().m_bJointsPending || doc.Flags().m_bSupportsNotDrawn) << name;
        EXPECT_FALSE(doc.GetStructure().GetJoints().empty()) << name;
        EXPECT_EQ(doc.GetStructure().GetPoints().size(), 2 * doc.GetStructure().GetBeams().size());
        for (const CBeam& beam : doc.GetStructure().GetBeams()) {
            CBeam ordered = beam;
            ordered.OrderEnds();
            EXPECT_EQ(ordered.GetEnd1(), beam.GetEnd1()) << name << " beam " << beam.GetBeam();
        }
    }
}

// The cantilever's end forces (axial 20 kN, shear 10 kN, -50 kNm at the fixed end),
// displacement vector (HL/EA, -PL³/3EI, -PL²/2EI) and the wall's reaction.
TEST(TrabexSolve, JsonGivesTheNumbersOfTheCantilever) {
    const Outcome o = RunSolve({WriteProblem(Cantilever(), "cantilever-json"), "--json"}, "json");
    EXPECT_EQ(o.status, 0) << o.err;
    const nlohmann::json result = nlohmann::json::parse(o.out);
    const nlohmann::json& wall = result.at("joints").at(0);
    EXPECT_EQ(wall.at("joint"), 1);
    // Metres from the drawing's origin, which this problem leaves at pixel (0, 0): the wall,
    // 300 pixels below it, stands at y = -30 m.
    EXPECT_EQ(wall.at("x").get<double>(), 10.0);
    EXPECT_EQ(wall.at("y").get<double>(), -30.0);
    EXPECT_EQ(wall.at("support"), "F");
    EXPECT_EQ(wall.at("dx"), 0.0);
    const std::vector<double> dof = result.at("dof");
    const std::vector<double> expectedDof = {0.0005, -10 * 125 / 6000.0, -10 * 25 / 4000.0};
    ASSERT_EQ(dof.size(), 3u) << o.out;
    const nlohmann::json& beam = result.at("beams").at(0);
    const std::vector<double> forces = beam.at("end_forces");
    const std::vector<double> expectedForces = {-20, 10, -50, 20, -10, 0};
    ASSERT_EQ(forces.size(), 6u) << o.out;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(forces[i], expectedForces[i], 1e-9) << i;
        if (i < 3) {
            EXPECT_NEAR(dof[i], expectedDof[i], 1e-12) << i;
        }
    }
    EXPECT_NEAR(beam.at("moment_min").get<double>(), -50, 1e-9);
    EXPECT_NEAR(beam.at("moment_max").get<double>(), 0, 1e-9);
    EXPECT_NEAR(beam.at("shear_min").get<double>(), -10, 1e-9);
    // The 20 kN pull runs unchanged through the beam as tension.
    for (const char* key : {"axial_end1", "axial_end2", "axial_min", "axial_max"}) {
        EXPECT_NEAR(beam.at(key).get<double>(), 20, 1e-9) << key;
    }
    // The wall holds the tip's 20 kN to the right and 10 kN down, and their clockwise 50 kNm.
    ASSERT_EQ(result.at("reactions").size(), 1u);
    const nlohmann::json& reaction = result.at("reactions").at(0);
    EXPECT_EQ(reaction.at("joint"), 1);
    EXPECT_NEAR(reaction.at("x").get<double>(), -20, 1e-9);
    EXPECT_NEAR(reaction.at("y").get<double>(), 10, 1e-9);
    EXPECT_NEAR(reaction.at("moment").get<double>(), 50, 1e-9);
    EXPECT_LT(result.at("equilibrium_residual").get<double>(), 1e-9);
}

// The example portal frame: 10 kN/m over the 12 m beam and 5 kN to the right at the left
// knee. The feet carry 120 kN between them and push back the 5 kN, and the whole frame
// balances to round-off.
TEST(TrabexSolve, JsonReactionsOfThePortalFrameBalanceItsLoads) {
    const Outcome o = RunSolve({"--json", kExamples + "/portal-frame"}, "portal-json");
    EXPECT_EQ(o.status, 0) << o.err;
    const nlohmann::json result = nlohmann::json::parse(o.out);
    const nlohmann::json& reactions = result.at("reactions");
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_EQ(reactions[0].at("joint"), 1);
    EXPECT_EQ(reactions[1].at("joint"), 4);
    const double y = reactions[0].at("y").get<double>() + reactions[1].at("y").get<double>();
    const double x = reactions[0].at("x").get<double>() + reactions[1].at("x").get<double>();
    EXPECT_NEAR(y, 120, 1e-9);
    EXPECT_NEAR(x, -5, 1e-9);
    // Gravity spreads the feet: the left one is pushed back to the right, the right one to
    // the left.
    EXPECT_GT(reactions[0].at("x").get<double>(), 0);
    EXPECT_LT(reactions[1].at("x").get<double>(), 0);
    EXPECT_LT(result.at("equilibrium_residual").get<double>(), 1e-9);
    // Each column carries its foot's vertical reaction in compression, and the beam is
    // squeezed by what the right foot pushes back.
    const nlohmann::json& beams = result.at("beams");
    const double axial[][2] = {{-reactions[0].at("y").get<double>(), 0},
                               {reactions[1].at("x").get<double>(), 1},
                               {-reactions[1].at("y").get<double>(), 2}};
    for (const auto& [n, beam] : axial) {
        const nlohmann::json& b = beams.at(static_cast<std::size_t>(beam));
        for (const char* key : {"axial_end1", "axial_end2", "axial_min", "axial_max"}) {
            EXPECT_NEAR(b.at(key).get<double>(), n, 1e-9) << key << " of beam " << beam + 1;
        }
    }
}

struct FailureCase {
    std::string name;
    std::vector<std::string> (*args)(); // files are written when the test runs
    int status;
    std::string errorStart;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class TrabexSolveFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TrabexSolveFails, WithItsExitStatusAndMessage) {
    const Outcome o = RunSolve(GetParam().args(), GetParam().name);
    EXPECT_EQ(o.status, GetParam().status);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind(GetParam().errorStart, 0), 0u) << o.err;
}

std::vector<std::string> Missing() {
    return {"/nonexistent/problem"};
}

std::vector<std::string> Truncated() {
    const std::string bytes = ReadAll(kExamples + "/portal-frame");
    const std::string path = kWork + "/truncated";
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    return {path};
}

std::vector<std::string> NoFile() {
    return {};
}

std::vector<std::string> UnknownOption() {
    return {"--fast", "x"};
}

std::vector<std::string> LoadsIncomplete() {
    return {WriteProblem(Cantilever(), "incomplete", false)};
}

std::vector<std::string> CsvWithoutFolder() {
    return {kExamples + "/portal-frame", "--csv"};
}

// A folder cannot be made inside a plain file.
std::vector<std::string> CsvFolderInAFile() {
    const std::string file = kWork + "/plain-file";
    std::ofstream(file) << "x";
    return {"--csv", file + "/tables", kExamples + "/portal-frame"};
}

std::vector<std::string> Mechanism() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Beam({100, 380}, {100, 340}, "P", "N");
    frame.Beam({100, 340}, {160, 340}, "N", "N");
    frame.Beam({160, 340}, {160, 380}, "N", "N");
    return {WriteProblem(frame, "mechanism")};
}

std::vector<std::string> HugeLoad() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 0, 1e308, 0);
    return {WriteProblem(frame, "huge-load")};
}

// Two cantilevers, each with 1e308 kN along it: every end force is a number, but the two
// reactions and loads sum past the largest one in the equilibrium check.
std::vector<std::string> ReactionsPastTheLargestNumber() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.Beam({100, 400}, {150, 400}, "F", "N");
    frame.JointLoad({150, 300}, 1e308, 0, 0);
    frame.JointLoad({150, 400}, 1e308, 0, 0);
    return {WriteProblem(frame, "reactions-past-the-largest-number")};
}

// A FIFO would block a reader until someone writes into it.
std::vector<std::string> Fifo() {
    const std::string path = kWork + "/fifo";
    ::unlink(path.c_str());
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return {path};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrabexSolveFails,
    ::testing::Values(
        FailureCase{"Missing", Missing, 2, "Cannot open problem file \"/nonexistent/problem\""},
        FailureCase{"Damaged", Truncated, 2, "Cannot open problem file \"" + kWork},
        FailureCase{"NoFile", NoFile, 2, "trabex-solve: no problem file given\n"},
        FailureCase{"UnknownOption", UnknownOption, 2, "trabex-solve: unknown option --fast\n"},
        FailureCase{"CsvWithoutFolder", CsvWithoutFolder, 2,
                    "trabex-solve: --csv needs a folder\n"},
        FailureCase{"CsvFolderInAFile", CsvFolderInAFile, 2,
                    "trabex-solve: cannot make the folder " + kWork + "/plain-file/tables"},
        FailureCase{"LoadsIncomplete", LoadsIncomplete, 1, "trabex-solve: the loads of "},
        FailureCase{"NotFinite", HugeLoad, 1,
                    "The results of this problem are too large to be represented: a load or a "
                    "section value is out of all proportion. Check the loads and the property "
                    "groups, then complete the loads again.\n"},
        FailureCase{"ResidualNotFinite", ReactionsPastTheLargestNumber, 1,
                    "The results of this problem are too large to be represented: a load or a "
                    "section value is out of all proportion. Check the loads and the property "
                    "groups, then complete the loads again.\n"},
        FailureCase{"Fifo", Fifo, 2,
                    "Cannot open problem file \"" + kWork +
                        "/fifo\": it is not a regular "
                        "file.\n"},
        FailureCase{"Mechanism", Mechanism, 1,
                    "matrixT::operator!: Inversion of a singular matrix(2). STRUCTURE DEFINED "
                    "ILLEGALLY!! \n,GO TO PROBLEM SPECIFICATION \n THEN RE-START AFRESH!!\n"
                    "Joints 1, 2, 3 and 4 are held only by the pinned support at joint 1: they "
                    "can turn about it.\n"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// --timings adds one line on standard error naming every step, and changes nothing printed.
TEST(TrabexSolve, TimingsTellEveryStepAndLeaveTheOutput) {
    const std::string file = kExamples + "/portal-frame";
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "summary");
        std::vector<std::string> args{file};
        if (json) {
            args.insert(args.begin(), "--json");
        }
        const Outcome plain = RunSolve(args, "untimed");
        args.insert(args.begin(), "--timings");
        const Outcome timed = RunSolve(args, "timed");
        EXPECT_EQ(timed.status, 0);
        EXPECT_EQ(timed.out, plain.out);
        const std::vector<std::string> lines = Lines(timed.err);
        ASSERT_EQ(lines.size(), 1u) << timed.err;
        std::size_t at = 0;
        for (const char* step :
             {"trabex-solve: read ", " ms, element stiffness ", " ms, numbering ", " ms, assembly ",
              " ms, solution ", " ms, sampling ", " ms, output ", " ms; ", " ms in all"}) {
            at = lines[0].find(step, at);
            EXPECT_NE(at, std::string::npos) << step << " in " << lines[0];
        }
    }
    // A run that stops before its first step tells only its whole time, after its reason.
    const Outcome unread = RunSolve({"--timings", kWork + "/no-such-file"}, "timed-unread");
    EXPECT_EQ(unread.status, 2);
    const std::vector<std::string> lines = Lines(unread.err);
    ASSERT_EQ(lines.size(), 2u) << unread.err;
    EXPECT_EQ(lines[1].rfind("trabex-solve: ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" ms in all"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].find(';'), std::string::npos) << lines[1];
}

TEST(TrabexSolve, HelpExplainsOutputAndExitStatus) {
    const Outcome o = RunSolve({"--help"}, "help");
    EXPECT_EQ(o.status, 0);
    for (const char* part :
         {"Usage: trabex-solve [--json] FILE", "--json", "--timings", "trabex-solve --version",
          "Exit status:", "  2  the file cannot be read"}) {
        EXPECT_NE(o.out.find(part), std::string::npos) << part;
    }
}

// The version is the one the build sets, on one line of standard output, whatever else the
// command line holds; a problem file beside it is neither read nor solved.
TEST(TrabexSolve, VersionIsTheBuildsAndEndsTheRun) {
    const std::string expected = std::string("trabex-solve ") + TRABEX_VERSION + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"},
          std::vector<std::string>{"--json", "--version", kWork + "/no-such-file"}}) {
        const Outcome o = RunSolve(args, "version");
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, expected);
        EXPECT_EQ(o.err, "");
    }
}

// A 1.513 m cantilever, fixed at its right end (115, 300), with 10 kN across it 0.513 m from
// that end: the fixed end carries -10 * 0.513 = -5.13 kNm, and the summary's end-2 sample, at
// 1.51 m from the free end, -10 * 0.51 = -5.1 kNm. Files written while short, nearly horizontal
// beams were ordered as columns hold such a beam with end 1 at the right; the solver orders it
// as the program's definition view does, end conditions and loads going along, so both files
// give the same results, with the fixed end as end 2.
TEST(TrabexSolve, BeamStoredRightToLeftIsSolvedInDrawingOrder) {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    frame.Load(frame.Beam({100, 302}, {115, 300}, "N", "F"), CFrameBuilder::PointLoad(10, 1.0));
    const std::string ordered = WriteProblem(frame, "short-cantilever");

    CTrabexDoc doc;
    frame.BuildInto(doc);
    CBeam& beam = EditStructure(doc).GetBeams()[0];
    CBeam stored(1, beam.GetEnd2(), beam.GetEnd1());
    stored.ComputeLength();
    stored.SetProperty(1);
    stored.SetEnd1Cond("F");
    stored.GetLoads() = {CFrameBuilder::PointLoad(10, 0.513)};
    beam = stored;
    const std::string reversed = kWork + "/short-cantilever-reversed";
    std::string error;
    ASSERT_TRUE(SaveProblemFile(doc, reversed, error)) << error;

    const Outcome summary = RunSolve({reversed}, "short-cantilever-reversed");
    EXPECT_EQ(summary.status, 0) << summary.err;
    const std::vector<std::string> lines = Lines(summary.out);
    ASSERT_EQ(lines.size(), 5u) << summary.out;
    EXPECT_EQ(lines[1], "Beam{1}: Bend.Mom at End1= {0.000}knm, Midspan= {0.000}knm, "
                        "End2= {-5.100}knm");
    EXPECT_EQ(lines[4], "Joint number {2}, disp. X= {0.000} mm, disp. Y= {0.000} mm, "
                        "rotation= {0.000} rads");

    const Outcome a = RunSolve({"--json", ordered}, "short-cantilever-json");
    const Outcome b = RunSolve({"--json", reversed}, "short-cantilever-reversed-json");
    const nlohmann::json orderedResult = nlohmann::json::parse(a.out);
    const nlohmann::json reversedResult = nlohmann::json::parse(b.out);
    const std::vector<double> forces = reversedResult.at("beams").at(0).at("end_forces");
    const std::vector<double> expectedForces = {0, 0, 0, 0, 10, -5.13};
    ASSERT_EQ(forces.size(), 6u) << b.out;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(forces[i], expectedForces[i], 1e-9) << i;
    }
    const std::vector<double> dofA = orderedResult.at("dof");
    const std::vector<double> dofB = reversedResult.at("dof");
    ASSERT_EQ(dofB.size(), 3u) << b.out;
    ASSERT_EQ(dofA.size(), 3u) << a.out;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(dofB[i], dofA[i], 1e-12) << i;
    }
}

} // namespace
