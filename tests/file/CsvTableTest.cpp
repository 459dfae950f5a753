#include "document/CsvTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <sstream>
#include <string>

namespace {

std::string Csv(const ResultTable& table) {
    std::ostringstream out;
    WriteCsv(out, table);
    return out.str();
}

} // namespace

// Texts are quoted with inner quotes doubled, so commas, quotes and line breaks in them stay in
// their field; numbers are bare, shortest and with a dot, and a missing one leaves the field
// empty.
TEST(CsvTable, QuotesTextsAndWritesNumbersPlainly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ResultTable table{"t",
                            {"Area (cm\u00B2)", "Say \"hi\""},
                            {{0.1, std::string("a,b")},
                             {-0.0, std::string("line\nbreak")},
                             {nan, std::string("")},
                             {1e300, 12.0}}};
    EXPECT_EQ(Csv(table), "\xEF\xBB\xBF\"Area (cm\u00B2)\",\"Say \"\"hi\"\"\"\r\n"
                          "0.1,\"a,b\"\r\n"
                          "0,\"line\nbreak\"\r\n"
                          ",\"\"\r\n"
                          "1e+300,12\r\n");
}

// A locale with a decimal comma changes nothing: the file must open alike everywhere.
TEST(CsvTable, NumbersIgnoreTheLocale) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string text = TableNumber(-1234.5);
    std::setlocale(LC_ALL, "C");
    if (german == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(text, "-1234.5");
}
