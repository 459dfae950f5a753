#include "Structure.h"

#include "DofIndex.h"
#include "JointIndex.h"
#include "LoadChecks.h"
#include "MemberAxes.h"
#include "PropertyIndex.h"

#include "model/EndCondition.h"
#include "platform/MessageSink.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const char* const kIllegalStructure =
    "(1). STRUCTURE DEFINED ILLEGALLY\n,GO TO PROBLEM SPECIFICATION \n,THEN RE-START AFRESH!!";
const char* const kNoBeams = "This problem has no beams, so there is nothing to solve: draw the "
                             "frame and define it before solving it.";

std::string BeamName(const CBeam& beam) {
    return "Beam " + std::to_string(beam.GetBeam());
}

bool Positive(double v) {
    return std::isfinite(v) && v > 0;
}

// What makes a beam impossible to analyse, or an empty text when it can be analysed.
std::string BeamDefect(const CBeam& beam, const CPropertyIndex& groups) {
    if (groups.Find(beam.GetProperty()) == nullptr) {
        return BeamName(beam) + ": its property group " + std::to_string(beam.GetProperty()) +
               " is not defined. ";
    }
    if (beam.GetEnd1() == beam.GetEnd2()) {
        return BeamName(beam) + ": both its ends lie at the same point. ";
    }
    if (!Positive(beam.GetLength())) {
        return BeamName(beam) + ": its length is not a number above 0. ";
    }
    if (!Positive(beam.GetYoungsModulus()) || !Positive(beam.GetArea()) ||
        !Positive(beam.GetSecondMoment())) {
        return BeamName(beam) + ": its Young's modulus, area and second moment of area must " +
               "all be above 0. ";
    }
    return {};
}

} // namespace

namespace {

// Where the numbering finds the joints of beam ends: the joints with unknowns and all joints,
// each through an index of their positions.
struct EndLookup {
    const std::vector<CJoint>& dofJoints;
    const CJointIndex& dofIndex;
    const std::vector<CJoint>& joints;
    const CJointIndex& jointIndex;
    int normalJoints;
};

// An end whose condition does not agree with the support of its joint, or that has no joint.
[[noreturn]] void RefuseEnd(const CBeam& beam, int end, char letter, CPoint pos,
                            const EndLookup& lookup) {
    const std::string prefix =
        BeamName(beam) + ", end " + std::to_string(end) + ": end condition " + letter;
    const std::size_t at = lookup.jointIndex.First(pos);
    if (at == CJointIndex::npos) {
        throw std::runtime_error(prefix + " has no joint at its position. ");
    }
    throw std::runtime_error(prefix + " does not match the support " +
                             SupportLetter(SupportOf(lookup.joints[at].GetSupport())) +
                             " of its joint. ");
}

// The unknowns of the beam end at pos whose condition is given, from the first DOF joint
// there; an end that has no DOF joint of its own kind there cannot be numbered. A fixed end
// has no unknowns, but its joint must be a fixed support too: otherwise the end would be
// clamped to the ground while its joint moves with the other beams.
JointDofs FindEndDofs(const CBeam& beam, int end, const EndLookup& lookup) {
    const CPoint pos = end == 1 ? beam.GetEnd1() : beam.GetEnd2();
    const std::string condition = end == 1 ? beam.GetEnd1Cond() : beam.GetEnd2Cond();
    if (IsFixed(condition)) {
        const std::size_t at = lookup.jointIndex.First(pos);
        if (at == CJointIndex::npos || !IsFixed(lookup.joints[at].GetSupport())) {
            RefuseEnd(beam, end, 'F', pos, lookup);
        }
        return {};
    }
    const bool normal = IsNormal(condition);
    if (!normal && !IsPinned(condition)) {
        return {};
    }
    const std::size_t at = lookup.dofIndex.First(pos);
    if (at != CJointIndex::npos) {
        const CJoint& joint = lookup.dofJoints[at];
        const int n = joint.GetDofOrdinal();
        const int normalJoints = lookup.normalJoints;
        const bool numbered = normal ? IsNormal(joint.GetSupport()) && n >= 1 && n <= normalJoints
                                     : IsPinned(joint.GetSupport()) && n > normalJoints;
        if (numbered) {
            return DofsOf(joint.GetSupport(), n, normalJoints);
        }
    }
    RefuseEnd(beam, end, normal ? 'N' : 'P', pos, lookup);
}

void CheckColumn(int column, int nDof) {
    if (column >= nDof) {
        throw math::matrix_error("matrixT::operator(): Index out of range!");
    }
}

// Writes one end's rows (0..2 or 3..5) of the block and its three column slots.
void FillEnd(CBeam& beam, unsigned first, const JointDofs& dofs, const MemberAxes& axes, int nDof) {
    CheckColumn(dofs.x, nDof);
    CheckColumn(dofs.y, nDof);
    CheckColumn(dofs.rotation, nDof);
    math::matrix& block = beam.GetTransformBlock();
    std::array<int, 6>& indices = beam.GetDofIndices();
    const unsigned sx = first;
    const unsigned sy = first + 1;
    const unsigned sr = first + 2;
    indices[sx] = dofs.x;
    indices[sy] = dofs.y;
    indices[sr] = dofs.rotation;
    if (dofs.rotation >= 0) {
        block(sr, sr) = 1;
    }
    if (dofs.x < 0) {
        return;
    }
    block(sx, sx) = axes.ux;
    block(sx, sy) = axes.uy;
    block(sy, sx) = axes.vx;
    block(sy, sy) = axes.vy;
}

void FillTransform(CBeam& beam, const EndLookup& lookup, int nDof) {
    const JointDofs end1 = FindEndDofs(beam, 1, lookup);
    const JointDofs end2 = FindEndDofs(beam, 2, lookup);
    const MemberAxes axes = AxesOf(beam);
    FillEnd(beam, 0, end1, axes, nDof);
    FillEnd(beam, 3, end2, axes, nDof);
}

} // namespace

