#include "Structure.h"

#include "DofIndex.h"
#include "JointIndex.h"
#include "Mechanism.h"
#include "Reactions.h"
#include "SparseSolver.h"
#include "model/EndCondition.h"
#include "platform/MessageSink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char* const kAllFixed = "The ends of all beams can not be fixed! Redefine problem!";
const char* const kSingular =
    "(2). STRUCTURE DEFINED ILLEGALLY!! \n,GO TO PROBLEM SPECIFICATION \n THEN RE-START AFRESH!!";

// Reads a value of D with its index checked.
double DofValue(const math::matrix& d, int index) {
    if (index < 0) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

// A pinned end's moment is certainly zero only when no other beam end shares its joint and
// the joint carries no couple; otherwise the shared rotation carries a moment across it.
class CFreePinnedEnds {
public:
    CFreePinnedEnds(const std::vector<CBeam>& beams, const std::vector<CJoint>& dofJoints)
        : m_dofJoints(dofJoints), m_dofIndex(dofJoints) {
        for (const CBeam& beam : beams) {
            ++m_endsAt[PositionKey(beam.GetEnd1())];
            ++m_endsAt[PositionKey(beam.GetEnd2())];
        }
    }

    bool MomentIsFree(CPoint end) const {
        const auto ends = m_endsAt.find(PositionKey(end));
        if (ends == m_endsAt.end() || ends->second != 1) {
            return false;
        }
        const std::size_t joint = m_dofIndex.First(end);
        return joint != CJointIndex::npos && m_dofJoints[joint].GetCouple() == 0;
    }

private:
    const std::vector<CJoint>& m_dofJoints;
    CJointIndex m_dofIndex;
    std::unordered_map<std::uint64_t, int, PositionKeyHash> m_endsAt;
};

bool HasPinnedEnd(const std::vector<CBeam>& beams) {
    return std::any_of(beams.begin(), beams.end(), [](const CBeam& beam) {
        return IsPinned(beam.GetEnd1Cond()) || IsPinned(beam.GetEnd2Cond());
    });
}

} // namespace

void CStructure::BuildJointLoads() {
    m_matJointLoads.SetSize(static_cast<unsigned>(m_nDof), 1);
    m_matJointLoads.SetZero();
    const auto row = [](int index) { return static_cast<unsigned>(index); };
    for (const CJoint& joint : m_vecDofJoints) {
        const JointDofs dofs = DofsOf(joint.GetSupport(), joint.GetDofOrdinal(), m_nNormalJoints);
        // Loads are assigned, not added; the vertical load is entered positive downward. A load
        // the joint's support holds goes into the support, not into the analysis.
        if (joint.GetHorizLoad() != 0 && dofs.x != kNoDof) {
            m_matJointLoads(row(dofs.x), 0) = joint.GetHorizLoad();
        }
        if (joint.GetVertLoad() != 0 && dofs.y != kNoDof) {
            m_matJointLoads(row(dofs.y), 0) = -joint.GetVertLoad();
        }
        if (joint.GetCouple() != 0 && dofs.rotation != kNoDof) {
            m_matJointLoads(row(dofs.rotation), 0) = joint.GetCouple();
        }
    }
}

// F = Σ Aᵀ Q over the beams, then + P.
void CStructure::BuildLoadVector() {
    m_matLoads.SetSize(static_cast<unsigned>(m_nDof), 1);
    m_matLoads.SetZero();
    for (const CBeam& beam : m_vecBeams) {
        const math::matrix& block = beam.GetTransformBlock();
        const math::matrix& q = beam.GetNodalLoads();
        const std::array<int, 6>& dofs = beam.GetDofIndices();
        for (unsigned c = 0; c < 6; ++c) {
            if (dofs[c] < 0) {
                continue;
            }
            double sum = 0;
            for (unsigned r = 0; r < 6; ++r) {
                sum += block(r, c) * q(r, 0);
            }
            m_matLoads(static_cast<unsigned>(dofs[c]), 0) += sum;
        }
    }
    m_matLoads += m_matJointLoads;
}

