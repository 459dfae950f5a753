#pragma once

#include <Eigen/SparseCore>

#include <memory>

class CCholmodLibrary;
struct cholmod_common_struct;
struct cholmod_factor_struct;

// CHOLMOD's supernodal Cholesky factorisation LLᵀ (with SuiteSparse's AMD ordering) of a
// symmetric matrix whose diagonal is 1, for the large frames where its dense blocks on an
// optimised BLAS pay for loading them. The symbolic analysis is kept until Analyse is called
// again, so that a repaint of an unchanged frame only refactorises.
class CSupernodalFactor {
public:
    // Nothing when the system lacks CHOLMOD.
    static std::unique_ptr<CSupernodalFactor> Open();

    explicit CSupernodalFactor(std::shared_ptr<const CCholmodLibrary> library);
    CSupernodalFactor(const CSupernodalFactor&) = delete;
    CSupernodalFactor& operator=(const CSupernodalFactor&) = delete;
    ~CSupernodalFactor();

    // The ordering and the symbolic factor for the pattern of a (both triangles stored).
    void Analyse(const Eigen::SparseMatrix<double>& a);
    // Factorises a (of the analysed pattern). Its reciprocal condition estimate, the smallest
    // over the largest pivot of LDLᵀ; 0 when a is not positive definite. Throws std::bad_alloc
    // when CHOLMOD runs out of memory.
    double Factorise(const Eigen::SparseMatrix<double>& a);
    // x = A⁻¹ b with the last factorisation.
    void Solve(const Eigen::VectorXd& b, Eigen::VectorXd& x);

private:
    void FreeFactor();
    void ThrowOnFailure() const;

    std::shared_ptr<const CCholmodLibrary> m_library;
    std::unique_ptr<cholmod_common_struct> m_common;
    cholmod_factor_struct* m_factor = nullptr;
};
