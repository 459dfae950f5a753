#include "platform/Format.h"

#include <gtest/gtest.h>

#include <clocale>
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
    const bool german = std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
    for (const FixedCase& c : kCases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
    std::setlocale(LC_ALL, "C");
    if (!german) {
        GTEST_SKIP() << "no German locale installed: checked in the C locale only";
    }
}

} // namespace
