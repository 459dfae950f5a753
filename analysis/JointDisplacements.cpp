#include "JointDisplacements.h"

#include "DofIndex.h"
#include "JointIndex.h"
#include "Structure.h"

namespace {

// A row the joint does not have reads zero either way. A negative row of a damaged ordinal
// wraps far out of range, which the matrix refuses with its own error.
double DofValue(const CStructure& structure, int index, RowOutside outside) {
    const math::matrix& d = structure.GetDisplacements();
    if (index == kNoDof) {
        return 0;
    }
    if (outside == RowOutside::ReadsZero &&
        (index < 0 || static_cast<unsigned>(index) >= d.Rows() || d.Cols() < 1)) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

// A joint's displacements from its copy among the joints with unknowns, if it has one, with the
// rows its own support gives it.
JointDisplacement DisplacementFrom(const CStructure& structure, const CJoint& joint,
                                   const CJoint* dof, RowOutside outside) {
    if (dof == nullptr) {
        return {};
    }
    const JointDofs dofs =
        DofsOf(joint.GetSupport(), dof->GetDofOrdinal(), structure.GetNormalJointCount());
    return {DofValue(structure, dofs.x, outside), DofValue(structure, dofs.y, outside),
            DofValue(structure, dofs.rotation, outside)};
}

} // namespace

// The last copy at the joint's position speaks for it.
JointDisplacement DisplacementOf(const CStructure& structure, const CJoint& joint,
                                 RowOutside outside) {
    const CJoint* dof = nullptr;
    for (const CJoint& candidate : structure.GetDofJoints()) {
        if (candidate.GetPos() == joint.GetPos()) {
            dof = &candidate;
        }
    }
    return DisplacementFrom(structure, joint, dof, outside);
}

std::vector<JointDisplacement> JointDisplacements(const CStructure& structure) {
    const std::vector<CJoint>& dofJoints = structure.GetDofJoints();
    const CJointIndex index(dofJoints);
    std::vector<JointDisplacement> result;
    result.reserve(structure.GetJoints().size());
    for (const CJoint& joint : structure.GetJoints()) {
        const std::size_t at = index.Last(joint.GetPos());
        result.push_back(DisplacementFrom(structure, joint,
                                          at == CJointIndex::npos ? nullptr : &dofJoints[at],
                                          RowOutside::ReadsZero));
    }
    return result;
}
