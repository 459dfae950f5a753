#pragma once

// The joint and beam tables as a spreadsheet reads them (from a CSV file or from copied
// tab-separated text), compared number by number, each under its heading, with what
// trabex-solve --json gives.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using Row = std::vector<std::string>;

// Reads CSV as a spreadsheet does: an optional UTF-8 byte order mark, fields between commas,
// quoted fields with doubled quotes, CRLF or LF line ends.
inline std::vector<Row> ParseCsv(std::string text) {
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
inline double Number(const std::string& field) {
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!field.empty()) {
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    }
    return value;
}

// The JSON number, or not a number where JSON has null.
inline double JsonNumber(const nlohmann::json& value) {
    return value.is_null() ? std::numeric_limits<double>::quiet_NaN() : value.get<double>();
}

// Bit for bit: the table's number is the JSON number times its unit's factor, with nothing
// lost on the way (a number written to 15 digits fails here).
inline void ExpectSame(double table, double json, const std::string& what) {
    if (std::isnan(json)) {
        EXPECT_TRUE(std::isnan(table)) << what;
    } else {
        EXPECT_EQ(table, json) << what << ": the table's " << std::hexfloat << table << " is not "
                               << json << std::defaultfloat;
    }
}

// How many significant digits a number's text has ("-0.020902206430601138" has 17).
inline int SignificantDigits(const std::string& field) {
    int digits = 0;
    bool leading = true;
    for (const char c : field) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        digits += c >= '0' && c <= '9' && !leading ? 1 : 0;
    }
    return digits;
}

// Where a column's numbers stand in --json and the factor of the column's unit, written here
// from the documented formats (--help) rather than taken from the program.
struct JsonField {
    const char* heading;
    const char* key;
    int index = -1; // into the key's array, or -1 for a plain number
    double factor = 1;
};

inline double JsonValue(const nlohmann::json& object, const JsonField& field) {
    const nlohmann::json& value = object.at(field.key);
    return JsonNumber(field.index < 0 ? value : value.at(static_cast<std::size_t>(field.index))) *
           field.factor;
}

// The column of a heading; every heading of a table must be one the comparison knows.
inline std::map<std::string, std::size_t> Columns(const Row& headings) {
    std::map<std::string, std::size_t> columns;
    for (std::size_t c = 0; c < headings.size(); ++c) {
        columns[headings[c]] = c;
    }
    return columns;
}

// Every number of the rows compared with its JSON field; the headings the fields do not name
// are returned. Counts how many numbers take all 17 digits in `longest`.
inline std::vector<std::string> CompareRows(const std::vector<Row>& rows,
                                            const std::vector<const nlohmann::json*>& objects,
                                            const std::vector<JsonField>& fields, int& longest,
                                            const std::string& table) {
    std::vector<std::string> unknown;
    if (rows.empty()) {
        ADD_FAILURE() << table << " has no headings";
        return unknown;
    }
    std::map<std::string, std::size_t> columns = Columns(rows.front());
    EXPECT_EQ(rows.size(), objects.size() + 1) << table;
    for (const JsonField& field : fields) {
        const auto column = columns.find(field.heading);
        if (column == columns.end()) {
            ADD_FAILURE() << table << " has no column " << field.heading;
            continue;
        }
        for (std::size_t r = 1; r < rows.size() && r <= objects.size(); ++r) {
            const std::string& cell = rows[r].at(column->second);
            ExpectSame(Number(cell), JsonValue(*objects[r - 1], field),
                       table + " row " + std::to_string(r) + " " + field.heading);
            longest += SignificantDigits(cell) >= 17 ? 1 : 0;
        }
        columns.erase(column);
    }
    for (const auto& [heading, column] : columns) {
        unknown.push_back(heading);
    }
    return unknown;
}

inline std::vector<const nlohmann::json*> Objects(const nlohmann::json& list) {
    std::vector<const nlohmann::json*> objects;
    for (const nlohmann::json& object : list) {
        objects.push_back(&object);
    }
    return objects;
}

