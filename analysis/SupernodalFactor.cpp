/*
 * Wraps CHOLMOD, reached through a loaded CCholmodLibrary, to factorise and solve a sparse
 * symmetric system. One cholmod_common, configured by the constructor, is passed to every call.
 * The calls must come in this order: Analyse once for each sparsity pattern, Factorise for each
 * new set of values, then Solve as often as needed. Each failing CHOLMOD status becomes an
 * exception, except a matrix that is not positive definite, which Factorise reports as 0.
 */
#include "SupernodalFactor.h"

#include "CholmodLibrary.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A view of a (both triangles stored) as CHOLMOD's symmetric matrix that reads only its
// lower triangle; nothing is copied.
cholmod_sparse LowerView(const Eigen::SparseMatrix<double>& a) {
    cholmod_sparse view{};
    view.nrow = static_cast<std::size_t>(a.rows());
    view.ncol = static_cast<std::size_t>(a.cols());
    view.nzmax = static_cast<std::size_t>(a.nonZeros());
    // Packed and sorted are declared below, so a must be in compressed form with ascending row
    // indices in each column; Eigen's column-major arrays then serve as CHOLMOD's columns
    // directly.
    view.p = const_cast<int*>(a.outerIndexPtr());
    view.i = const_cast<int*>(a.innerIndexPtr());
    view.x = const_cast<double*>(a.valuePtr());
    // With stype -1 CHOLMOD reads only the entries on or below the diagonal, so the upper triangle
    // that Eigen also stores is ignored.
    view.stype = -1;
    view.itype = CHOLMOD_INT;
    view.xtype = CHOLMOD_REAL;
    view.dtype = CHOLMOD_DOUBLE;
    view.sorted = 1;
    view.packed = 1;
    return view;
}

cholmod_dense ColumnView(const Eigen::VectorXd& b) {
    cholmod_dense view{};
    view.nrow = static_cast<std::size_t>(b.size());
    view.ncol = 1;
    view.nzmax = view.nrow;
    // One column whose leading dimension equals its length, so b's contiguous data serves as it
    // is.
    view.d = view.nrow;
    view.x = const_cast<double*>(b.data());
    view.xtype = CHOLMOD_REAL;
    view.dtype = CHOLMOD_DOUBLE;
    return view;
}

} // namespace

std::unique_ptr<CSupernodalFactor> CSupernodalFactor::Open() {
    std::shared_ptr<const CCholmodLibrary> library = CCholmodLibrary::Open();
    if (!library) {
        return nullptr;
    }
    return std::make_unique<CSupernodalFactor>(std::move(library));
}

CSupernodalFactor::CSupernodalFactor(std::shared_ptr<const CCholmodLibrary> library)
    : m_library(std::move(library)), m_common(std::make_unique<cholmod_common>()) {
    m_library->start(m_common.get());
    // The refusal is the caller's to tell; CHOLMOD must not print its own.
    m_common->print = 0;
    // With printing off and no handler, a failure shows only in status, which ThrowOnFailure reads
    // after each call.
    m_common->error_handler = nullptr;
    // Only AMD is tried, instead of CHOLMOD's default of comparing several orderings.
    m_common->nmethods = 1;
    m_common->method[0].ordering = CHOLMOD_AMD;
    m_common->postorder = 1;
    m_common->supernodal = CHOLMOD_SUPERNODAL;
}

CSupernodalFactor::~CSupernodalFactor() {
    // The factor is freed while the common is still started; finish then releases the common's own
    // workspace.
    FreeFactor();
    m_library->finish(m_common.get());
}

void CSupernodalFactor::FreeFactor() {
    if (m_factor != nullptr) {
        m_library->free_factor(&m_factor, m_common.get());
    }
}

void CSupernodalFactor::ThrowOnFailure() const {
    if (m_common->status == CHOLMOD_OUT_OF_MEMORY || m_common->status == CHOLMOD_TOO_LARGE) {
        throw std::bad_alloc();
    }
    // Positive statuses are warnings and pass here; CHOLMOD_NOT_POSDEF is one of them and is left
    // for Factorise to turn into 0.
    if (m_common->status < CHOLMOD_OK) {
        throw std::runtime_error("the supernodal factorisation failed (CHOLMOD status " +
                                 std::to_string(m_common->status) + ")");
    }
}

void CSupernodalFactor::Analyse(const Eigen::SparseMatrix<double>& a) {
    // Drops any earlier symbolic factor, so that analysing a new pattern replaces it.
    FreeFactor();
    cholmod_sparse view = LowerView(a);
    m_factor = m_library->analyze(&view, m_common.get());
    ThrowOnFailure();
    if (m_factor == nullptr) {
        throw std::bad_alloc();
    }
}

double CSupernodalFactor::Factorise(const Eigen::SparseMatrix<double>& a) {
    cholmod_sparse view = LowerView(a);
    // Needs an earlier Analyse of a matrix with the same pattern, because m_factor carries the
    // symbolic result in and the numeric one out.
    m_library->factorize(&view, m_factor, m_common.get());
    ThrowOnFailure();
    if (m_common->status == CHOLMOD_NOT_POSDEF) {
        return 0;
    }
    return m_library->rcond(m_factor, m_common.get());
}

void CSupernodalFactor::Solve(const Eigen::VectorXd& b, Eigen::VectorXd& x) {
    x.resize(b.size());
    cholmod_dense view = ColumnView(b);
    // CHOLMOD allocates the solution itself; it is copied into x and then freed, so x never points
    // into CHOLMOD memory.
    cholmod_dense* solution = m_library->solve(CHOLMOD_A, m_factor, &view, m_common.get());
    ThrowOnFailure();
    if (solution == nullptr) {
        throw std::bad_alloc();
    }
    const auto* values = static_cast<const double*>(solution->x);
    std::copy(values, values + x.size(), x.data());
    m_library->free_dense(&solution, m_common.get());
}
