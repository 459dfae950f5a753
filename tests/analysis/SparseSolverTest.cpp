#include "analysis/SparseSolver.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Term = CStructure::StiffnessTerm;
using Method = CSparseSolver::Factorisation;

constexpr Method kMethods[] = {Method::Simplicial, Method::Supernodal};

std::string Name(Method method) {
    return method == Method::Simplicial ? "simplicial" : "supernodal";
}

// A spring of stiffness k between unknowns i and j: k (eᵢ - eⱼ)(eᵢ - eⱼ)ᵀ, or k eᵢeᵢᵀ to the
// ground when j is -1, as a frame's beams add their stiffness.
void AddSpring(std::vector<Term>& terms, int i, int j, double k) {
    terms.push_back({i, i, k});
    if (j >= 0) {
        terms.push_back({j, j, k});
        terms.push_back({i, j, -k});
        terms.push_back({j, i, -k});
    }
}

// n unknowns joined in a chain and by random further springs of stiffnesses over six orders
// of magnitude, grounded at `grounds` random unknowns: singular when there are none.
std::vector<Term> RandomSprings(std::mt19937& random, int n, int grounds) {
    std::uniform_int_distribution<int> unknown(0, n - 1);
    std::uniform_real_distribution<double> exponent(0, 6);
    const auto stiffness = [&] { return std::pow(10.0, exponent(random)); };
    std::vector<Term> terms;
    for (int i = 1; i < n; ++i) {
        AddSpring(terms, i - 1, i, stiffness());
    }
    for (int extra = 0; extra < 2 * n; ++extra) {
        const int i = unknown(random);
        const int j = unknown(random);
        if (i != j) {
            AddSpring(terms, i, j, stiffness());
        }
    }
    for (int g = 0; g < grounds; ++g) {
        AddSpring(terms, unknown(random), -1, stiffness());
    }
    return terms;
}

math::matrix Loads(std::mt19937& random, int n) {
    std::uniform_real_distribution<double> load(-10, 10);
    math::matrix f;
    f.SetSize(static_cast<unsigned>(n), 1);
    for (int i = 0; i < n; ++i) {
        f(static_cast<unsigned>(i), 0) = load(random);
    }
    return f;
}

// The plain algorithm: a dense LDLᵀ of the matrix as it is.
Eigen::VectorXd DenseSolve(int n, const std::vector<Term>& terms, const math::matrix& f) {
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
    for (const Term& term : terms) {
        k(term.r, term.c) += term.v;
    }
    Eigen::VectorXd rhs(n);
    for (int i = 0; i < n; ++i) {
        rhs(i) = f(static_cast<unsigned>(i), 0);
    }
    return k.ldlt().solve(rhs);
}

bool Refuses(CSparseSolver& solver, int n, const std::vector<Term>& terms) {
    math::matrix f;
    f.SetSize(static_cast<unsigned>(n), 1);
    f.SetZero();
    try {
        solver.Solve(n, terms, f);
    } catch (const math::matrix_error& e) {
        EXPECT_STREQ(e.what(), math::kSingularMatrix);
        return true;
    }
    return false;
}

// Both factorisations solve random grounded spring networks as a dense factorisation does,
// refuse the same networks once their grounds are taken away, and solve again after that
// with the ordering of the other pattern.
TEST(SparseSolver, BothFactorisationsAgreeWithTheDenseSolveAndRefuseTheSameNetworks) {
    std::mt19937 random(26);
    for (int round = 0; round < 30; ++round) {
        const int n = 2 + static_cast<int>(random() % 300);
        const std::vector<Term> held = RandomSprings(random, n, 1 + round % 3);
        const math::matrix f = Loads(random, n);
        const Eigen::VectorXd expected = DenseSolve(n, held, f);
        for (const Method method : kMethods) {
            SCOPED_TRACE(Name(method) + " round " + std::to_string(round));
            CSparseSolver solver(method);
            const Eigen::VectorXd first = solver.Solve(n, held, f);
            EXPECT_LE((first - expected).norm(), 1e-9 * expected.norm());
            EXPECT_TRUE(Refuses(solver, n, RandomSprings(random, n, 0)));
            const Eigen::VectorXd again = solver.Solve(n, held, f);
            EXPECT_LE((again - expected).norm(), 1e-9 * expected.norm());
        }
    }
}

// Two unknowns of stiffnesses 4 and 1 coupled by 2c: the scaled matrix [1 c; c 1] has the
// pivots 1 and 1 - c², and a pivot below 1e-12 is a mechanism to either factorisation.
TEST(SparseSolver, BothFactorisationsRefuseAtTheSamePivot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double k11;
        double c;
        bool refused;
    } const cases[] = {
        {"uncoupled", 4, 0, false},
        {"pivot 2e-11", 4, 1 - 1e-11, false},
        {"pivot 2e-13", 4, 1 - 1e-13, true},
        {"exactly singular", 4, 1, true},
        {"no stiffness on the diagonal", 0, 0, true},
        {"a stiffness that is not a number", 4, nan, true},
    };
    for (const Case& c : cases) {
        for (const Method method : kMethods) {
            SCOPED_TRACE(std::string(c.name) + ", " + Name(method));
            const std::vector<Term> terms = {
                {0, 0, c.k11}, {1, 1, 1}, {0, 1, 2 * c.c}, {1, 0, 2 * c.c}};
            CSparseSolver solver(method);
            EXPECT_EQ(Refuses(solver, 2, terms), c.refused);
        }
    }
}

// The ordering is given to Eigen the right way round: on a grid of 40 x 40 unknowns, springs
// joining each to its neighbours, it leaves less fill than Eigen's own AMD (the wrong way
// round it would leave far more).
TEST(AmdOrdering, LeavesLessFillThanEigensOwnOnAGrid) {
    constexpr int side = 40;
    std::vector<Term> terms;
    for (int i = 0; i < side * side; ++i) {
        AddSpring(terms, i, i % side + 1 < side ? i + 1 : -1, 1);
        AddSpring(terms, i, i + side < side * side ? i + side : -1, 1);
    }
    Eigen::SparseMatrix<double> k(side * side, side * side);
    k.setFromTriplets(terms.begin(), terms.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, CAmdOrdering> ours(k);
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> eigens(k);
    ASSERT_EQ(ours.info(), Eigen::Success);
    ASSERT_EQ(eigens.info(), Eigen::Success);
    const auto ourFill = ours.matrixL().nestedExpression().nonZeros();
    const auto eigensFill = eigens.matrixL().nestedExpression().nonZeros();
    EXPECT_LT(ourFill, eigensFill);
}

} // namespace