// The joint table: position (m, as --json), displacements (mm and mrad against m and rad),
// the support's name for its letter and the reactions of the joints a support holds.
inline void CompareJoints(const std::vector<Row>& rows, const nlohmann::json& result,
                          int& longest) {
    const std::vector<const nlohmann::json*> joints = Objects(result.at("joints"));
    std::vector<std::string> rest = CompareRows(rows, joints,
                                                {{"Joint", "joint"},
                                                 {"x (m)", "x"},
                                                 {"y (m)", "y"},
                                                 {"dx (mm)", "dx", -1, 1000},
                                                 {"dy (mm)", "dy", -1, 1000},
                                                 {"Rotation (mrad)", "rotation", -1, 1000}},
                                                longest, "joints");
    std::map<int, const nlohmann::json*> reactions;
    for (const nlohmann::json& r : result.at("reactions")) {
        reactions[r.at("joint").get<int>()] = &r;
    }
    const std::map<std::string, std::size_t> columns = Columns(rows.front());
    const std::map<std::string, std::string> letters = {
        {"none", "N"}, {"pinned", "P"}, {"fixed", "F"}};
    const JsonField reactionFields[] = {{"Rx (kN)", "x"}, {"Ry (kN)", "y"}, {"M (kNm)", "moment"}};
    for (std::size_t r = 1; r < rows.size() && r <= joints.size(); ++r) {
        const nlohmann::json& joint = *joints[r - 1];
        const std::string what = "joints row " + std::to_string(r);
        const std::string& support = rows[r].at(columns.at("Support"));
        ASSERT_TRUE(letters.count(support) != 0) << what << ": support " << support;
        EXPECT_EQ(letters.at(support), joint.at("support").get<std::string>()) << what;
        const auto reaction = reactions.find(joint.at("joint").get<int>());
        EXPECT_EQ(reaction != reactions.end(), support != "none") << what;
        for (const JsonField& field : reactionFields) {
            const std::string& cell = rows[r].at(columns.at(field.heading));
            ExpectSame(Number(cell),
                       reaction != reactions.end() ? JsonValue(*reaction->second, field)
                                                   : std::numeric_limits<double>::quiet_NaN(),
                       what + " " + field.heading);
            longest += SignificantDigits(cell) >= 17 ? 1 : 0;
        }
    }
    std::erase_if(rest, [](const std::string& heading) {
        return heading == "Support" || heading == "Rx (kN)" || heading == "Ry (kN)" ||
               heading == "M (kNm)";
    });
    EXPECT_TRUE(rest.empty()) << "joints: a column --json does not give: " << rest.front();
}

// The beam table: every column against its --json field.
inline void CompareBeams(const std::vector<Row>& rows, const nlohmann::json& result, int& longest) {
    const std::vector<std::string> rest = CompareRows(rows, Objects(result.at("beams")),
                                                      {{"Beam", "beam"},
                                                       {"Joint 1", "joint1"},
                                                       {"Joint 2", "joint2"},
                                                       {"Length (m)", "length"},
                                                       {"Property group", "group"},
                                                       {"N1 (kN)", "end_forces", 0},
                                                       {"V1 (kN)", "end_forces", 1},
                                                       {"M1 (kNm)", "end_forces", 2},
                                                       {"N2 (kN)", "end_forces", 3},
                                                       {"V2 (kN)", "end_forces", 4},
                                                       {"M2 (kNm)", "end_forces", 5},
                                                       {"M min (kNm)", "moment_min"},
                                                       {"M min at (m)", "moment_min_at"},
                                                       {"M max (kNm)", "moment_max"},
                                                       {"M max at (m)", "moment_max_at"},
                                                       {"V min (kN)", "shear_min"},
                                                       {"V min at (m)", "shear_min_at"},
                                                       {"V max (kN)", "shear_max"},
                                                       {"V max at (m)", "shear_max_at"}},
                                                      longest, "beams");
    EXPECT_TRUE(rest.empty()) << "beams: a column --json does not give: " << rest.front();
}

// Tab-separated text as a spreadsheet pastes it: fields between tabs, one row a line.
inline std::vector<Row> ParseTabbed(const std::string& text) {
    std::vector<Row> rows;
    std::string line;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            Row row(1);
            for (const char c : line) {
                if (c == '\t') {
                    row.emplace_back();
                } else {
                    row.back() += c;
                }
            }
            rows.push_back(row);
        }
        start = end + 1;
    }
    return rows;
}
