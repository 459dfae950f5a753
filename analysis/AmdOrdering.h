#pragma once

#include <Eigen/SparseCore>

#include <vector>

// SuiteSparse's approximate minimum degree ordering of a symmetric pattern given in both
// triangles (compressed columns, diagonal allowed). Returns order[k] = the column eliminated
// k-th; throws std::bad_alloc when the ordering cannot get its workspace.
std::vector<int> AmdOrder(int n, const int* outer, const int* inner);

// The ordering as an Eigen ordering method, for the simplicial factorisations: on the
// stiffness of a frame it leaves much less fill than Eigen's own AMD, and the fill is where
// a factorisation's time goes.
struct CAmdOrdering {
    using Matrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
    using PermutationType = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;

    // Eigen hands the full symmetric matrix and expects the permutation from the new
    // numbering to the old one, which is what the order is.
    void operator()(const Matrix& a, PermutationType& perm) const;
};
