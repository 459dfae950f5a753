#pragma once

#include "AmdOrdering.h"
#include "Structure.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <memory>
#include <vector>

class CSupernodalFactor;

// Solves K d = f for the assembled stiffness by a sparse factorisation of the symmetrically
// scaled matrix diag(s) K diag(s), s = 1/√Kᵢᵢ, so that one pivot threshold serves frames of
// any size and units. Both factorisations use SuiteSparse's AMD ordering: a simplicial LDLᵀ
// for small frames, and CHOLMOD's supernodal LLᵀ, loaded on first use, from
// kSupernodalUnknowns on, where its dense blocks pay for loading it. It keeps its storage, its
// ordering and its symbolic factor between solutions: a repaint of an unchanged frame only
// refactorises.
class CSparseSolver {
public:
    // Measured on rigid frames: below this the simplicial factorisation is as quick, and the
    // supernodal one would add the loading of CHOLMOD and OpenBLAS to the run.
    static constexpr int kSupernodalUnknowns = 20000;

    enum class Factorisation { BySize, Simplicial, Supernodal };

    // Factorisation::Simplicial or ::Supernodal fix the method whatever the size (to compare
    // them); the supernodal one falls back to the simplicial when CHOLMOD is not installed.
    explicit CSparseSolver(Factorisation method = Factorisation::BySize);
    CSparseSolver(const CSparseSolver&) = delete;
    CSparseSolver& operator=(const CSparseSolver&) = delete;
    ~CSparseSolver();

    // Throws the singular-matrix error when a diagonal term is not positive, a pivot of the
    // scaled matrix is below the threshold (for LLᵀ: the matrix is not positive definite or
    // its reciprocal condition estimate, the smallest over the largest pivot, is below it),
    // or the result is not finite.
    const Eigen::VectorXd& Solve(int n, const std::vector<CStructure::StiffnessTerm>& terms,
                                 const math::matrix& f);

private:
    void Scale(int n, const std::vector<CStructure::StiffnessTerm>& terms);
    bool SamePattern() const;
    bool UsesSupernodal(int n);
    void Analyse(bool supernodal);
    void FactoriseSimplicial();
    void FactoriseSupernodal();

    Factorisation m_method;
    Eigen::SparseMatrix<double> m_k;
    Eigen::SparseMatrix<double> m_scaled;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, CAmdOrdering> m_ldlt;
    std::unique_ptr<CSupernodalFactor> m_supernodal;
    bool m_supernodalMissing = false;
    bool m_factorIsSupernodal = false;
    std::vector<int> m_outer; // pattern the ordering was computed for
    std::vector<int> m_inner;
    Eigen::VectorXd m_scale;
    Eigen::VectorXd m_rhs;
    Eigen::VectorXd m_d;
};
