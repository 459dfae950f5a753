#include "SparseSolver.h"

#include "SupernodalFactor.h"

#include <algorithm>
#include <cmath>

namespace {

// A pivot of the scaled matrix (whose diagonal is 1) this small means the frame can move
// without straining: a mechanism, whatever round-off made of it.
constexpr double kSmallestPivot = 1e-12;

[[noreturn]] void ThrowSingular() {
    throw math::matrix_error(math::kSingularMatrix);
}

} // namespace

CSparseSolver::CSparseSolver(Factorisation method) : m_method(method) {}

CSparseSolver::~CSparseSolver() = default;

bool CSparseSolver::SamePattern() const {
    const int n = static_cast<int>(m_scaled.outerSize());
    const int nnz = static_cast<int>(m_scaled.nonZeros());
    return static_cast<int>(m_outer.size()) == n + 1 && static_cast<int>(m_inner.size()) == nnz &&
           std::equal(m_outer.begin(), m_outer.end(), m_scaled.outerIndexPtr()) &&
           std::equal(m_inner.begin(), m_inner.end(), m_scaled.innerIndexPtr());
}

void CSparseSolver::Scale(int n, const std::vector<CStructure::StiffnessTerm>& terms) {
    for (const CStructure::StiffnessTerm& term : terms) {
        if (term.r < 0 || term.c < 0 || term.r >= n || term.c >= n) {
            throw math::matrix_error("matrixT::operator(): Index out of range!");
        }
    }
    m_k.resize(n, n);
    m_k.setFromTriplets(terms.begin(), terms.end());
    m_scale.resize(n);
    for (int i = 0; i < n; ++i) {
        const double kii = m_k.coeff(i, i);
        if (!std::isfinite(kii) || kii <= 0) {
            ThrowSingular();
        }
        m_scale(i) = 1 / std::sqrt(kii);
    }
    m_scaled = m_scale.asDiagonal() * m_k * m_scale.asDiagonal();
    m_scaled.makeCompressed();
}

// CHOLMOD is opened only for the first frame that needs it, and only once per solver.
bool CSparseSolver::UsesSupernodal(int n) {
    const bool wanted = m_method == Factorisation::Supernodal ||
                        (m_method == Factorisation::BySize && n >= kSupernodalUnknowns);
    if (wanted && !m_supernodal && !m_supernodalMissing) {
        m_supernodal = CSupernodalFactor::Open();
        m_supernodalMissing = !m_supernodal;
    }
    return wanted && m_supernodal;
}

void CSparseSolver::Analyse(bool supernodal) {
    // Forgotten first, so that a failed analysis is never taken for this pattern's.
    m_outer.clear();
    m_inner.clear();
    m_factorIsSupernodal = supernodal;
    if (supernodal) {
        m_supernodal->Analyse(m_scaled);
    } else {
        m_ldlt.analyzePattern(m_scaled);
    }
    const int n = static_cast<int>(m_scaled.outerSize());
    const int nnz = static_cast<int>(m_scaled.nonZeros());
    m_outer.assign(m_scaled.outerIndexPtr(), m_scaled.outerIndexPtr() + n + 1);
    m_inner.assign(m_scaled.innerIndexPtr(), m_scaled.innerIndexPtr() + nnz);
}

void CSparseSolver::FactoriseSimplicial() {
    m_ldlt.factorize(m_scaled);
    if (m_ldlt.info() != Eigen::Success) {
        ThrowSingular();
    }
    const Eigen::VectorXd& pivots = m_ldlt.vectorD();
    for (int i = 0; i < pivots.size(); ++i) {
        if (!std::isfinite(pivots(i)) || std::fabs(pivots(i)) < kSmallestPivot) {
            ThrowSingular();
        }
    }
}

// The scaled diagonal is 1, so the first pivot is 1 and none exceeds it: the estimate is the
// smallest pivot, and the bound is the simplicial factorisation's.
void CSparseSolver::FactoriseSupernodal() {
    const double rcond = m_supernodal->Factorise(m_scaled);
    if (!(rcond >= kSmallestPivot)) {
        ThrowSingular();
    }
}

const Eigen::VectorXd& CSparseSolver::Solve(int n,
                                            const std::vector<CStructure::StiffnessTerm>& terms,
                                            const math::matrix& f) {
    Scale(n, terms);
    const bool supernodal = UsesSupernodal(n);
    if (!SamePattern() || supernodal != m_factorIsSupernodal) {
        Analyse(supernodal);
    }
    if (supernodal) {
        FactoriseSupernodal();
    } else {
        FactoriseSimplicial();
    }
    m_rhs.resize(n);
    for (int i = 0; i < n; ++i) {
        m_rhs(i) = m_scale(i) * f(static_cast<unsigned>(i), 0);
    }
    if (supernodal) {
        m_supernodal->Solve(m_rhs, m_d);
    } else {
        m_d = m_ldlt.solve(m_rhs);
    }
    m_d = m_scale.asDiagonal() * m_d;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(m_d(i))) {
            ThrowSingular();
        }
    }
    return m_d;
}
