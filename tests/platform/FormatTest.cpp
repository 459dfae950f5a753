/*
 * Tests text formatting and parsing. Fixed-decimal formatting must match printf's "%0.3f"-style
 * rounding, and number formatting must match "%.15g". Both must keep a decimal point even under a
 * German locale. Parsing takes whole fields into a double, an int or an unsigned, and refuses
 * anything else, including overflow and non-finite values. A round-trip test shows typed decimals
 * of up to fifteen significant digits come back unchanged.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

// The texts "%0.3f" gives: correctly rounded from the exact binary value, ties to even.
const FixedCase kCases[] = {
    {5.0, 3, "5.000"},      {3.605551275463989, 3, "3.606"},
    {0.0625, 3, "0.062"},   // exactly a tie: to even, not up
    {2.0005, 3, "2.001"},   // stored a little above 2.0005
    {-0.0004, 3, "-0.000"}, // the sign survives as printf keeps it
    {-12.5, 0, "-12"},      {1e20, 3, "100000000000000000000.000"},
};

TEST(FormatFixed, MatchesThePrintfTextsWithAPointInEveryLocale) {
    // When installed, the German locale, which uses a comma as its decimal separator, is active
    // during formatting; the expected texts still use a point.
    const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
    for (const FixedCase& c : kCases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
    // The C locale is restored before any skip, so later tests are not affected.
    std::setlocale(LC_ALL, "C");
    if (!german) {
        GTEST_SKIP() << "no German locale installed: checked in the C locale only";
    }
}

struct NumberTextCase {
    double value;
    const char* text;
};

// What "%.15g" prints: fifteen significant digits, trailing zeros dropped, an exponent of at
// least two digits outside 1e-5 .. 1e15.
const NumberTextCase kNumberTexts[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {12.5, "12.5"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3.0, "0.333333333333333"},
    {1234567.891, "1234567.891"},
    {123456789012345.0, "123456789012345"},
    {1234567890123456.0, "1.23456789012346e+15"},
    {1e-7, "1e-07"},
    {2.5e20, "2.5e+20"},
    {-4.75, "-4.75"},
};

TEST(FormatNumber, WritesFifteenDigitsWithAPointInEveryLocale) {
    const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
    for (const NumberTextCase& c : kNumberTexts) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    }
    std::setlocale(LC_ALL, "C");
    if (!german) {
        GTEST_SKIP() << "no German locale installed: checked in the C locale only";
    }
}

// Every text has at most fifteen significant digits, so parsing and formatting with fifteen digits
// gives it back unchanged.
TEST(FormatNumber, TypedDecimalsReadBackExactly) {
    for (const char* typed :
         {"0.1", "2.5", "400", "1000000", "0.001", "99.999", "-3.14159265358979"}) {
        const std::optional<double> value = ParseNumber(typed);
        ASSERT_TRUE(value.has_value()) << typed;
        EXPECT_EQ(FormatNumber(*value), typed);
    }
}

// Each text is tried by all three parsers; nullopt marks a refusal.
struct ParseCase {
    const char* text;
    std::optional<double> number;
    std::optional<int> integer;
    std::optional<unsigned> positive;
};

// The integer parser refuses fractions and exponents, and the unsigned parser refuses any minus
// sign, even "-0". "2147483648" is beyond int but fits an unsigned, while "4294967296" fits
// neither. The lowest int is written as -2147483647 - 1 because the literal 2147483648 is not an
// int.
const ParseCase kParseCases[] = {
    {"12", 12.0, 12, 12u},
    {"  7\t", 7.0, 7, 7u},
    {"+3", 3.0, 3, 3u},
    {"-3", -3.0, -3, std::nullopt},
    {"2.5", 2.5, std::nullopt, std::nullopt},
    {".5", 0.5, std::nullopt, std::nullopt},
    {"1e3", 1000.0, std::nullopt, std::nullopt},
    {"-0", -0.0, 0, std::nullopt},
    {"", std::nullopt, std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt, std::nullopt},
    {"12abc", std::nullopt, std::nullopt, std::nullopt},
    {"12,5", std::nullopt, std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt, std::nullopt},
    {"+-3", std::nullopt, std::nullopt, std::nullopt},
    {"++3", std::nullopt, std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt, std::nullopt},
    {"-infinity", std::nullopt, std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt, std::nullopt},
    {"2147483647", 2147483647.0, 2147483647, 2147483647u},
    {"2147483648", 2147483648.0, std::nullopt, 2147483648u},
    {"-2147483648", -2147483648.0, -2147483647 - 1, std::nullopt},
    {"4294967296", 4294967296.0, std::nullopt, std::nullopt},
};

TEST(ParseNumber, ReadsWholeFieldsAndRefusesEverythingElse) {
    const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
    for (const ParseCase& c : kParseCases) {
        const std::optional<double> number = ParseNumber(c.text);
        ASSERT_EQ(number.has_value(), c.number.has_value()) << '"' << c.text << '"';
        if (number) {
            EXPECT_EQ(*number, *c.number) << c.text;
            // The == check treats -0 and 0 as equal, so the sign bit is compared separately.
            EXPECT_EQ(std::signbit(*number), std::signbit(*c.number)) << c.text;
        }
        EXPECT_EQ(ParseInteger(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(ParseUnsigned(c.text), c.positive) << '"' << c.text << '"';
    }
    std::setlocale(LC_ALL, "C");
    if (!german) {
        GTEST_SKIP() << "no German locale installed: checked in the C locale only";
    }
}

} // namespace
