/*
 * Turns ResultRecords into tables in two ways from one set of column lists. Each kind of record
 * has a constexpr array of ColumnSpec holding a key, a heading, a form and a function that fills
 * the cell. MakeTable walks that array to fill every cell at once into a ResultTable. RecordAccess
 * binds the same array and a vector member of ResultRecords into two plain functions, so a
 * CRecordTable works a cell out only when it is asked for. Both paths call the same cell
 * functions, so the two kinds of table agree cell for cell, and turning cells into text is left to
 * ShownCell and ExactCell.
 */
#include "ResultTables.h"

#include "NumberFormat.h"
#include "Units.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// Marks a cell without a value: a missing end joint of a beam, or a reaction of a joint that has
// none.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The table's cells hold numbers as doubles; a count or a number the user gave is exact in one.
double Whole(int n) {
    return static_cast<double>(n);
}

double Whole(const std::optional<int>& n) {
    return n ? Whole(*n) : kNone;
}

// One column of a table over records of one kind: its names, its form and how a record fills
// its cell. Each table is a list of these, written once; every output walks the list.
template <class Record> struct ColumnSpec {
    // The column's name for code, matched by ResultTable::ColumnOf.
    const char* key;
    const char* heading;
    ColumnForm form;
    // A plain function pointer, so captureless lambdas and template functions both fit and each
    // array can stay constexpr.
    TableCell (*cell)(const Record&);
};

// The tables' names, for a file or a tab.
constexpr const char* kJoints = "joints";
constexpr const char* kBeams = "beams";
constexpr const char* kGroups = "property-groups";
constexpr const char* kMemberLoads = "member-loads";
constexpr const char* kJointLoads = "joint-loads";

constexpr ColumnForm kExact = ColumnForm::Exact;
constexpr ColumnForm kRounded = ColumnForm::Rounded;

// component points at one double member of SupportReaction, so a single function serves Rx, Ry and
// M. For example, &SupportReaction::y reads reaction->y, or gives NaN for a joint without a
// reaction.
double Reaction(const JointRecord& j, double SupportReaction::*component) {
    return j.reaction ? (*j.reaction).*component : kNone;
}

// Displacements are scaled by the Units.h factors and nothing else. A dx of 0.0025 m is shown as
// 0.0025 × 1000 = 2.5 mm. The joint number and the support name are exact; every other column is
// rounded.
constexpr ColumnSpec<JointRecord> kJointColumns[] = {
    {"joint", "Joint", kExact, [](const JointRecord& j) -> TableCell { return Whole(j.number); }},
    {"x", "x (m)", kRounded, [](const JointRecord& j) -> TableCell { return j.x; }},
    {"y", "y (m)", kRounded, [](const JointRecord& j) -> TableCell { return j.y; }},
    {"dx", "dx (mm)", kRounded,
     [](const JointRecord& j) -> TableCell { return j.moved.x * kMillimetresPerMetre; }},
    {"dy", "dy (mm)", kRounded,
     [](const JointRecord& j) -> TableCell { return j.moved.y * kMillimetresPerMetre; }},
    {"rotation", "Rotation (mrad)", kRounded,
     [](const JointRecord& j) -> TableCell { return j.moved.rotation * kMilliradiansPerRadian; }},
    {"support", "Support", kExact,
     [](const JointRecord& j) -> TableCell { return SupportName(j.support); }},
    {"rx", "Rx (kN)", kRounded,
     [](const JointRecord& j) -> TableCell { return Reaction(j, &SupportReaction::x); }},
    {"ry", "Ry (kN)", kRounded,
     [](const JointRecord& j) -> TableCell { return Reaction(j, &SupportReaction::y); }},
    {"m", "M (kNm)", kRounded,
     [](const JointRecord& j) -> TableCell { return Reaction(j, &SupportReaction::moment); }},
};

