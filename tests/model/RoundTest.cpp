/*
 * Checks Round(value, decimals) against results worked out from the exact binary value of each
 * input. Exact binary ties go to the even digit, and values near a tie follow the side on which
 * the double lies. Huge and non-finite inputs come back unchanged. The same table must also hold
 * under a locale that writes a decimal comma.
 */
#include "model/Round.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct Case {
    double value;
    int decimals;
    double expected;
};

// Expected values from the exact binary value of each input: ties that are exact in binary
// (0.125, 2.5) go to the even digit; 2.675 and 1.0005 lie just below their ties, 0.0005 just
// above.
const Case kRounding[] = {
    {12.3456, 3, 12.346},
    {-3.14159, 3, -3.142},
    {-0.5, 3, -0.5},
    {0.5, 3, 0.5},
    {-1.25, 1, -1.2},
    {-0.125, 2, -0.12},
    {0.125, 2, 0.12},
    {0.375, 2, 0.38},
    {2.675, 2, 2.67},
    {1.0005, 3, 1.0},
    {0.0005, 3, 0.001},
    {-0.0005, 3, -0.001},
    {0.5, 0, 0.0},
    {1.5, 0, 2.0},
    {2.5, 0, 2.0},
    {-2.5, 0, -2.0},
    {-7.0, 3, -7.0},
    {0.0, 3, 0.0},
    {123456789.1234567, 3, 123456789.123},
    {-999999999999999.0, 3, -999999999999999.0},
    {0.1 * 4294967295.0, 3, 429496729.5},
};

// Shared by the default-locale test and the comma-locale test, so both check the same table.
void ExpectRounding() {
    for (const Case& c : kRounding) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals << " decimals");
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the check concerns the chosen
        // digit, not the last bit.
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected);
    }
}

TEST(Round, FixedPointTextReadBack) {
    ExpectRounding();
}

// -0.5 and -0.9996 keep their minus sign; for -0.0004, EXPECT_EQ against 0.0 accepts either signed
// zero.
TEST(Round, NegativeValuesKeepTheirSignBelowOne) {
    EXPECT_EQ(Round(-0.5, 3), -0.5);
    EXPECT_EQ(Round(-0.0004, 3), 0.0);
    EXPECT_EQ(Round(-0.9996, 3), -1.0);
}

// From 1e15 up, including 1e15 + 0.25 at zero decimals, the input returns unchanged; NaN is
// checked with isnan, since NaN never equals itself.
TEST(Round, HugeAndNonFiniteValuesComeBackUnchanged) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf,         -inf,
                             1e15,        -1e15,
                             1e15 + 0.25, -(1e15 + 0.25),
                             1e19,        -1e19,
                             1e300,       std::numeric_limits<double>::max()};
    for (double v : values) {
        for (int decimals : {0, 3}) {
            SCOPED_TRACE(testing::Message() << v << " to " << decimals << " decimals");
            EXPECT_EQ(Round(v, decimals), v);
        }
    }
    EXPECT_TRUE(std::isnan(Round(std::numeric_limits<double>::quiet_NaN(), 3)));
}

// Puts the previous C locale back when the test ends, pass or fail.
class LocaleGuard {
public:
    // setlocale with a null name only reports the current locale; the name is copied because a
    // later setlocale call may overwrite the returned text.
    LocaleGuard() : m_saved(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, m_saved.c_str()); }
    // Copying is deleted, so the saved locale is restored exactly once.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    std::string m_saved;
};

TEST(Round, CommaDecimalLocaleChangesNothing) {
    LocaleGuard guard;
    // A missing locale fails the test rather than skipping it.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 is missing: scripts/install-deps generates it";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", 12.3456);
    // Confirms that the locale really writes a decimal comma, so ExpectRounding below runs under
    // it.
    ASSERT_STREQ(text, "12,346") << "the locale does not use a decimal comma";
    ExpectRounding();
}

} // namespace
