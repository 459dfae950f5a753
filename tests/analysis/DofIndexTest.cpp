#include "analysis/DofIndex.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Two normal joints (ordinals 1 and 2) and two pinned ones (3 and 4): the normal joints fill
// rows 0 to 5 three at a time, and the pinned rotations follow in rows 6 and 7.
struct DofCase {
    const char* name;
    const char* support;
    int ordinal;
    JointDofs expected;
};

void PrintTo(const DofCase& c, std::ostream* os) {
    *os << c.name;
}

const DofCase kDofCases[] = {
    {"first_normal", "N", 1, {0, 1, 2}},
    {"second_normal", "N", 2, {3, 4, 5}},
    {"lower_case_normal", "n", 2, {3, 4, 5}},
    {"first_pinned", "P", 3, {kNoDof, kNoDof, 6}},
    {"second_pinned", "P", 4, {kNoDof, kNoDof, 7}},
    {"fixed", "F", 3, {kNoDof, kNoDof, kNoDof}},
    {"unknown_letter_holds_like_a_fixing", "X", 3, {kNoDof, kNoDof, kNoDof}},
};

class JointRows : public testing::TestWithParam<DofCase> {};

TEST_P(JointRows, FollowTheOrdinalAndTheSupport) {
    const DofCase& c = GetParam();
    const JointDofs dofs = DofsOf(c.support, c.ordinal, 2);
    EXPECT_EQ(dofs.x, c.expected.x);
    EXPECT_EQ(dofs.y, c.expected.y);
    EXPECT_EQ(dofs.rotation, c.expected.rotation);
}

INSTANTIATE_TEST_SUITE_P(TwoNormalTwoPinned, JointRows, testing::ValuesIn(kDofCases),
                         [](const auto& param) { return std::string(param.param.name); });

// What is free the analysis solves for; what is not, the support holds.
TEST(JointFreedoms, FollowTheSupport) {
    const struct {
        const char* support;
        bool translation;
        bool rotation;
    } cases[] = {{"N", true, true},  {"n", true, true},   {"P", false, true},
                 {"p", false, true}, {"F", false, false}, {"", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FreedomsOf(c.support).translation, c.translation) << c.support;
        EXPECT_EQ(FreedomsOf(c.support).rotation, c.rotation) << c.support;
    }
}

TEST(DofCount, ThreeForEveryNormalJointAndOneForEveryPinnedOne) {
    EXPECT_EQ(DofCount(2, 4), 8);
    EXPECT_EQ(DofCount(0, 3), 3);
    EXPECT_EQ(DofCount(5, 5), 15);
}

} // namespace
