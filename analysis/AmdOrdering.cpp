/*
 * Wraps SuiteSparse's AMD routine twice: as a plain function over compressed-column index arrays,
 * and as an Eigen ordering functor. The functor makes sure the pattern is compressed, hands its
 * arrays to that function, then copies the returned order into Eigen's permutation.
 */
#include "AmdOrdering.h"

#include <amd.h>

#include <algorithm>
#include <new>
#include <stdexcept>

std::vector<int> AmdOrder(int n, const int* outer, const int* inner) {
    std::vector<int> order(static_cast<std::size_t>(n));
    // An empty matrix gets an empty order without calling AMD.
    if (n == 0) {
        return order;
    }
    double control[AMD_CONTROL];
    amd_defaults(control);
    const int status = amd_order(n, outer, inner, order.data(), control, nullptr);
    if (status == AMD_OUT_OF_MEMORY) {
        throw std::bad_alloc();
    }
    // AMD_OK_BUT_JUMBLED (unsorted or duplicate row indices) still yields a valid order, so only
    // the other statuses throw.
    if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) {
        throw std::invalid_argument("the stiffness pattern could not be ordered");
    }
    return order;
}

void CAmdOrdering::operator()(const Matrix& a, PermutationType& perm) const {
    std::vector<int> order;
    if (a.isCompressed()) {
        order = AmdOrder(static_cast<int>(a.cols()), a.outerIndexPtr(), a.innerIndexPtr());
    } else {
        // An uncompressed Eigen matrix can leave gaps in its inner array, so a compressed copy
        // supplies contiguous columns.
        Matrix compressed = a;
        compressed.makeCompressed();
        order = AmdOrder(static_cast<int>(a.cols()), compressed.outerIndexPtr(),
                         compressed.innerIndexPtr());
    }
    perm.resize(static_cast<Eigen::Index>(order.size()));
    std::copy(order.begin(), order.end(), perm.indices().data());
}
