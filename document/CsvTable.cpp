/*
 * Turns a result table into CSV text: the headings always quoted, then each row with its numbers
 * in shortest round-trip form and its texts quoted.
 */
#include "CsvTable.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace {

// Doubles each quote inside the text, so a"b becomes "a""b".
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string CsvField(const TableCell& cell) {
    if (const double* number = std::get_if<double>(&cell)) {
        return TableNumber(*number);
    }
    return Quoted(std::get<std::string>(cell));
}

template <class Cells, class Field>
void WriteLine(std::ostream& out, const Cells& cells, Field field) {
    const char* separator = "";
    for (const auto& cell : cells) {
        out << separator << field(cell);
        separator = ",";
    }
    out << "\r\n";
}

} // namespace

std::string TableNumber(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    char text[32];
    // A negative zero is written as 0 rather than -0; 32 characters hold the shortest text of any
    // double.
    const auto result = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value);
    return std::string(text, result.ptr);
}

void WriteCsv(std::ostream& out, const ResultTable& table) {
    out << "\xEF\xBB\xBF";
    WriteLine(out, table.headings, Quoted);
    for (const std::vector<TableCell>& row : table.rows) {
        WriteLine(out, row, CsvField);
    }
}
