// trabex-solve --csv: the tables read back, number by number, as --json gives them.

#include "JsonTables.h"
#include "SolveProcess.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/NumberFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kExamples = TRABEX_EXAMPLES_DIR;
const std::string kWork = TRABEX_TEST_WORK_DIR;

// Runs trabex-solve --json --csv on a problem file: the JSON it prints and the folder of tables.
nlohmann::json SolveBoth(const std::string& problem, const std::string& dir) {
    const std::string out = dir + ".json";
    const std::string command = std::string("'") + TRABEX_SOLVE + "' --json --csv '" + dir + "' '" +
                                problem + "' >'" + out + "'";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    return nlohmann::json::parse(ReadAll(out));
}

std::vector<Row> Table(const std::string& dir, const std::string& name) {
    std::vector<Row> rows = ParseCsv(ReadAll(dir + "/" + name + ".csv"));
    EXPECT_FALSE(rows.empty()) << name;
    for (const std::string& heading : rows.empty() ? Row{} : rows.front()) {
        const bool unitless = heading == "Joint" || heading == "Beam" || heading == "Support" ||
                              heading == "Group" || heading == "Load set" ||
                              heading == "Property group" || heading.rfind("Joint ", 0) == 0;
        EXPECT_TRUE(unitless || heading.find(" (") != std::string::npos)
            << name << ": " << heading << " has no unit";
    }
    return rows;
}

} // namespace

// Every number of the joint and beam tables is the --json number times its unit's factor, to
// the last bit. The examples' results take all 17 digits, so a table that kept fewer (15, as
// "%.15g" gives) would fail.
TEST(TrabexSolveCsv, TablesGiveTheNumbersOfJson) {
    int longest = 0;
    for (const std::string example : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        SCOPED_TRACE(example);
        const std::string dir = kWork + "/csv-" + example;
        const nlohmann::json result = SolveBoth(kExamples + "/" + example, dir);
        CompareJoints(Table(dir, "joints"), result, longest);
        CompareBeams(Table(dir, "beams"), result, longest);
    }
    EXPECT_GT(longest, 10);
}

// The inclined cantilever's end moment at its free end is round-off: the CSV gives it exactly,
// as --json does, and wherever it is shown at three decimals it reads 0.000.
TEST(TrabexSolveCsv, AnEndMomentOfRoundOffIsExactAndReadsZero) {
    const std::string dir = kWork + "/csv-round-off";
    const nlohmann::json result =
        SolveBoth(kExamples + "/../fuzz/corpus/seed-inclined-cantilever-vertical-loads", dir);
    const std::vector<Row> beams = Table(dir, "beams");
    ASSERT_EQ(beams.size(), 2u);
    const std::string& cell = beams[1].at(Columns(beams[0]).at("M2 (kNm)"));
    ExpectSame(Number(cell), result.at("beams").at(0).at("end_forces").at(5).get<double>(), "M2");
    EXPECT_LT(Number(cell), 0);
    EXPECT_GT(Number(cell), -1e-12);
    EXPECT_EQ(FixedText(Number(cell), 3), "0.000");
}

// The inputs come out as the problem file holds them.
TEST(TrabexSolveCsv, InputTablesHoldTheProblem) {
    const std::string dir = kWork + "/csv-inputs";
    SolveBoth(kExamples + "/portal-frame", dir);
    CTrabexDoc doc;
    std::string error;
    ASSERT_TRUE(LoadProblemFile(doc, kExamples + "/portal-frame", error)) << error;
    const CStructure& structure = doc.GetStructure();

    const std::vector<Row> groups = Table(dir, "property-groups");
    ASSERT_EQ(groups.size(), structure.GetProperties().size() + 1);
    for (std::size_t i = 0; i < structure.GetProperties().size(); ++i) {
        const CBeamProperties& p = structure.GetProperties()[i];
        const Row& row = groups[i + 1];
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(Number(row[0]), p.m_nProperty);
        EXPECT_EQ(Number(row[1]), p.GetArea());
        EXPECT_EQ(Number(row[2]), p.GetSecondMoment());
        EXPECT_EQ(Number(row[3]), p.GetPlasticModulus());
        EXPECT_EQ(Number(row[4]), p.GetYoungsModulus());
        EXPECT_EQ(Number(row[5]), p.GetYieldStress());
    }

    const std::vector<Row> loads = Table(dir, "member-loads");
    std::size_t sets = 0;
    for (const CBeam& beam : structure.GetBeams()) {
        for (std::size_t set = 0; set < beam.GetLoads().size(); ++set) {
            ASSERT_LT(++sets, loads.size());
            const Row& row = loads[sets];
            ASSERT_EQ(row.size(), 12u);
            EXPECT_EQ(Number(row[0]), beam.GetBeam());
            EXPECT_EQ(Number(row[1]), static_cast<double>(set + 1));
            for (std::size_t f = 0; f < kLoadFields.size(); ++f) {
                EXPECT_EQ(Number(row[2 + f]), beam.GetLoads()[set].*kLoadFields[f]);
            }
        }
    }
    EXPECT_GT(sets, 0u);
    EXPECT_EQ(loads.size(), sets + 1);

    std::size_t loaded = 0;
    const std::vector<Row> jointLoads = Table(dir, "joint-loads");
    for (const CJoint& joint : structure.GetJoints()) {
        if (joint.GetHorizLoad() == 0 && joint.GetVertLoad() == 0 && joint.GetCouple() == 0) {
            continue;
        }
        ASSERT_LT(++loaded, jointLoads.size());
        const Row& row = jointLoads[loaded];
        EXPECT_EQ(Number(row[0]), joint.GetJoint());
        EXPECT_EQ(Number(row[1]), joint.GetHorizLoad());
        EXPECT_EQ(Number(row[2]), joint.GetVertLoad());
        EXPECT_EQ(Number(row[3]), joint.GetCouple());
    }
    EXPECT_EQ(jointLoads.size(), loaded + 1);
}
