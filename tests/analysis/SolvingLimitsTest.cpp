#include "analysis/SolvingLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bound on beams is the memory budget over a beam's need, and a problem over it is told
// how much memory it would take in whole megabytes.
TEST(SolvingLimits, ProblemsOverTheMemoryBudgetAreToldTheirNeed) {
    EXPECT_EQ(kMaxSolvedBeams, 200000u);
    EXPECT_EQ(FindSolvingFault(0), "");
    EXPECT_EQ(FindSolvingFault(160400), ""); // a 400 x 200 rigid frame
    EXPECT_EQ(FindSolvingFault(kMaxSolvedBeams), "");
    EXPECT_EQ(FindSolvingFault(kMaxSolvedBeams + 1),
              "its 200001 beams would take about 1601 MB of memory to solve, more than the 1600 "
              "MB a problem may take (200000 beams).");
}

} // namespace
