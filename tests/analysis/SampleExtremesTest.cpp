#include "analysis/SampleExtremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<double> Sampled(double (*f)(double), int count) {
    std::vector<double> samples;
    for (int k = 0; k < count; ++k) {
        samples.push_back(f(0.01 * k));
    }
    return samples;
}

struct Case {
    const char* name;
    std::vector<double> samples;
    std::vector<std::size_t> turning;
};

TEST(InteriorExtremes, FindsTheTurningPointsOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"a simple span's parabola: its middle",
         Sampled([](double x) { return 40 * x - 5 * x * x; }, 801),
         {400}},
        {"a propped cantilever: the sagging top, not the hogging end",
         Sampled([](double x) { return 30 * x - 5 * x * x; }, 801),
         {300}},
        {"a straight line with round-off: nothing",
         Sampled([](double x) { return -50 + 10 * x + 1e-13 * std::sin(1000 * x); }, 501),
         {}},
        {"a point load's kink and a level stretch", {0, 1, 2, 3, 2, 2, 2, 1, 1, 2}, {3, 7}},
        {"a level top is told at its first sample", {0, 1, 3, 3, 3, 1, 0}, {2}},
        {"a shear step: nothing", {-8, -8, -8, 4, 4, 4}, {}},
        {"too short to turn", {0, 1}, {}},
        {"not a number: nothing", {0, 1, nan, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InteriorExtremes(c.samples), c.turning);
    }
}

} // namespace
