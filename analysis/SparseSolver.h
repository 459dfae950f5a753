#pragma once

#include "Structure.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <vector>

// Solves K d = f for the assembled stiffness by a sparse LDLᵀ of the symmetrically scaled
// matrix diag(s) K diag(s), s = 1/√Kᵢᵢ, so that one pivot threshold serves frames of any size
// and units. It keeps its storage and its fill-reducing ordering between solutions: a
// repaint of an unchanged frame only refactorises.
class CSparseSolver {
public:
    // Throws the singular-matrix error when a diagonal term is not positive, a pivot of the
    // scaled matrix is below the threshold, or the result is not finite.
    const Eigen::VectorXd& Solve(int n, const std::vector<CStructure::StiffnessTerm>& terms,
                                 const math::matrix& f);

private:
    bool SamePattern() const;

    Eigen::SparseMatrix<double> m_k;
    Eigen::SparseMatrix<double> m_scaled;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> m_ldlt;
    std::vector<int> m_outer; // pattern the ordering was computed for
    std::vector<int> m_inner;
    Eigen::VectorXd m_scale;
    Eigen::VectorXd m_rhs;
    Eigen::VectorXd m_d;
};
