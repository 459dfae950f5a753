#include "DofIndex.h"

#include "model/EndCondition.h"
#include "model/Joint.h"

JointDofs DofsOf(const CJoint& dofJoint, int normalJointCount) {
    const int n = dofJoint.GetDofOrdinal();
    return IsNormal(dofJoint.GetSupport()) ? NormalJointDofs(n)
                                           : PinnedJointDofs(n, normalJointCount);
}
