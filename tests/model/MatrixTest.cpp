/*
 * Checks math::matrix: index bounds, copy-on-write sharing counted by RefCount, resizing, the
 * arithmetic operators, the inverse with its pivot choice, and the exact messages of the thrown
 * errors. Make builds a matrix from nested vectors by writing each element. Values reads it back
 * only through const access, so that reading never detaches a shared copy. ErrorOf turns a thrown
 * matrix_error into its message, so that each case can compare a text, including the note for no
 * error.
 */
#include "math/Matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using math::matrix;
using Rows = std::vector<std::vector<double>>;

// The texts what() must return, compared character for character.
const std::string kIndex = "matrixT::operator(): Index out of range!";
const std::string kAdd = "matrixT::operator+= : Inconsistent matrix sizes in addition!";
const std::string kSub = "matrixT::operator-= : Inconsistent matrix sizes in subtraction!";
const std::string kMul = "matrixT::operator*= : Inconsistent matrix sizes in multiplication!";
const std::string kNonSquare = "matrixT::operator!: Inversion of a non-square matrix";
const std::string kSingular = "matrixT::operator!: Inversion of a singular matrix";

// Code that catches std::logic_error also catches every matrix error.
static_assert(std::is_base_of_v<std::logic_error, math::matrix_error>);

// An empty list gives a 0×0 matrix; every row must be as long as the first, since the column count
// comes from it alone.
matrix Make(const Rows& rows) {
    matrix m(static_cast<unsigned>(rows.size()),
             rows.empty() ? 0u : static_cast<unsigned>(rows.front().size()));
    for (unsigned i = 0; i < m.Rows(); ++i) {
        for (unsigned j = 0; j < m.Cols(); ++j) {
            m(i, j) = rows[i][j];
        }
    }
    return m;
}

// Read through a const view, so that reading never asks for a writable element.
Rows Values(const matrix& m) {
    Rows rows(m.Rows(), std::vector<double>(m.Cols()));
    for (unsigned i = 0; i < m.Rows(); ++i) {
        for (unsigned j = 0; j < m.Cols(); ++j) {
            rows[i][j] = m(i, j);
        }
    }
    return rows;
}

// The message of the matrix_error the action throws, or a note that it threw none.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const math::matrix_error& e) {
        return e.what();
    }
    // Exceptions of any other type pass through and fail the test.
    return "<no matrix_error>";
}

// Equal within a few rounding steps, relative to the size of the expected element.
void ExpectNear(const matrix& m, const Rows& expected) {
    ASSERT_EQ(m.Rows(), expected.size());
    for (unsigned i = 0; i < m.Rows(); ++i) {
        ASSERT_EQ(m.Cols(), expected[i].size());
        for (unsigned j = 0; j < m.Cols(); ++j) {
            // Read through const so that checking a value cannot detach a shared matrix.
            const double value = static_cast<const matrix&>(m)(i, j);
            // For an expected 0.6 the tolerance is 1e-15; for an expected 1e300 it scales to
            // 1e285.
            const double tolerance = 1e-15 * std::max(1.0, std::abs(expected[i][j]));
            EXPECT_NEAR(value, expected[i][j], tolerance) << "element (" << i << ", " << j << ")";
        }
    }
}

// On a 3×2 matrix, (2, 1) is the last element and (3, 0) and (0, 2) are one beyond; ~0u, the
// largest unsigned, must be refused rather than wrap round.
TEST(MatrixIndex, LastElementIsInRangeAndOneBeyondIsNot) {
    struct Case {
        unsigned i, j;
        bool inRange;
    };
    const Case cases[] = {{0, 0, true},  {2, 1, true},  {3, 0, false},
                          {0, 2, false}, {3, 2, false}, {~0u, 0, false}};
    matrix m = Make({{1, 2}, {3, 4}, {5, 6}});
    const matrix& view = m;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.i << ", " << c.j << ")");
        const std::string expected = c.inRange ? "<no matrix_error>" : kIndex;
        // Both the const and the writable operator() must check the range alike.
        EXPECT_EQ(ErrorOf([&] { (void)view(c.i, c.j); }), expected);
        EXPECT_EQ(ErrorOf([&] { m(c.i, c.j) = 9; }), expected);
    }
    // Only the two in-range writes stored 9, at (0, 0) and (2, 1).
    EXPECT_EQ(Values(m), (Rows{{9, 2}, {3, 4}, {5, 9}}));
}

