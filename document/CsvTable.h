#pragma once

#include "ResultTables.h"

#include <iosfwd>
#include <string>

// Writes a table as CSV that spreadsheets open alike under every locale: UTF-8 with a byte
// order mark (so that a spreadsheet does not take it for the system's code page), commas
// between fields, numbers with a dot and as many digits as give the value back exactly, every
// text and heading in double quotes (a quote inside doubled), an empty field for a number that
// is not finite, and CRLF line ends.
void WriteCsv(std::ostream& out, const ResultTable& table);

// A number as the CSV and the clipboard write it: the shortest text that reads back to the same
// double, with a dot for decimals whatever the locale; empty when it is not finite.
std::string TableNumber(double value);
