#pragma once

#include "ResultTables.h"

#include <iosfwd>

// Writes a table as CSV that spreadsheets open alike under every locale: UTF-8 with a byte
// order mark (so that a spreadsheet does not take it for the system's code page), commas
// between fields, the column headings first, numbers exactly (ExactText: as many digits as give
// the value back, with a dot), every text and heading in double quotes (a quote inside
// doubled), an empty field for a number that is not finite, and CRLF line ends.
void WriteCsv(std::ostream& out, const ResultTable& table);
// The same, a row at a time from the records.
void WriteCsv(std::ostream& out, const CRecordTable& table);
