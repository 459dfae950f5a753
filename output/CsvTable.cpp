#include "CsvTable.h"

#include "NumberFormat.h"

#include <ostream>

namespace {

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
        return ExactText(*number);
    }
    return Quoted(std::get<std::string>(cell));
}

std::string CsvHeading(const TableColumn& column) {
    return Quoted(column.heading);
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

void WriteCsv(std::ostream& out, const ResultTable& table) {
    out << "\xEF\xBB\xBF";
    WriteLine(out, table.columns, CsvHeading);
    for (const std::vector<TableCell>& row : table.rows) {
        WriteLine(out, row, CsvField);
    }
}
