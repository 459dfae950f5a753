#include "output/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

// The one number format, row by row. Every expected text was worked out by hand from the exact
// binary value of the double (0.0005 is 0.000500000000000000010408... and rounds up, 4.0005 is
// 4.000499999999999972... and rounds down, 0.125 is exactly a half and goes to the even digit).

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

const FixedCase kFixedCases[] = {
    // Zero and what rounds to it: never a sign.
    {0.0, 3, "0.000"},
    {-0.0, 3, "0.000"},
    {-3e-14, 3, "0.000"},
    {3e-14, 3, "0.000"},
    {-0.0004, 3, "0.000"},
    {-0.004, 2, "0.00"},
    {-0.4, 0, "0"},
    // Just past a half, as the double lies.
    {0.0005, 3, "0.001"},
    {-0.0005, 3, "-0.001"},
    {0.0015, 3, "0.002"},
    {2.0005, 3, "2.001"},
    {4.0005, 3, "4.000"},
    {-0.005, 2, "-0.01"},
    // Exact halves go to the even digit.
    {0.125, 2, "0.12"},
    {0.375, 2, "0.38"},
    {-0.125, 2, "-0.12"},
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    // Ordinary results.
    {12.3456, 3, "12.346"},
    {-41.0236, 3, "-41.024"},
    {112.14538301039282, 3, "112.145"},
    {10.0, 3, "10.000"},
    // Large values: fixed up to the limit, every digit the double has.
    {123456789.0125, 3, "123456789.013"},
    {999999999999999.9, 3, "999999999999999.875"},
    {-999999999999999.5, 2, "-999999999999999.50"},
    // From the limit on, scientific with as many decimals.
    {1e15, 3, "1.000e+15"},
    {-2.5e15, 3, "-2.500e+15"},
    {1e300, 3, "1.000e+300"},
    {-1.23456e300, 2, "-1.23e+300"},
    {1.7976931348623157e308, 3, "1.798e+308"},
    // Not a number, and the infinities, show nothing.
    {kNaN, 3, ""},
    {kInfinity, 3, ""},
    {-kInfinity, 2, ""},
};

TEST(FixedText, ShowsEveryRowAsWorkedOut) {
    for (const FixedCase& c : kFixedCases) {
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
        std::string appended = "M2 = ";
        AppendFixedText(appended, c.value, c.decimals);
        EXPECT_EQ(appended, std::string("M2 = ") + c.text) << c.value;
    }
}

// A dialog's field holds the number its text stands for: rounded, and a plain zero where the
// text shows zero, so that the field never reads "-0".
TEST(FieldValue, HoldsTheRoundedNumberAndNeverMinusZero) {
    const struct {
        double value;
        double field;
    } cases[] = {{-3e-14, 0.0},
                 {-0.0004, 0.0},
                 {-0.0, 0.0},
                 {0.0005, 0.001},
                 {-0.0005, -0.001},
                 {12.3456, 12.346},
                 {-41.0236, -41.024},
                 {4.0005, 4.0},
                 {1e300, 1e300},
                 {-2.5e15, -2.5e15},
                 {20.902206430601137, 20.902}};
    for (const auto& c : cases) {
        const double field = FieldValue(c.value, 3);
        EXPECT_EQ(field, c.field) << c.value;
        EXPECT_FALSE(field == 0 && std::signbit(field)) << c.value;
    }
    EXPECT_TRUE(std::isnan(FieldValue(kNaN, 3)));
}

// The exact form gives the double back, only never as "-0".
TEST(ExactText, IsTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},
                 {-0.0, "0"},
                 {0.1, "0.1"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {1.0 / 3.0, "0.3333333333333333"},
                 {-3.019806626980426e-14, "-3.019806626980426e-14"},
                 {20.902206430601137, "20.902206430601137"},
                 {1e300, "1e+300"},
                 {-1234.5, "-1234.5"},
                 {12.0, "12"},
                 {kNaN, ""},
                 {kInfinity, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExactText(c.value), c.text) << c.value;
    }
    EXPECT_FALSE(std::signbit(ExactValue(-0.0)));
    EXPECT_EQ(ExactValue(-3e-14), -3e-14);
}

// A locale with a decimal comma changes nothing: the texts must read alike everywhere.
TEST(NumberFormat, IgnoresTheLocale) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string exact = ExactText(-1234.5);
    const std::string fixed = FixedText(-1234.5, 3);
    const std::string huge = FixedText(1e300, 3);
    std::setlocale(LC_ALL, "C");
    if (german == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(exact, "-1234.5");
    EXPECT_EQ(fixed, "-1234.500");
    EXPECT_EQ(huge, "1.000e+300");
}

} // namespace
