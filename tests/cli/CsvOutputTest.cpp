// trabex-solve --csv: the tables read back, number by number, as --json gives them.

#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"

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

using Row = std::vector<std::string>;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads CSV as a spreadsheet does: an optional UTF-8 byte order mark, fields between commas,
// quoted fields with doubled quotes, CRLF or LF line ends.
std::vector<Row> ParseCsv(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    std::vector<Row> rows(1, Row(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else if (c != '\r') {
            rows.back().back() += c;
        }
    }
    if (rows.back() == Row(1)) {
        rows.pop_back();
    }
    return rows;
}

// A field as a number, locale-proof; an empty field reads as not a number.
double Number(const std::string& field) {
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!field.empty()) {
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    }
    return value;
}

// The JSON number, or not a number where JSON has null.
double JsonNumber(const nlohmann::json& value) {
    return value.is_null() ? std::numeric_limits<double>::quiet_NaN() : value.get<double>();
}

void ExpectSame(double csv, double json, const std::string& what) {
    if (std::isnan(json)) {
        EXPECT_TRUE(std::isnan(csv)) << what;
    } else {
        EXPECT_DOUBLE_EQ(csv, json) << what;
    }
}

// Runs trabex-solve --json --csv on an example: the JSON it prints and the folder of tables.
nlohmann::json SolveBoth(const std::string& example, const std::string& dir) {
    const std::string out = kWork + "/" + example + "-csv.json";
    const std::string command = std::string("'") + TRABEX_SOLVE + "' --json --csv '" + dir + "' '" +
                                kExamples + "/" + example + "' >'" + out + "'";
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

const char* SupportLetter(const std::string& name) {
    return name == "fixed" ? "F" : name == "pinned" ? "P" : "N";
}

void CompareJoints(const std::vector<Row>& rows, const nlohmann::json& result) {
    const nlohmann::json& joints = result.at("joints");
    ASSERT_EQ(rows.size(), joints.size() + 1);
    std::map<int, nlohmann::json> reactions;
    for (const nlohmann::json& r : result.at("reactions")) {
        reactions[r.at("joint").get<int>()] = r;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Row& row = rows[i + 1];
        const nlohmann::json& j = joints[i];
        const std::string what = "joint row " + std::to_string(i + 1);
        ASSERT_EQ(row.size(), 10u) << what;
        ExpectSame(Number(row[0]), j.at("joint").get<double>(), what);
        ExpectSame(Number(row[1]), j.at("x").get<double>() * 0.1, what);
        ExpectSame(Number(row[2]), -j.at("y").get<double>() * 0.1, what);
        ExpectSame(Number(row[3]), JsonNumber(j.at("dx")) * 1000, what);
        ExpectSame(Number(row[4]), JsonNumber(j.at("dy")) * 1000, what);
        ExpectSame(Number(row[5]), JsonNumber(j.at("rotation")) * 1000, what);
        EXPECT_EQ(SupportLetter(row[6]), j.at("support").get<std::string>()) << what;
        const auto reaction = reactions.find(j.at("joint").get<int>());
        const bool held = reaction != reactions.end();
        EXPECT_EQ(held, row[6] != "none") << what;
        const char* keys[] = {"x", "y", "moment"};
        for (std::size_t k = 0; k < 3; ++k) {
            const double expected = held ? JsonNumber(reaction->second.at(keys[k]))
                                         : std::numeric_limits<double>::quiet_NaN();
            ExpectSame(Number(row[7 + k]), expected, what + " reaction " + keys[k]);
        }
    }
}

void CompareBeams(const std::vector<Row>& rows, const nlohmann::json& result,
                  std::size_t jointCount) {
    const nlohmann::json& beams = result.at("beams");
    ASSERT_EQ(rows.size(), beams.size() + 1);
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const Row& row = rows[i + 1];
        const nlohmann::json& b = beams[i];
        const std::string what = "beam row " + std::to_string(i + 1);
        ASSERT_EQ(row.size(), 19u) << what;
        ExpectSame(Number(row[0]), b.at("beam").get<double>(), what);
        for (const std::size_t end : {1u, 2u}) {
            EXPECT_GE(Number(row[end]), 1) << what;
            EXPECT_LE(Number(row[end]), static_cast<double>(jointCount)) << what;
        }
        const double length = JsonNumber(b.at("length"));
        ExpectSame(Number(row[3]), length, what);
        for (std::size_t f = 0; f < 6; ++f) {
            ExpectSame(Number(row[5 + f]), JsonNumber(b.at("end_forces").at(f)), what);
        }
        const char* extremes[] = {"moment_min", "moment_max", "shear_min", "shear_max"};
        for (std::size_t e = 0; e < 4; ++e) {
            ExpectSame(Number(row[11 + 2 * e]), JsonNumber(b.at(extremes[e])), what);
            const double at = Number(row[12 + 2 * e]);
            EXPECT_GE(at, 0) << what << ' ' << extremes[e];
            EXPECT_LE(at, length) << what << ' ' << extremes[e];
        }
    }
}

} // namespace

TEST(TrabexSolveCsv, TablesGiveTheNumbersOfJson) {
    for (const std::string example : {"portal-frame", "continuous-beam", "pitched-portal"}) {
        SCOPED_TRACE(example);
        const std::string dir = kWork + "/csv-" + example;
        const nlohmann::json result = SolveBoth(example, dir);
        CompareJoints(Table(dir, "joints"), result);
        CompareBeams(Table(dir, "beams"), result, result.at("joints").size());
    }
}

// The inputs come out as the problem file holds them.
TEST(TrabexSolveCsv, InputTablesHoldTheProblem) {
    const std::string dir = kWork + "/csv-inputs";
    SolveBoth("portal-frame", dir);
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