void CStructure::SolveDisplacements() {
    if (!m_solver.solver) {
        m_solver.solver = std::make_shared<CSparseSolver>();
    }
    const Eigen::VectorXd& d = m_solver.solver->Solve(m_nDof, m_stiffnessTerms, m_matLoads);
    m_matDisplacements.SetSize(static_cast<unsigned>(m_nDof), 1);
    for (int i = 0; i < m_nDof; ++i) {
        m_matDisplacements(static_cast<unsigned>(i), 0) = d(i);
    }
}

void CStructure::ComputeEndForces() {
    std::optional<CFreePinnedEnds> pinned;
    if (HasPinnedEnd(m_vecBeams)) {
        pinned.emplace(m_vecBeams, m_vecDofJoints);
    }
    for (CBeam& beam : m_vecBeams) {
        const math::matrix& block = beam.GetTransformBlock();
        const std::array<int, 6>& dofs = beam.GetDofIndices();
        const math::matrix& k = beam.GetLocalStiffness();
        double local[6];
        for (unsigned r = 0; r < 6; ++r) {
            local[r] = 0;
            for (unsigned c = 0; c < 6; ++c) {
                local[r] += block(r, c) * DofValue(m_matDisplacements, dofs[c]);
            }
        }
        math::matrix& forces = beam.GetEndForces();
        forces.SetSize(6, 1);
        for (unsigned r = 0; r < 6; ++r) {
            double sum = 0;
            for (unsigned c = 0; c < 6; ++c) {
                sum += k(r, c) * local[c];
            }
            forces(r, 0) = sum - beam.GetNodalLoads()(r, 0);
        }
        // From the anticlockwise end moment to the sagging-positive bending moment.
        forces(2, 0) = -forces(2, 0);
        if (IsPinned(beam.GetEnd1Cond()) && pinned->MomentIsFree(beam.GetEnd1())) {
            forces(2, 0) = 0;
        }
        if (IsPinned(beam.GetEnd2Cond()) && pinned->MomentIsFree(beam.GetEnd2())) {
            forces(5, 0) = 0;
        }
    }
}

// A frame that can move is found from its shape first; round-off can hide a mechanism from the
// factorisation's pivots, which remain the second line. Both say so in the same words, and the
// shape also tells which part moves.
void CStructure::Solve(bool& loadsComplete, CMessageSink& messages) {
    if (m_nDof < 1) {
        messages.Show(kAllFixed);
        loadsComplete = false;
        return;
    }
    const std::vector<std::string> moving = FindMechanisms(m_vecJoints, m_vecBeams);
    if (!moving.empty()) {
        std::string text = std::string(math::kSingularMatrix) + kSingular;
        for (const std::string& part : moving) {
            text += "\n" + part;
        }
        messages.Show(text);
        loadsComplete = false;
        return;
    }
    // A load vector that overflowed would reach the factorisation as not-a-number pivots and be
    // told as a mechanism; it is a load out of proportion.
    bool loadsFinite = false;
    try {
        BuildJointLoads();
        BuildLoadVector();
        loadsFinite = math::AllFinite(m_matLoads);
        if (loadsFinite) {
            SolveDisplacements();
            ComputeEndForces();
        }
    } catch (const std::exception& e) {
        messages.Show(std::string(e.what()) + kSingular);
        loadsComplete = false;
        return;
    }
    if (!loadsFinite || !ResultsAreFinite()) {
        messages.Show(kResultsNotFinite);
        loadsComplete = false;
    }
}

// The reactions and the equilibrium check are results too: finite end forces can still sum
// past the largest number at a support, and loads out of all proportion past it in the check.
bool CStructure::ResultsAreFinite() const {
    if (!math::AllFinite(m_matDisplacements)) {
        return false;
    }
    if (!std::all_of(m_vecBeams.begin(), m_vecBeams.end(),
                     [](const CBeam& beam) { return math::AllFinite(beam.GetEndForces()); })) {
        return false;
    }
    const std::vector<SupportReaction> reactions = SupportReactions(*this);
    const bool reactionsFinite =
        std::all_of(reactions.begin(), reactions.end(), [](const SupportReaction& r) {
            return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.moment);
        });
    return reactionsFinite && std::isfinite(EquilibriumResidual(*this, reactions));
}
