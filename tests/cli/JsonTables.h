#pragma once

// The joint and beam tables as a spreadsheet reads them (from a CSV file or from copied
// tab-separated text), compared number by number with what trabex-solve --json gives.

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

inline void ExpectSame(double csv, double json, const std::string& what) {
    if (std::isnan(json)) {
        EXPECT_TRUE(std::isnan(csv)) << what;
    } else {
        EXPECT_DOUBLE_EQ(csv, json) << what;
    }
}

inline const char* SupportLetter(const std::string& name) {
    return name == "fixed" ? "F" : name == "pinned" ? "P" : "N";
}

inline void CompareJoints(const std::vector<Row>& rows, const nlohmann::json& result) {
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

inline void CompareBeams(const std::vector<Row>& rows, const nlohmann::json& result,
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
