/*
 * Writes tables as CSV text: one heading line, then one line per row, with CsvField turning each
 * cell into a field and WriteLine joining the fields.
 */
#include "CsvTable.h"

#include "NumberFormat.h"

#include <ostream>

namespace {

std::string Quoted(const std::string& text) {
    // Each quote is doubled and the whole text wrapped in quotes: say "hi" becomes "say ""hi""".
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
    // The first field goes out without a comma and every later one after a comma; an empty list
    // still ends its line.
    const char* separator = "";
    for (const auto& cell : cells) {
        out << separator << field(cell);
        separator = ",";
    }
    out << "\r\n";
}

void WriteHeadings(std::ostream& out, const std::vector<TableColumn>& columns) {
    out << "\xEF\xBB\xBF";
    WriteLine(out, columns, CsvHeading);
}

} // namespace

void WriteCsv(std::ostream& out, const ResultTable& table) {
    WriteHeadings(out, table.columns);
    for (const std::vector<TableCell>& row : table.rows) {
        WriteLine(out, row, CsvField);
    }
}

void WriteCsv(std::ostream& out, const CRecordTable& table) {
    WriteHeadings(out, table.Columns());
    // One row buffer, sized to the columns and refilled cell by cell for each record, so no cell
    // of an earlier row survives.
    std::vector<TableCell> row(table.Columns().size());
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            row[c] = table.Cell(r, c);
        }
        WriteLine(out, row, CsvField);
    }
}
