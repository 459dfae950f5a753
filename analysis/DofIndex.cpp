/*
 * Maps a support letter to its freedoms and to its rows, using the header's row formulas.
 */
#include "DofIndex.h"

#include "model/EndCondition.h"

JointFreedoms FreedomsOf(const std::string& support) {
    switch (SupportOf(support)) {
    case Support::Normal:
        return {true, true};
    case Support::Pinned:
        return {false, true};
    case Support::Fixed:
        break;
    }
    // Fixed and any unlisted support fall through to no freedoms.
    return {};
}

JointDofs DofsOf(const std::string& support, int ordinal, int normalJointCount) {
    const JointFreedoms free = FreedomsOf(support);
    if (free.translation) {
        return NormalJointDofs(ordinal);
    }
    // A pinned joint gets only a rotation row, placed after all the normal joints' rows.
    return free.rotation ? PinnedJointDofs(ordinal, normalJointCount) : JointDofs{};
}
