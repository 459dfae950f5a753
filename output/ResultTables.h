#pragma once

#include "ResultRecords.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A cell of a result table: a number in the column's unit (not a number for a value the
// analysis could not give, or none at all), or a text.
using TableCell = std::variant<double, std::string>;

// How a person is shown a column's numbers (the window, the report): counts and the problem's
// own inputs exactly as held, results at kResultDecimals. CSV and the clipboard always give
// every number exactly.
enum class ColumnForm { Exact, Rounded };

struct TableColumn {
    // The column's name for code: the report picks columns by it, so that a column added to a
    // table shifts nothing.
    std::string key;
    // The column's name for people, with its unit.
    std::string heading;
    ColumnForm form = ColumnForm::Rounded;
};

// One table of a solved problem as a spreadsheet takes it: a short name (for a file or a tab),
// the columns and the rows, one for each record.
struct ResultTable {
    std::string name;
    std::vector<TableColumn> columns;
    std::vector<std::vector<TableCell>> rows;

    // Where the column of this key stands; std::out_of_range, naming the key, when there is none.
    std::size_t ColumnOf(std::string_view key) const;
};

// Each table from its records, every number the record's in the column's unit (the record's
// number times the unit factor, nothing else):
// - "joints": number, position in m (x to the right, y upward, from the drawing's origin),
//   displacements in mm, rotation in mrad (anticlockwise), support, and the support's reactions
//   in kN and kNm (empty for a joint without support);
// - "beams": number, the joints at its ends, length, property group, end forces (N, V, M at
//   end 1 and end 2), and the least and greatest moment and shear with their places from end 1;
// - "property-groups", "member-loads" (one row per load set) and "joint-loads" (joints with a
//   load) as the problem holds them.
ResultTable JointTable(const std::vector<JointRecord>& joints);
ResultTable BeamTable(const std::vector<BeamRecord>& beams);
ResultTable PropertyTable(const std::vector<CBeamProperties>& groups);
ResultTable MemberLoadTable(const std::vector<MemberLoadRecord>& loads);
ResultTable JointLoadTable(const std::vector<JointLoadRecord>& loads);
// All five, in that order.
std::vector<ResultTable> ResultTables(const ResultRecords& records);

// One of those tables read straight from the records of a solution: its cells are worked out
// when they are asked for, so that holding it costs the records alone (shared by the tables of
// one solution), whatever the number of its rows. The tables window shows these, and CSV is
// written from them a row at a time.
class CRecordTable {
public:
    using RowCount_t = std::size_t (*)(const ResultRecords&);
    using CellAt_t = TableCell (*)(const ResultRecords&, std::size_t row, std::size_t column);

    CRecordTable(std::shared_ptr<const ResultRecords> records, std::string name,
                 std::vector<TableColumn> columns, RowCount_t rowCount, CellAt_t cellAt);

    const std::string& Name() const { return m_name; }
    const std::vector<TableColumn>& Columns() const { return m_columns; }
    std::size_t RowCount() const { return m_rowCount(*m_records); }
    // The cell as the same table of ResultTables holds it; row and column within the table.
    TableCell Cell(std::size_t row, std::size_t column) const {
        return m_cellAt(*m_records, row, column);
    }

private:
    std::shared_ptr<const ResultRecords> m_records;
    std::string m_name;
    std::vector<TableColumn> m_columns;
    RowCount_t m_rowCount;
    CellAt_t m_cellAt;
};

// The five tables of ResultTables, in the same order, over the records.
std::vector<CRecordTable> RecordTables(std::shared_ptr<const ResultRecords> records);

// A cell as a person reads it in a column of this form: a Rounded number as FixedText gives it
// at kResultDecimals, an Exact one as ExactText gives it, a text as it is.
std::string ShownCell(const TableCell& cell, ColumnForm form);
// A cell as a program reads it back: a number as ExactText gives it, a text as it is.
std::string ExactCell(const TableCell& cell);
