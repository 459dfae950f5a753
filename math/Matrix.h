#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace math {

class matrix_error : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What an inversion says of a singular matrix; the analysis says the same of a frame that can
// move, whether the factorisation or the frame's shape shows it.
inline constexpr const char* kSingularMatrix = "matrixT::operator!: Inversion of a singular matrix";

// Dense matrix with cheap copies: handles share one representation and a handle takes a
// private copy only before it writes to a shared one. Rows are reached through pointers so
// that the inversion's row exchanges are pointer exchanges.
template <class T> class matrixT {
public:
    explicit matrixT(unsigned rows = 0, unsigned cols = 0) : m_rep(RepPtr::Make(rows, cols)) {}
    matrixT(const matrixT&) = default;
    matrixT& operator=(const matrixT&) = default;
    // A move shares the storage like a copy, so that the source stays a usable matrix.
    matrixT(matrixT&& other) noexcept : m_rep(other.m_rep) {}
    matrixT& operator=(matrixT&& other) noexcept {
        m_rep = other.m_rep;
        return *this;
    }

    unsigned Rows() const { return m_rep->rows; }
    unsigned Cols() const { return m_rep->cols; }
    // Number of handles sharing this matrix's storage.
    long RefCount() const { return m_rep.use_count(); }

    // Writes go through this proxy, so that reading a shared matrix never copies it.
    class ElementRef {
    public:
        operator T() const { return m_matrix.m_rep->row[m_i][m_j]; }
        ElementRef& operator=(T value) {
            Writable() = value;
            return *this;
        }
        ElementRef& operator=(const ElementRef& other) { return *this = static_cast<T>(other); }
        ElementRef& operator+=(T value) {
            Writable() += value;
            return *this;
        }
        ElementRef& operator-=(T value) {
            Writable() -= value;
            return *this;
        }
        ElementRef& operator*=(T value) {
            Writable() *= value;
            return *this;
        }
        ElementRef& operator/=(T value) {
            Writable() /= value;
            return *this;
        }

    private:
        friend class matrixT;
        ElementRef(matrixT& m, unsigned i, unsigned j) : m_matrix(m), m_i(i), m_j(j) {}
        ElementRef(const ElementRef&) = default;
        T& Writable() {
            m_matrix.Detach();
            return m_matrix.m_rep->row[m_i][m_j];
        }
        matrixT& m_matrix;
        unsigned m_i;
        unsigned m_j;
    };

    ElementRef operator()(unsigned i, unsigned j) {
        CheckIndex(i, j);
        return ElementRef(*this, i, j);
    }
    T operator()(unsigned i, unsigned j) const {
        CheckIndex(i, j);
        return m_rep->row[i][j];
    }

    // Becomes a rows x cols matrix holding these values, written straight into its storage.
    template <std::size_t rows, std::size_t cols> void Assign(const T (&values)[rows][cols]) {
        SetSize(static_cast<unsigned>(rows), static_cast<unsigned>(cols));
        Detach();
        for (std::size_t i = 0; i < rows; ++i) {
            std::copy_n(values[i], cols, m_rep->row[i]);
        }
    }

    // Resizes keeping the top-left block; every element outside the old size becomes zero.
    void SetSize(unsigned rows, unsigned cols) {
        const unsigned oldRows = Rows();
        const unsigned oldCols = Cols();
        if (rows == oldRows && cols == oldCols) {
            return;
        }
        if (rows != m_rep->allocRows || cols != m_rep->allocCols) {
            RepPtr fresh = RepPtr::Make(rows, cols);
            const unsigned keepRows = std::min(rows, oldRows);
            const unsigned keepCols = std::min(cols, oldCols);
            for (unsigned i = 0; i < keepRows; ++i) {
                std::copy_n(m_rep->row[i], keepCols, fresh->row[i]);
            }
            m_rep = std::move(fresh);
        } else {
            Detach();
            m_rep->rows = rows;
            m_rep->cols = cols;
        }
        for (unsigned i = 0; i < rows; ++i) {
            const unsigned from = i >= oldRows ? 0 : std::min(oldCols, cols);
            std::fill(m_rep->row[i] + from, m_rep->row[i] + cols, T(0));
        }
    }

    void SetZero() {
        Detach();
        for (unsigned i = 0; i < Rows(); ++i) {
            std::fill_n(m_rep->row[i], Cols(), T(0));
        }
    }

    void SetIdentity() {
        Detach();
        const unsigned n = std::min(Rows(), Cols());
        m_rep->rows = n;
        m_rep->cols = n;
        for (unsigned i = 0; i < n; ++i) {
            std::fill_n(m_rep->row[i], n, T(0));
            m_rep->row[i][i] = T(1);
        }
    }

    matrixT& operator+=(const matrixT& m) {
        if (Rows() != m.Rows() || Cols() != m.Cols()) {
            throw matrix_error("matrixT::operator+= : Inconsistent matrix sizes in addition!");
        }
        const matrixT other = m; // keeps m alive and unchanged if it shares our storage
        Detach();
        for (unsigned i = 0; i < Rows(); ++i) {
            for (unsigned j = 0; j < Cols(); ++j) {
                m_rep->row[i][j] += other.m_rep->row[i][j];
            }
        }
        return *this;
    }

    matrixT& operator-=(const matrixT& m) {
        if (Rows() != m.Rows() || Cols() != m.Cols()) {
            throw matrix_error("matrixT::operator-= : Inconsistent matrix sizes in subtraction!");
        }
        const matrixT other = m;
        Detach();
        for (unsigned i = 0; i < Rows(); ++i) {
            for (unsigned j = 0; j < Cols(); ++j) {
                m_rep->row[i][j] -= other.m_rep->row[i][j];
            }
        }
        return *this;
    }

    matrixT& operator*=(const matrixT& m) {
        if (Cols() != m.Rows()) {
            throw matrix_error(
                "matrixT::operator*= : Inconsistent matrix sizes in multiplication!");
        }
        // Every result element starts at zero and takes its terms in the order k = 0, 1, ...;
        // running k outside j keeps that order while reading the right operand row by row,
        // and a band of result rows shares each right row while it is in cache.
        RepPtr result = RepPtr::Make(Rows(), m.Cols());
        const unsigned inner = Cols();
        const unsigned width = m.Cols();
        constexpr unsigned band = 16;
        for (unsigned first = 0; first < Rows(); first += band) {
            const unsigned last = std::min(Rows(), first + band);
            for (unsigned k = 0; k < inner; ++k) {
                const T* right = m.m_rep->row[k];
                for (unsigned i = first; i < last; ++i) {
                    const T factor = m_rep->row[i][k];
                    T* out = result->row[i];
                    for (unsigned j = 0; j < width; ++j) {
                        out[j] += factor * right[j];
                    }
                }
            }
        }
        m_rep = std::move(result);
        return *this;
    }

    friend matrixT operator*(const matrixT& a, const matrixT& b) {
        matrixT result = a;
        result *= b;
        return result;
    }

    friend matrixT operator-(const matrixT& a, const matrixT& b) {
        matrixT result = a;
        result -= b;
        return result;
    }

    friend matrixT Transpose(const matrixT& a) {
        matrixT result(a.Cols(), a.Rows());
        for (unsigned i = 0; i < a.Rows(); ++i) {
            for (unsigned j = 0; j < a.Cols(); ++j) {
                result.m_rep->row[j][i] = a.m_rep->row[i][j];
            }
        }
        return result;
    }

    // Gauss-Jordan inverse with partial pivoting. The first of equal maxima is the pivot and
    // a zero is never chosen; any non-zero pivot is accepted.
    friend matrixT operator!(const matrixT& a) {
        if (a.Rows() != a.Cols()) {
            throw matrix_error("matrixT::operator!: Inversion of a non-square matrix");
        }
        const unsigned n = a.Rows();
        matrixT work = a;
        work.Detach(true);
        matrixT inverse(n, n);
        inverse.SetIdentity();
        auto& w = work.m_rep->row;
        auto& r = inverse.m_rep->row;
        for (unsigned k = 0; k < n; ++k) {
            const unsigned p = PivotRow(work, k);
            if (w[p][k] == T(0)) {
                throw matrix_error(kSingularMatrix);
            }
            if (p != k) {
                std::swap(w[p], w[k]);
                std::swap(r[p], r[k]);
            }
            T* pivotRow = w[k];
            T* pivotResult = r[k];
            const T pivot = pivotRow[k];
            for (unsigned j = 0; j < n; ++j) {
                pivotRow[j] /= pivot;
                pivotResult[j] /= pivot;
            }
            for (unsigned i = 0; i < n; ++i) {
                if (i == k) {
                    continue;
                }
                T* row = w[i];
                T* result = r[i];
                const T f = row[k];
                for (unsigned j = 0; j < n; ++j) {
                    row[j] -= f * pivotRow[j];
                    result[j] -= f * pivotResult[j];
                }
            }
        }
        return inverse;
    }

private:
    // A representation is one block of memory: its header, the row pointers and the elements
    // (zeroed, so that nothing ever reads garbage), exactly as large as the matrix. row[i]
    // points at row i's place among the elements; the inversion's row exchanges permute the
    // pointers. One allocation makes a matrix of any size, and a beam's small matrices stay
    // small.
    struct Rep {
        std::atomic<long> refs{1};
        unsigned rows;
        unsigned cols;
        unsigned allocRows;
        unsigned allocCols;
        T** row;

        Rep(unsigned r, unsigned c) : rows(r), cols(c), allocRows(r), allocCols(c), row(nullptr) {}
    };

    static constexpr std::size_t RoundUp(std::size_t bytes, std::size_t alignment) {
        return (bytes + alignment - 1) / alignment * alignment;
    }
    static constexpr std::size_t kRowsOffset = RoundUp(sizeof(Rep), alignof(T*));
    static std::size_t ElementsOffset(unsigned rows) {
        return RoundUp(kRowsOffset + std::size_t{rows} * sizeof(T*), alignof(T));
    }

    // An owning, counting handle to a representation: what a shared pointer would be, in one
    // allocation instead of several.
    class RepPtr {
    public:
        static RepPtr Make(unsigned r, unsigned c) {
            const std::size_t n = std::size_t{r} * c;
            void* block = ::operator new(ElementsOffset(r) + n * sizeof(T));
            Rep* rep = ::new (block) Rep(r, c);
            auto* bytes = static_cast<unsigned char*>(block);
            rep->row = reinterpret_cast<T**>(bytes + kRowsOffset);
            T* data = reinterpret_cast<T*>(bytes + ElementsOffset(r));
            std::uninitialized_fill_n(data, n, T(0));
            for (unsigned i = 0; i < r; ++i) {
                rep->row[i] = data + std::size_t{i} * c;
            }
            return RepPtr(rep);
        }
        static RepPtr Copy(const Rep& other) {
            RepPtr copy = Make(other.allocRows, other.allocCols);
            copy->rows = other.rows;
            copy->cols = other.cols;
            for (unsigned i = 0; i < other.allocRows; ++i) {
                std::copy_n(other.row[i], other.allocCols, copy->row[i]);
            }
            return copy;
        }

        RepPtr(const RepPtr& other) noexcept : m_rep(other.m_rep) {
            m_rep->refs.fetch_add(1, std::memory_order_relaxed);
        }
        RepPtr(RepPtr&& other) noexcept : m_rep(std::exchange(other.m_rep, nullptr)) {}
        RepPtr& operator=(RepPtr other) noexcept {
            std::swap(m_rep, other.m_rep);
            return *this;
        }
        ~RepPtr() {
            if (m_rep != nullptr && m_rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                const std::size_t n = std::size_t{m_rep->allocRows} * m_rep->allocCols;
                std::destroy_n(Elements(), n);
                m_rep->~Rep();
                ::operator delete(static_cast<void*>(m_rep));
            }
        }

        Rep* operator->() const { return m_rep; }
        Rep& operator*() const { return *m_rep; }
        long use_count() const { return m_rep->refs.load(std::memory_order_relaxed); }

    private:
        explicit RepPtr(Rep* rep) : m_rep(rep) {}
        T* Elements() const {
            return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(m_rep) +
                                        ElementsOffset(m_rep->allocRows));
        }

        Rep* m_rep;
    };

    void CheckIndex(unsigned i, unsigned j) const {
        if (i >= Rows() || j >= Cols()) {
            throw matrix_error("matrixT::operator(): Index out of range!");
        }
    }

    void Detach(bool always = false) {
        if (always || m_rep.use_count() > 1) {
            m_rep = RepPtr::Copy(*m_rep);
        }
    }

    static unsigned PivotRow(const matrixT& w, unsigned k) {
        T best = T(-1);
        unsigned p = k;
        for (unsigned i = k; i < w.Rows(); ++i) {
            const T v = std::abs(w.m_rep->row[i][k]);
            if (v > best && v != T(0)) {
                best = v;
                p = i;
            }
        }
        return p;
    }

    RepPtr m_rep;
};

using matrix = matrixT<double>;

// Every entry a finite number: what an analysis may report as a result.
inline bool AllFinite(const matrix& m) {
    for (unsigned i = 0; i < m.Rows(); ++i) {
        for (unsigned j = 0; j < m.Cols(); ++j) {
            if (!std::isfinite(m(i, j))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace math