TEST(MatrixIndex, RangeFollowsTheCurrentSizeNotTheStorage) {
    matrix m = Make({{1, 2, 3}, {4, 5, 6}});
    m.SetIdentity(); // 2×2 now, still holding three columns of storage
    EXPECT_EQ(ErrorOf([&] { m(0, 2) = 1; }), kIndex);
    EXPECT_EQ(ErrorOf([&] { (void)static_cast<const matrix&>(m)(1, 2); }), kIndex);
}

// Copies share one buffer, and neither reading through a non-const handle nor taking a transpose
// may split it.
TEST(MatrixSharing, ReadingThroughACopyNeverDetaches) {
    matrix a = Make({{1, 2}, {3, 4}});
    matrix b = a;
    EXPECT_EQ(a.RefCount(), 2);
    const double read = b(1, 0); // a writable handle, read only
    EXPECT_EQ(read, 3.0);
    EXPECT_EQ(Values(b), Values(a));
    EXPECT_EQ(Transpose(b).Rows(), 2u);
    EXPECT_EQ(a.RefCount(), 2);
}

// Every kind of change on one of two sharing matrices must detach it first. After the change, a
// RefCount of 1 on the untouched matrix shows the share was split.
TEST(MatrixSharing, ChangingACopyLeavesTheOriginal) {
    const Rows original{{1, 2}, {3, 4}};
    struct Case {
        const char* name;
        std::function<void(matrix&)> change;
        Rows changed;
    };
    const std::vector<Case> cases = {
        {"element write", [](matrix& m) { m(0, 1) = 7; }, {{1, 7}, {3, 4}}},
        {"element +=", [](matrix& m) { m(1, 1) += 1; }, {{1, 2}, {3, 5}}},
        {"SetZero", [](matrix& m) { m.SetZero(); }, {{0, 0}, {0, 0}}},
        {"SetIdentity", [](matrix& m) { m.SetIdentity(); }, {{1, 0}, {0, 1}}},
        {"SetSize", [](matrix& m) { m.SetSize(2, 3); }, {{1, 2, 0}, {3, 4, 0}}},
        {"Assign",
         [](matrix& m) {
             const double values[2][2] = {{5, 6}, {7, 8}};
             m.Assign(values);
         },
         {{5, 6}, {7, 8}}},
        {"Assign of another size",
         [](matrix& m) {
             const double values[1][3] = {{5, 6, 7}};
             m.Assign(values);
         },
         {{5, 6, 7}}},
        {"+=",
         [](matrix& m) {
             m += Make({{1, 1}, {1, 1}});
         },
         {{2, 3}, {4, 5}}},
        {"-=",
         [](matrix& m) {
             m -= Make({{1, 1}, {1, 1}});
         },
         {{0, 1}, {2, 3}}},
        {"*=",
         [](matrix& m) {
             // Multiplying on the right by the exchange matrix swaps the columns: [[1, 2], [3, 4]]
             // becomes [[2, 1], [4, 3]].
             m *= Make({{0, 1}, {1, 0}});
         },
         {{2, 1}, {4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        matrix a = Make(original);
        matrix b = a;
        c.change(b);
        EXPECT_EQ(Values(b), c.changed);
        EXPECT_EQ(Values(a), original);
        EXPECT_EQ(a.RefCount(), 1);
        // and the other way round: the original changes, the copy keeps its values
        matrix d = Make(original);
        // The const copy cannot be the one detached, so d must take its own buffer before writing.
        const matrix e = d;
        c.change(d);
        EXPECT_EQ(Values(e), original);
    }
}

// Assigning a releases b's share of its old buffer, leaving c alone with it, and self-assignment
// keeps both value and count.
TEST(MatrixSharing, AssignmentSharesAndReleases) {
    matrix a = Make({{1}});
    matrix b = Make({{2}});
    matrix c = b;
    b = a;
    EXPECT_EQ(a.RefCount(), 2);
    EXPECT_EQ(c.RefCount(), 1);
    const matrix& self = b; // named apart, so that the compiler sees no mistake in the test
    b = self;
    EXPECT_EQ(Values(b), (Rows{{1}}));
    EXPECT_EQ(a.RefCount(), 2);
}

// Growing keeps the top-left block and fills the new cells with zeros; shrinking discards cells
// for good.
TEST(MatrixSize, GrowingKeepsTheTopLeftBlockAndZeroesTheRest) {
    matrix m = Make({{1, 2}, {3, 4}});
    m.SetSize(3, 4);
    EXPECT_EQ(Values(m), (Rows{{1, 2, 0, 0}, {3, 4, 0, 0}, {0, 0, 0, 0}}));
    m.SetSize(1, 1);
    EXPECT_EQ(Values(m), (Rows{{1}}));
    m.SetSize(2, 2); // values cut off before do not come back
    EXPECT_EQ(Values(m), (Rows{{1, 0}, {0, 0}}));
}

// Cells in storage beyond the current size must not reappear when the matrix grows back over them.
TEST(MatrixSize, GrowingBackIntoOldStorageGivesZeros) {
    matrix m = Make({{1, 2, 7}, {3, 4, 7}});
    m.SetIdentity(); // 2×2 in storage that still holds the sevens
    m.SetSize(2, 3);
    EXPECT_EQ(Values(m), (Rows{{1, 0, 0}, {0, 1, 0}}));
}

// A SetSize to the current size must not detach, so the count stays 2.
TEST(MatrixSize, SettingTheCurrentSizeChangesNothing) {
    matrix m = Make({{1, 2}, {3, 4}});
    const matrix copy = m;
    m.SetSize(2, 2);
    EXPECT_EQ(Values(m), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(m.RefCount(), 2);
}

// SetIdentity on a 2×3 or a 3×2 matrix gives a 2×2 identity, the side being the smaller of the
// two.
TEST(MatrixSize, NewMatrixIsZeroAndIdentityIsSquareOfTheSmallerSide) {
    EXPECT_EQ(Values(matrix(2, 3)), (Rows{{0, 0, 0}, {0, 0, 0}}));
    matrix wide = Make({{5, 5, 5}, {5, 5, 5}});
    wide.SetIdentity();
    EXPECT_EQ(Values(wide), (Rows{{1, 0}, {0, 1}}));
    matrix tall = Make({{5, 5}, {5, 5}, {5, 5}});
    tall.SetIdentity();
    EXPECT_EQ(Values(tall), (Rows{{1, 0}, {0, 1}}));
}

TEST(MatrixArithmetic, SumsDifferencesAndProducts) {
    const matrix a = Make({{1, 2}, {3, 4}});
    const matrix b = Make({{5, 6}, {7, 8}});
    matrix sum = a;
    sum += b;
    EXPECT_EQ(Values(sum), (Rows{{6, 8}, {10, 12}}));
    EXPECT_EQ(Values(b - a), (Rows{{4, 4}, {4, 4}}));
    // For example (0, 0) is 1·5 + 2·7 = 19; b * a differs, as products do not commute.
    EXPECT_EQ(Values(a * b), (Rows{{19, 22}, {43, 50}}));
    EXPECT_EQ(Values(b * a), (Rows{{23, 34}, {31, 46}}));
    // A 1×3 row times a 3×1 column gives 1·4 + 2·5 + 3·6 = 32.
    EXPECT_EQ(Values(Make({{1, 2, 3}}) * Make({{4}, {5}, {6}})), (Rows{{32}}));
    EXPECT_EQ(Values(Make({{4}, {5}}) * Make({{1, 2, 3}})), (Rows{{4, 8, 12}, {5, 10, 15}}));
    EXPECT_EQ(Values(Transpose(Make({{1, 2, 3}, {4, 5, 6}}))), (Rows{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(Values(a), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(Values(b), (Rows{{5, 6}, {7, 8}}));
}

TEST(MatrixArithmetic, ProductCoversEveryRowOfATallMatrix) {
    // Row i of the left operand is [i, 1, 0], so row i of the product is [i, 1].
    Rows left;
    Rows expected;
    for (int i = 0; i < 37; ++i) {
        left.push_back({double(i), 1, 0});
        expected.push_back({double(i), 1});
    }
    // The third column of the left operand is zero, so the right operand's row [5, 5] never
    // contributes.
    EXPECT_EQ(Values(Make(left) * Make({{1, 0}, {0, 1}, {5, 5}})), expected);
}

TEST(MatrixArithmetic, ProductAddsItsTermsInOrderFromZero) {
    // In order the 1s are lost against 1e16 and the sum is 0; an exact or reordered sum gives 2.
    const matrix row = Make({{1e16, 1, 1, -1e16}});
    const matrix ones = Make({{1}, {1}, {1}, {1}});
    // Read through const so that the result is taken as it is, without a detach.
    EXPECT_EQ(static_cast<const matrix&>(row * ones)(0, 0), 0.0);
}

// The operand may alias the target: a *= a must use the old values throughout, giving 1·1 + 2·3 =
// 7 in the corner.
TEST(MatrixArithmetic, OperandMayBeTheMatrixItself) {
    matrix a = Make({{1, 2}, {3, 4}});
    a *= a;
    EXPECT_EQ(Values(a), (Rows{{7, 10}, {15, 22}}));
    a += a;
    EXPECT_EQ(Values(a), (Rows{{14, 20}, {30, 44}}));
    matrix shared = a;
    a += shared;
    EXPECT_EQ(Values(a), (Rows{{28, 40}, {60, 88}}));
    EXPECT_EQ(Values(shared), (Rows{{14, 20}, {30, 44}}));
    const matrix& self = a;
    a -= self;
    EXPECT_EQ(Values(a), (Rows{{0, 0}, {0, 0}}));
}

// A size mismatch throws that operator's message and leaves both operands exactly as they were.
TEST(MatrixArithmetic, SizeMismatchThrowsAndLeavesBothOperands) {
    struct Case {
        const char* name;
        Rows left, right;
        std::function<void(matrix&, const matrix&)> op;
        std::string message;
    };
    // A 6×1 column times a 6×6 matrix fails, as 1 column does not match 6 rows; likewise 2×3 by
    // 2×3, where 3 columns meet 2 rows.
    const Rows six(6, std::vector<double>(6, 1.0));
    const Rows column(6, std::vector<double>{2.0});
    const std::vector<Case> cases = {
        {"+= rows", {{1, 2}}, {{1, 2}, {3, 4}}, [](matrix& l, const matrix& r) { l += r; }, kAdd},
        {"+= cols", {{1, 2}}, {{1}}, [](matrix& l, const matrix& r) { l += r; }, kAdd},
        {"-=", {{1, 2}}, {{1}, {2}}, [](matrix& l, const matrix& r) { l -= r; }, kSub},
        {"difference",
         {{1, 2}},
         {{1}, {2}},
         [](matrix& l, const matrix& r) { (void)(l - r); },
         kSub},
        {"*= 6x1 by 6x6", column, six, [](matrix& l, const matrix& r) { l *= r; }, kMul},
        {"product 6x1 by 6x6", column, six, [](matrix& l, const matrix& r) { (void)(l * r); },
         kMul},
        {"*= 2x3 by 2x3",
         {{1, 2, 3}, {4, 5, 6}},
         {{1, 2, 3}, {4, 5, 6}},
         [](matrix& l, const matrix& r) { l *= r; },
         kMul},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        matrix left = Make(c.left);
        const matrix right = Make(c.right);
        EXPECT_EQ(ErrorOf([&] { c.op(left, right); }), c.message);
        EXPECT_EQ(Values(left), c.left);
        EXPECT_EQ(Values(right), c.right);
    }
}

// Row 0 of k is the identity row plus 2 in column 5, so it gives 1 + 2·6 = 13; the other rows copy
// d.
TEST(MatrixArithmetic, SixBySixTimesColumnIsAColumn) {
    matrix k(6, 6);
    k.SetIdentity();
    k(0, 5) = 2;
    const matrix d = Make({{1}, {2}, {3}, {4}, {5}, {6}});
    EXPECT_EQ(Values(k * d), (Rows{{13}, {2}, {3}, {4}, {5}, {6}}));
}

// Each inverse is compared within rounding, and the operand must stay unchanged. For [[2, 1], [1,
// 3]] the determinant is 5, so the inverse is [[3, -1], [-1, 2]] / 5 = [[0.6, -0.2], [-0.2, 0.4]].
TEST(MatrixInverse, HandWorkedInverses) {
    struct Case {
        const char* name;
        Rows a, inverse;
    };
    const std::vector<Case> cases = {
        {"needs a row exchange", {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
        {"symmetric 2x2, det 5", {{2, 1}, {1, 3}}, {{0.6, -0.2}, {-0.2, 0.4}}},
        {"second-difference 3x3",
         {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}},
         {{0.75, 0.5, 0.25}, {0.5, 1, 0.5}, {0.25, 0.5, 0.75}}},
        {"zero on the diagonal mid-way",
         {{1, 2, 0}, {2, 4, 1}, {0, 1, 0}},
         {{1, 0, -2}, {0, 0, 1}, {-2, 1, 0}}},
        {"tiny pivots are accepted", {{1e-300, 0}, {0, 4e-300}}, {{1e300, 0}, {0, 0.25e300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const matrix a = Make(c.a);
        ExpectNear(!a, c.inverse);
        EXPECT_EQ(Values(a), c.a);
    }
}

TEST(MatrixInverse, LargestPivotIsChosen) {
    // Taking the tiny 1e-20 as pivot would give [[0, 1], [1, -1e-20]] here.
    const matrix inverse = !Make({{1e-20, 1}, {1, 1}});
    // Compared exactly, so only the larger pivot passes.
    EXPECT_EQ(Values(inverse), (Rows{{-1, 1}, {1, -1e-20}}));
}

TEST(MatrixInverse, FirstOfEqualPivotsIsChosen) {
    // [[1, 1], [-1, 2]]: keeping row 0 as pivot leaves 1 - 1/3 in the corner; exchanging for
    // the equally large -1 would leave 2 × (1/3), which rounds differently.
    const double third = 1.0 / 3.0;
    const matrix inverse = !Make({{1, 1}, {-1, 2}});
    EXPECT_EQ(Values(inverse), (Rows{{1.0 - third, -third}, {third, third}}));
    // Guards the test itself: were the two roundings equal, the pivot choice could not be told
    // apart.
    ASSERT_NE(1.0 - third, 2.0 * third);
}

// In the 3×3 case the third column is the sum of the first two, so the singularity shows only in
// the last column.
TEST(MatrixInverse, FailuresThrowTheirMessageAndLeaveTheOperand) {
    struct Case {
        const char* name;
        Rows a;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"singular after a row exchange", {{1, 2}, {2, 4}}, kSingular},
        {"zero column", {{0, 1}, {0, 1}}, kSingular},
        {"singular in the last column", {{2, 1, 3}, {1, 0, 1}, {0, 1, 1}}, kSingular},
        {"non-square", {{1, 2, 3}, {4, 5, 6}}, kNonSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const matrix a = Make(c.a);
        const matrix shared = a;
        EXPECT_EQ(ErrorOf([&] { (void)!a; }), c.message);
        // Neither the operand nor a copy sharing its buffer may change when inversion fails.
        EXPECT_EQ(Values(a), c.a);
        EXPECT_EQ(Values(shared), c.a);
    }
}

} // namespace
