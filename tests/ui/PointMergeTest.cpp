#include "definition/PointMerge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The merge written as the plain double loop over all pairs.
void MergeByDoubleLoop(std::vector<CPoint>& points, int tolerance) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (std::abs(points[i].x - points[j].x) <= tolerance &&
                std::abs(points[i].y - points[j].y) <= tolerance) {
                points[j] = points[i];
            }
        }
    }
}

TEST(PointMerge, TenPixelsJoinElevenDoNot) {
    std::vector<CPoint> points = {{100, 100}, {110, 90}, {200, 100}, {211, 100}, {-5, -5}, {5, 5}};
    MergePointsWithin(points, 10);
    EXPECT_EQ(points, (std::vector<CPoint>{
                          {100, 100}, {100, 100}, {200, 100}, {211, 100}, {-5, -5}, {-5, -5}}));
}

// Chains: each point moves onto the first one of its window, and a moved point is compared
// with its new coordinates. (0,0), (8,0), (16,0): the second joins the first; the third is now
// 16 from both and stays, though it was within 10 of the second as clicked.
TEST(PointMerge, MovedPointsAreComparedWhereTheyNowAre) {
    std::vector<CPoint> points = {{0, 0}, {8, 0}, {16, 0}};
    MergePointsWithin(points, 10);
    EXPECT_EQ(points, (std::vector<CPoint>{{0, 0}, {0, 0}, {16, 0}}));
    // Taken the other way round, the middle point pulls both neighbours onto itself when its
    // turn comes, but the first has already pulled it.
    std::vector<CPoint> reversed = {{16, 0}, {8, 0}, {0, 0}};
    MergePointsWithin(reversed, 10);
    EXPECT_EQ(reversed, (std::vector<CPoint>{{16, 0}, {16, 0}, {0, 0}}));
}

// Random clicks in clusters, near cell borders and with negative coordinates: the grid gives
// exactly what the double loop gives.
TEST(PointMerge, SameAsTheDoubleLoop) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const int spread = 20 + (round % 10) * 30;
        std::uniform_int_distribution<int> coordinate(-spread, spread);
        std::uniform_int_distribution<int> jitter(-12, 12);
        std::vector<CPoint> points;
        const int n = 2 + round % 60;
        for (int k = 0; k < n; ++k) {
            if (!points.empty() && k % 3 == 0) {
                const CPoint near = points[static_cast<std::size_t>(k / 2)];
                points.push_back({near.x + jitter(random), near.y + jitter(random)});
            } else {
                points.push_back({coordinate(random), coordinate(random)});
            }
        }
        std::vector<CPoint> expected = points;
        MergeByDoubleLoop(expected, 10);
        MergePointsWithin(points, 10);
        ASSERT_EQ(points, expected) << "round " << round;
    }
}

TEST(PointMerge, FarApartCoordinatesOfAProblemFile) {
    std::vector<CPoint> points = {{-1000000, 1000000}, {-999990, 999990}, {1000000, -1000000}};
    MergePointsWithin(points, 10);
    EXPECT_EQ(points[1], (CPoint{-1000000, 1000000}));
    EXPECT_EQ(points[2], (CPoint{1000000, -1000000}));
}

} // namespace
