#pragma once

#include <string>

// Where a joint's unknowns sit in the displacement vector, and row for row in the load vectors.
// The joints with unknowns carry ordinals from 1, the normal joints first: normal joint n has
// its x, y and rotation at rows 3n - 3, 3n - 2 and 3n - 1, so the N normal joints fill the first
// 3N rows. The pinned joints, numbered on from N + 1, have only a rotation each, in the rows
// after those: pinned joint n at 3N + (n - N) - 1 = 2N + n - 1. A fixed joint has no unknowns.

// The row of an unknown a joint does not have.
inline constexpr int kNoDof = -1;

struct JointDofs {
    int x = kNoDof;
    int y = kNoDof;
    int rotation = kNoDof;
};

constexpr JointDofs NormalJointDofs(int ordinal) {
    return {3 * ordinal - 3, 3 * ordinal - 2, 3 * ordinal - 1};
}

constexpr JointDofs PinnedJointDofs(int ordinal, int normalJointCount) {
    return {kNoDof, kNoDof, 2 * normalJointCount + ordinal - 1};
}

// Which of its movements a joint leaves to the analysis, by its support letter: a normal joint
// moves and turns, a pinned one only turns, a fixed one (and one of any other letter) does
// neither. The one place that decides it: the numbering, the displacements read back and the
// reactions all ask here. What is not free the support holds, and gives a reaction for.
struct JointFreedoms {
    bool translation = false;
    bool rotation = false;
};
JointFreedoms FreedomsOf(const std::string& support);

// The rows of those unknowns for the joint of this support and ordinal among the joints with
// unknowns; kNoDof for each that is not one.
JointDofs DofsOf(const std::string& support, int ordinal, int normalJointCount);

// The length of the vector: three unknowns a normal joint, one every other joint with unknowns.
constexpr int DofCount(int normalJointCount, int dofJointCount) {
    return 3 * normalJointCount + dofJointCount - normalJointCount;
}