// An end with no joint gives NaN through Whole(optional). Number, joints and group are exact;
// lengths and forces are results and are rounded.
constexpr ColumnSpec<BeamRecord> kBeamColumns[] = {
    {"beam", "Beam", kExact, [](const BeamRecord& b) -> TableCell { return Whole(b.number); }},
    {"joint1", "Joint 1", kExact, [](const BeamRecord& b) -> TableCell { return Whole(b.joint1); }},
    {"joint2", "Joint 2", kExact, [](const BeamRecord& b) -> TableCell { return Whole(b.joint2); }},
    {"length", "Length (m)", kRounded, [](const BeamRecord& b) -> TableCell { return b.length; }},
    {"group", "Property group", kExact,
     [](const BeamRecord& b) -> TableCell { return Whole(b.group); }},
    {"n1", "N1 (kN)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.n1; }},
    {"v1", "V1 (kN)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.v1; }},
    {"m1", "M1 (kNm)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.m1; }},
    {"n2", "N2 (kN)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.n2; }},
    {"v2", "V2 (kN)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.v2; }},
    {"m2", "M2 (kNm)", kRounded, [](const BeamRecord& b) -> TableCell { return b.ends.m2; }},
    {"m_min", "M min (kNm)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.momentMin.value; }},
    {"m_min_at", "M min at (m)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.momentMin.at; }},
    {"m_max", "M max (kNm)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.momentMax.value; }},
    {"m_max_at", "M max at (m)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.momentMax.at; }},
    {"v_min", "V min (kN)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.shearMin.value; }},
    {"v_min_at", "V min at (m)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.shearMin.at; }},
    {"v_max", "V max (kN)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.shearMax.value; }},
    {"v_max_at", "V max at (m)", kRounded,
     [](const BeamRecord& b) -> TableCell { return b.shearMax.at; }},
};

// The getter is a template argument, so each instantiation is its own cell function, and a column
// spec needs only the one function pointer.
template <double (CBeamProperties::*Get)() const>
TableCell GroupValue(const CBeamProperties& group) {
    return (group.*Get)();
}

// The group number is read straight from m_nProperty and the rest through their getters, all shown
// exactly as the problem holds them.
constexpr ColumnSpec<CBeamProperties> kGroupColumns[] = {
    {"group", "Group", kExact,
     [](const CBeamProperties& p) -> TableCell { return Whole(p.m_nProperty); }},
    {"area", "Area (cm\u00B2)", kExact, &GroupValue<&CBeamProperties::GetArea>},
    {"second_moment", "Second moment (cm\u2074)", kExact,
     &GroupValue<&CBeamProperties::GetSecondMoment>},
    {"plastic_modulus", "Plastic modulus (cm\u00B3)", kExact,
     &GroupValue<&CBeamProperties::GetPlasticModulus>},
    {"youngs_modulus", "Young's modulus (kN/mm\u00B2)", kExact,
     &GroupValue<&CBeamProperties::GetYoungsModulus>},
    {"yield_stress", "Yield stress (kN/mm\u00B2)", kExact,
     &GroupValue<&CBeamProperties::GetYieldStress>},
};

// Same scheme as GroupValue, for data members of CPureLoads.
template <double CPureLoads::*Field> TableCell LoadValue(const MemberLoadRecord& record) {
    return record.loads.*Field;
}

// In the order the problem file keeps a load set in, kLoadFields.
constexpr ColumnSpec<MemberLoadRecord> kMemberLoadColumns[] = {
    {"beam", "Beam", kExact, [](const MemberLoadRecord& l) -> TableCell { return Whole(l.beam); }},
    {"set", "Load set", kExact,
     [](const MemberLoadRecord& l) -> TableCell { return Whole(l.set); }},
    {"point_load", "Point load (kN)", kExact, &LoadValue<&CPureLoads::m_dPointLoad>},
    {"point_at", "Point load at (m)", kExact, &LoadValue<&CPureLoads::m_dPointPos>},
    {"uniform_load", "Uniform load (kN/m)", kExact, &LoadValue<&CPureLoads::m_dUniformLoad>},
    {"uniform_from", "Uniform from (m)", kExact, &LoadValue<&CPureLoads::m_dUniformFrom>},
    {"uniform_to", "Uniform to (m)", kExact, &LoadValue<&CPureLoads::m_dUniformTo>},
    {"global_point_load", "Global point load (kN)", kExact,
     &LoadValue<&CPureLoads::m_dGlobalPointLoad>},
    {"global_point_at", "Global point load at (m)", kExact,
     &LoadValue<&CPureLoads::m_dGlobalPointPos>},
    {"global_uniform_load", "Global uniform load (kN/m)", kExact,
     &LoadValue<&CPureLoads::m_dGlobalUniformLoad>},
    {"global_uniform_from", "Global uniform from (m)", kExact,
     &LoadValue<&CPureLoads::m_dGlobalUniformFrom>},
    {"global_uniform_to", "Global uniform to (m)", kExact,
     &LoadValue<&CPureLoads::m_dGlobalUniformTo>},
};

// Inputs of the problem, so every column is exact; the headings carry the sign conventions.
constexpr ColumnSpec<JointLoadRecord> kJointLoadColumns[] = {
    {"joint", "Joint", kExact,
     [](const JointLoadRecord& l) -> TableCell { return Whole(l.joint); }},
    {"horizontal", "Horizontal (kN, to the right)", kExact,
     [](const JointLoadRecord& l) -> TableCell { return l.horizontal; }},
    {"vertical", "Vertical (kN, downward)", kExact,
     [](const JointLoadRecord& l) -> TableCell { return l.vertical; }},
    {"couple", "Couple (kNm, anticlockwise)", kExact,
     [](const JointLoadRecord& l) -> TableCell { return l.couple; }},
};

// Copies each spec's key, heading and form and drops its cell function; N comes from the array
// bound, so the reserve is exact.
template <class Record, std::size_t N>
std::vector<TableColumn> ColumnsOf(const ColumnSpec<Record> (&specs)[N]) {
    std::vector<TableColumn> columns;
    columns.reserve(N);
    for (const ColumnSpec<Record>& spec : specs) {
        columns.push_back({spec.key, spec.heading, spec.form});
    }
    return columns;
}

// How a table of records of one kind reads its rows from the records of a solution.
template <auto& Specs, auto Records> struct RecordAccess {
    // Specs is a reference to one of the constexpr arrays, and Records is a pointer to a vector
    // member of ResultRecords. As template arguments they carry no state, so Rows and Cell are
    // plain functions that fit RowCount_t and CellAt_t.
    static std::size_t Rows(const ResultRecords& records) { return (records.*Records).size(); }
    static TableCell Cell(const ResultRecords& records, std::size_t row, std::size_t column) {
        // No bounds check: row must be below Rows and column below the array's length.
        return Specs[column].cell((records.*Records)[row]);
    }
    static CRecordTable Table(std::shared_ptr<const ResultRecords> records, const char* name) {
        // Apart from the shared records pointer, the copied column list and the name are all a
        // table holds.
        return CRecordTable(std::move(records), name, ColumnsOf(Specs), &Rows, &Cell);
    }
};

template <class Record, std::size_t N>
ResultTable MakeTable(const char* name, const ColumnSpec<Record> (&specs)[N],
                      const std::vector<Record>& records) {
    // Each row is filled in spec order, so row[i] belongs to columns[i].
    ResultTable table{name, ColumnsOf(specs), {}};
    table.rows.reserve(records.size());
    for (const Record& record : records) {
        std::vector<TableCell>& row = table.rows.emplace_back();
        row.reserve(N);
        for (const ColumnSpec<Record>& spec : specs) {
            row.push_back(spec.cell(record));
        }
    }
    return table;
}

} // namespace

// Linear search; if two columns shared a key, the first would win.
std::size_t ResultTable::ColumnOf(std::string_view key) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].key == key) {
            return i;
        }
    }
    throw std::out_of_range("the table " + name + " has no column " + std::string(key));
}

ResultTable JointTable(const std::vector<JointRecord>& joints) {
    return MakeTable(kJoints, kJointColumns, joints);
}

ResultTable BeamTable(const std::vector<BeamRecord>& beams) {
    return MakeTable(kBeams, kBeamColumns, beams);
}

ResultTable PropertyTable(const std::vector<CBeamProperties>& groups) {
    return MakeTable(kGroups, kGroupColumns, groups);
}

ResultTable MemberLoadTable(const std::vector<MemberLoadRecord>& loads) {
    return MakeTable(kMemberLoads, kMemberLoadColumns, loads);
}

ResultTable JointLoadTable(const std::vector<JointLoadRecord>& loads) {
    return MakeTable(kJointLoads, kJointLoadColumns, loads);
}

std::vector<ResultTable> ResultTables(const ResultRecords& records) {
    // Joints, beams, groups, member loads, joint loads; RecordTables keeps the same order.
    return {JointTable(records.joints), BeamTable(records.beams), PropertyTable(records.groups),
            MemberLoadTable(records.memberLoads), JointLoadTable(records.jointLoads)};
}

CRecordTable::CRecordTable(std::shared_ptr<const ResultRecords> records, std::string name,
                           std::vector<TableColumn> columns, RowCount_t rowCount, CellAt_t cellAt)
    : m_records(std::move(records)), m_name(std::move(name)), m_columns(std::move(columns)),
      m_rowCount(rowCount), m_cellAt(cellAt) {}

std::vector<CRecordTable> RecordTables(std::shared_ptr<const ResultRecords> records) {
    // Each table keeps its own copy of the shared_ptr, so the records live as long as any of the
    // tables.
    return {
        RecordAccess<kJointColumns, &ResultRecords::joints>::Table(records, kJoints),
        RecordAccess<kBeamColumns, &ResultRecords::beams>::Table(records, kBeams),
        RecordAccess<kGroupColumns, &ResultRecords::groups>::Table(records, kGroups),
        RecordAccess<kMemberLoadColumns, &ResultRecords::memberLoads>::Table(records, kMemberLoads),
        RecordAccess<kJointLoadColumns, &ResultRecords::jointLoads>::Table(records, kJointLoads)};
}

// The form matters only for numbers; NaN cells go through the same formatters.
std::string ShownCell(const TableCell& cell, ColumnForm form) {
    if (const double* number = std::get_if<double>(&cell)) {
        return form == ColumnForm::Rounded ? FixedText(*number, kResultDecimals)
                                           : ExactText(*number);
    }
    // A text cell, such as a support name, is returned unchanged in either form.
    return std::get<std::string>(cell);
}

std::string ExactCell(const TableCell& cell) {
    if (const double* number = std::get_if<double>(&cell)) {
        return ExactText(*number);
    }
    return std::get<std::string>(cell);
}
