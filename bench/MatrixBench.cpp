/*
 * Times the product and the operator! of math::matrix at 60, 330 and 1000 rows, on operands built
 * once by StiffnessLike before each timed loop.
 */
#include "math/Matrix.h"

#include <benchmark/benchmark.h>

namespace {

// A symmetric, diagonally dominant matrix like a stiffness matrix: always invertible.
math::matrix StiffnessLike(unsigned n) {
    math::matrix m(n, n);
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = 0; j < n; ++j) {
            // Off-diagonal terms are at most 0.5 and depend only on i + j, so the matrix is
            // symmetric and each diagonal 4n outweighs the rest of its row: for n = 60, 240
            // against under 30.
            m(i, j) = i == j ? 4.0 * n : 1.0 / (1.0 + i + j);
        }
    }
    return m;
}

void BM_MatrixProduct(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    const math::matrix a = StiffnessLike(n);
    const math::matrix b = StiffnessLike(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a * b);
    }
}

void BM_MatrixInverse(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    const math::matrix a = StiffnessLike(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(!a);
    }
}

} // namespace

BENCHMARK(BM_MatrixProduct)->Arg(60)->Arg(330)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixInverse)->Arg(60)->Arg(330)->Arg(1000)->Unit(benchmark::kMillisecond);
