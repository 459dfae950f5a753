#include "output/CsvTable.h"

#include <gtest/gtest.h>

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
// their field; numbers are bare, exact and with a dot whatever the column shows a person, and
// a missing one leaves the field empty.
TEST(CsvTable, QuotesTextsAndWritesNumbersPlainly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ResultTable table{"t",
                            {{"area", "Area (cm\u00B2)", ColumnForm::Rounded},
                             {"say", "Say \"hi\"", ColumnForm::Exact}},
                            {{0.1, std::string("a,b")},
                             {-0.0, std::string("line\nbreak")},
                             {nan, std::string("")},
                             {1e300, 12.0},
                             {0.1 + 0.2, -1234.5}}};
    EXPECT_EQ(Csv(table), "\xEF\xBB\xBF\"Area (cm\u00B2)\",\"Say \"\"hi\"\"\"\r\n"
                          "0.1,\"a,b\"\r\n"
                          "0,\"line\nbreak\"\r\n"
                          ",\"\"\r\n"
                          "1e+300,12\r\n"
                          "0.30000000000000004,-1234.5\r\n");
}