bool CStructure::CheckBeams(CMessageSink& messages) {
    if (m_vecBeams.empty()) {
        messages.Show(kNoBeams);
        return false;
    }
    const CPropertyIndex groups(m_vecProperties);
    for (CBeam& beam : m_vecBeams) {
        std::string defect = BeamDefect(beam, groups);
        if (defect.empty()) {
            defect = LoadDefect(beam);
        }
        if (!defect.empty()) {
            messages.Show(defect + kIllegalStructure);
            return false;
        }
    }
    return true;
}

void CStructure::DeriveSupports() {
    for (CJoint& joint : m_vecJoints) {
        joint.ResetSupport();
    }
    ApplyDecidingBeams();
}

// Every joint's support from the beams, exactly as each joint's DeriveSupport gives it, without
// reading every beam for every joint: only the last beam that names a condition at the
// joint's position can decide it, so each joint hears that beam alone. The deciding beam is
// found per position first, so that many joints at one position and many beams ending there
// cost their sum, not their product.
void CStructure::ApplyDecidingBeams() {
    std::unordered_map<std::uint64_t, std::size_t, PositionKeyHash> decidingBeamAt;
    for (std::size_t b = 0; b < m_vecBeams.size(); ++b) {
        const CBeam& beam = m_vecBeams[b];
        const std::pair<CPoint, std::string> ends[2] = {{beam.GetEnd1(), beam.GetEnd1Cond()},
                                                        {beam.GetEnd2(), beam.GetEnd2Cond()}};
        for (const auto& [pos, condition] : ends) {
            if (IsFixed(condition) || IsPinned(condition) || IsNormal(condition)) {
                decidingBeamAt[PositionKey(pos)] = b;
            }
        }
    }
    for (CJoint& joint : m_vecJoints) {
        const auto found = decidingBeamAt.find(PositionKey(joint.GetPos()));
        if (found != decidingBeamAt.end()) {
            joint.DeriveSupportFrom(m_vecBeams[found->second]);
        }
    }
}

void CStructure::NumberJoints() {
    m_vecDofJoints.clear();
    int ordinal = 0;
    for (const CJoint& joint : m_vecJoints) {
        if (IsNormal(joint.GetSupport())) {
            m_vecDofJoints.push_back(joint);
            m_vecDofJoints.back().SetDofOrdinal(++ordinal);
        }
    }
    m_nNormalJoints = ordinal;
    for (CJoint& joint : m_vecJoints) {
        if (IsPinned(joint.GetSupport())) {
            joint.SetDofOrdinal(++ordinal);
            m_vecDofJoints.push_back(joint);
        }
    }
}

void CStructure::NumberDofs(bool& loadsComplete, CMessageSink& messages) {
    if (!loadsComplete) {
        return;
    }
    if (!CheckBeams(messages)) {
        loadsComplete = false;
        return;
    }
    DeriveSupports();
    if (m_vecDofJoints.empty()) {
        NumberJoints();
    }
    // The counts follow the list itself, so that a list kept from an earlier run (or copied
    // with the structure) is never paired with another run's counts.
    m_nNormalJoints = 0;
    for (const CJoint& joint : m_vecDofJoints) {
        m_nNormalJoints += IsNormal(joint.GetSupport()) ? 1 : 0;
    }
    m_nDof = DofCount(m_nNormalJoints, static_cast<int>(m_vecDofJoints.size()));
    if (m_nDof < 1) {
        return;
    }
    for (CBeam& beam : m_vecBeams) {
        beam.GetTransformBlock().SetSize(6, 6);
        beam.GetTransformBlock().SetZero();
        beam.GetDofIndices().fill(-1);
    }
    const CJointIndex dofIndex(m_vecDofJoints);
    const CJointIndex jointIndex(m_vecJoints);
    const EndLookup lookup{m_vecDofJoints, dofIndex, m_vecJoints, jointIndex, m_nNormalJoints};
    try {
        for (CBeam& beam : m_vecBeams) {
            FillTransform(beam, lookup, m_nDof);
        }
    } catch (const std::exception& e) {
        messages.Show(std::string(e.what()) + kIllegalStructure);
        loadsComplete = false;
    }
}
