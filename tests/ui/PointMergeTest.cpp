#include "definition/PointMerge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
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

// Crowds: many points clicked at a few pixels, alone or among scattered ones, with the repeated
// pixels inside one cell, straddling cell borders or spread wider than the window. Each case
// is a number of distinct pixels, the square they lie in, and how many points are drawn from
// them (the rest of every round scatters over a wider square); the rounds take tolerances of
// 0, 4 and 10.
TEST(PointMerge, SameAsTheDoubleLoopWhenPointsCrowd) {
    struct Crowd {
        int pixels;
        int half;   // the pixels lie in [-half, half] in x and y
        int points; // drawn from those pixels
        int scattered;
    };
    const Crowd crowds[] = {
        {1, 0, 300, 0},    // all at one pixel
        {1, 0, 300, 40},   // one pixel among scattered points
        {3, 5, 300, 0},    // a few pixels inside one window
        {4, 10, 250, 20},  // across the borders of the cells around the origin
        {12, 25, 300, 30}, // a dozen pixels over several windows among scattered points
        {40, 40, 300, 0},  // many pixels in a few cells, chains of merges
        {60, 15, 300, 60}, // a crowded lattice of pixels
    };
    std::mt19937 random(20261217);
    for (const Crowd& crowd : crowds) {
        for (int round = 0; round < 30; ++round) {
            const int tolerance = (round % 3 == 0) ? 0 : (round % 3 == 1 ? 4 : 10);
            std::uniform_int_distribution<int> near(-crowd.half, crowd.half);
            std::uniform_int_distribution<int> wide(-60, 60);
            std::vector<CPoint> pixels;
            for (int k = 0; k < crowd.pixels; ++k) {
                pixels.push_back({near(random) + 7 * (round % 4), near(random) - 10});
            }
            std::uniform_int_distribution<std::size_t> pick(0, pixels.size() - 1);
            std::uniform_int_distribution<int> which(0, crowd.points + crowd.scattered - 1);
            std::vector<CPoint> points;
            for (int k = 0; k < crowd.points + crowd.scattered; ++k) {
                if (which(random) < crowd.points) {
                    points.push_back(pixels[pick(random)]);
                } else {
                    points.push_back({wide(random), wide(random)});
                }
            }
            std::vector<CPoint> expected = points;
            MergeByDoubleLoop(expected, tolerance);
            MergePointsWithin(points, tolerance);
            ASSERT_EQ(points, expected)
                << "pixels " << crowd.pixels << " half " << crowd.half << " round " << round;
        }
    }
}

TEST(PointMerge, FarApartCoordinatesOfAProblemFile) {
    std::vector<CPoint> points = {{-1000000, 1000000}, {-999990, 999990}, {1000000, -1000000}};
    MergePointsWithin(points, 10);
    EXPECT_EQ(points[1], (CPoint{-1000000, 1000000}));
    EXPECT_EQ(points[2], (CPoint{1000000, -1000000}));
}

} // namespace

namespace {

// Points onto joints written as the plain double loop over joints and points.
void SnapByDoubleLoop(std::vector<CPoint>& points, const std::vector<CPoint>& joints,
                      int tolerance) {
    for (const CPoint& at : joints) {
        for (CPoint& point : points) {
            if (std::abs(point.x - at.x) <= tolerance && std::abs(point.y - at.y) <= tolerance) {
                point = at;
            }
        }
    }
}

// A joint's position may come again: points that moved onto a joint nearby in between go back.
TEST(SnapPointsOnto, AJointComingAgainTakesBackWhatMovedNearIt) {
    std::vector<CPoint> points = {{0, 0}, {15, 0}, {40, 40}};
    SnapPointsOnto(points, {{8, 0}, {17, 0}, {8, 0}, {30, 30}}, 10);
    EXPECT_EQ(points, (std::vector<CPoint>{{8, 0}, {8, 0}, {30, 30}}));
    std::vector<CPoint> once = {{0, 0}, {15, 0}};
    SnapPointsOnto(once, {{8, 0}, {19, 0}}, 10);
    EXPECT_EQ(once, (std::vector<CPoint>{{8, 0}, {8, 0}}));
}

// Random points and joints, crowded at a few pixels and repeated, near cell borders and with
// negative coordinates: the grid gives exactly what the double loop gives.
TEST(SnapPointsOnto, SameAsTheDoubleLoop) {
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    std::uniform_int_distribution<int> count(0, 30);
    for (int round = 0; round < 400; ++round) {
        std::vector<CPoint> pixels;
        for (int i = 0; i < 6; ++i) {
            pixels.push_back({coordinate(random), coordinate(random)});
        }
        std::uniform_int_distribution<std::size_t> pick(0, pixels.size() - 1);
        const auto anyPoint = [&]() -> CPoint {
            return random() % 2 == 0 ? pixels[pick(random)]
                                     : CPoint{coordinate(random), coordinate(random)};
        };
        std::vector<CPoint> points(static_cast<std::size_t>(count(random)));
        for (CPoint& p : points) {
            p = anyPoint();
        }
        std::vector<CPoint> joints(static_cast<std::size_t>(count(random)));
        for (CPoint& j : joints) {
            j = anyPoint();
        }
        std::vector<CPoint> expected = points;
        SnapByDoubleLoop(expected, joints, 10);
        SnapPointsOnto(points, joints, 10);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(points, expected);
    }
}

} // namespace
