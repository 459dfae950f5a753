#pragma once

class CJoint;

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

// The rows of a joint among the joints with unknowns, from its ordinal and its support: one
// that is not normal is taken as pinned, as only normal and pinned joints have unknowns.
JointDofs DofsOf(const CJoint& dofJoint, int normalJointCount);

// The length of the vector: three unknowns a normal joint, one every other joint with unknowns.
constexpr int DofCount(int normalJointCount, int dofJointCount) {
    return 3 * normalJointCount + dofJointCount - normalJointCount;
}
