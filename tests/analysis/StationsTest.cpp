#include "analysis/Stations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <ostream>
#include <vector>

namespace {

// Station positions are running sums of 0.01, which drift from the multiples of 0.01: ten
// additions give 0.09999999999999999 (below 0.1), a hundred 1.0000000000000007 (past 1), five
// hundred 4.999999999999938 (below 5). The index a position reads follows the sums.
struct IndexCase {
    const char* name;
    double position;
    std::size_t limit;
    std::size_t expected;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

const IndexCase kIndexCases[] = {
    {"end_1", 0.0, 1000, 0},
    {"first_station", 0.01, 1000, 1},
    {"between_stations", 0.025, 1000, 2},
    {"tenth_station_falls_short", 0.1, 1000, 10},
    {"hundredth_station_runs_past", 1.0, 1000, 99},
    {"five_hundredth_station_falls_short", 5.0, 1000, 500},
    {"held_to_the_limit", 5.0, 3, 3},
    {"before_end_1", -1.0, 1000, 0},
    {"not_a_number", std::numeric_limits<double>::quiet_NaN(), 1000, 0},
};

class StationIndexOf : public testing::TestWithParam<IndexCase> {};

TEST_P(StationIndexOf, CountsTheRunningSumsAtOrBeforeThePosition) {
    const IndexCase& c = GetParam();
    EXPECT_EQ(StationIndex(c.position, c.limit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, StationIndexOf, testing::ValuesIn(kIndexCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A 1 m beam has 99 stations after end 1, each 0.01 past the one before.
TEST(Stations, AreVisitedAsRunningSumsUpToTheLength) {
    std::vector<double> visited;
    ForEachStation(1.0, [&visited](double x) { visited.push_back(x); });
    ASSERT_EQ(visited.size(), 99u);
    EXPECT_EQ(visited.front(), 0.01);
    double expected = 0.01;
    for (const double x : visited) {
        EXPECT_EQ(x, expected);
        expected += 0.01;
    }
    CStationWalk walk;
    EXPECT_EQ(walk.Position(), 0.0);
    EXPECT_EQ(walk.Next(), 0.01);
    EXPECT_EQ(walk.Position(), 0.01);
}

} // namespace
