/*
 * Builds the global stiffness as a list of (row, column, value) triplets. Each beam's local 6×6
 * stiffness is turned into the axes of its own unknowns by BᵀkB, and every nonzero entry whose row
 * and column are both real unknowns is appended. GetStiffness sums the triplets into a dense
 * matrix, so the terms of beams sharing a joint add up.
 */
#include "Structure.h"

#include <array>

namespace {

using Block = std::array<std::array<double, 6>, 6>;

Block ToBlock(const math::matrix& m) {
    Block b{};
    for (unsigned i = 0; i < 6; ++i) {
        for (unsigned j = 0; j < 6; ++j) {
            b[i][j] = m(i, j);
        }
    }
    return b;
}

// Bᵀ k B for the beam's 6×6 transformation block B: the beam's stiffness in the columns of
// its own unknowns.
Block TransformedStiffness(const Block& b, const Block& k) {
    // Two passes, first kB and then Bᵀ(kB), each a plain 6×6 product.
    Block kb{};
    for (unsigned i = 0; i < 6; ++i) {
        for (unsigned j = 0; j < 6; ++j) {
            double sum = 0;
            for (unsigned m = 0; m < 6; ++m) {
                sum += k[i][m] * b[m][j];
            }
            kb[i][j] = sum;
        }
    }
    Block result{};
    for (unsigned i = 0; i < 6; ++i) {
        for (unsigned j = 0; j < 6; ++j) {
            double sum = 0;
            for (unsigned m = 0; m < 6; ++m) {
                sum += b[m][i] * kb[m][j];
            }
            result[i][j] = sum;
        }
    }
    return result;
}

} // namespace

// One pass over the beams, so that each beam's matrices are read while they are in the cache.
void CStructure::AssembleStiffness(bool solved) {
    // Without unknowns or the solved flag, the previous triplets are kept, but every beam's nodal
    // loads are still reset below.
    const bool assemble = m_nDof >= 1 && solved;
    if (assemble) {
        m_stiffnessTerms.clear();
        // 36 entries is the most one beam can add.
        m_stiffnessTerms.reserve(m_vecBeams.size() * 36);
    }
    for (CBeam& beam : m_vecBeams) {
        beam.GetNodalLoads().SetSize(6, 1);
        beam.GetNodalLoads().SetZero();
        if (assemble) {
            AddStiffnessTerms(beam);
            ComputeMemberLoads(beam);
        }
    }
}

void CStructure::AddStiffnessTerms(const CBeam& beam) {
    const Block global =
        TransformedStiffness(ToBlock(beam.GetTransformBlock()), ToBlock(beam.GetLocalStiffness()));
    const std::array<int, 6>& dofs = beam.GetDofIndices();
    for (unsigned i = 0; i < 6; ++i) {
        for (unsigned j = 0; j < 6; ++j) {
            // kNoDof (-1) drops the rows and columns a support holds.
            if (dofs[i] >= 0 && dofs[j] >= 0 && global[i][j] != 0) {
                m_stiffnessTerms.push_back({dofs[i], dofs[j], global[i][j]});
            }
        }
    }
}

math::matrix CStructure::GetStiffness() const {
    const unsigned n = m_nDof > 0 ? static_cast<unsigned>(m_nDof) : 0;
    math::matrix k(n, n);
    for (const StiffnessTerm& term : m_stiffnessTerms) {
        // Terms outside the current m_nDof are skipped rather than indexed.
        if (term.r < m_nDof && term.c < m_nDof) {
            k(static_cast<unsigned>(term.r), static_cast<unsigned>(term.c)) += term.v;
        }
    }
    return k;
}
