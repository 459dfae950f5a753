/*
 * Builds the report's content, in reading order, as a list of blocks: headings, paragraphs, tables
 * and figure entries. ReportContent builds the result records and the beams' table once. Four Add
 * steps then append sections 1 to 6 to one shared vector, so their call order is the section order
 * and the figure numbering written into the captions. Tables come from Pick, which copies the
 * named columns of a result table into text cells. Figures carry only a kind, a caption and an
 * aspect.
 */
#include "ReportContent.h"

#include "ReportFigure.h"
#include "analysis/Structure.h"
#include "document/StructureExtent.h"
#include "output/NumberFormat.h"
#include "output/ResultTables.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// How a table is laid out on the page: its caption, the columns it shows by their keys, and how
// many of them lead every part of a table too wide for the page.
struct TableLayout {
    const char* caption;
    std::vector<std::string_view> keys;
    std::size_t keyColumns = 1;
};

// Three significant digits: round-off reads as round-off ("2.27e-13").
std::string Scientific(double value) {
    // Precision 2 in scientific form means two digits after the point, so 2.2737e-13 becomes
    // "2.27e-13". The result's ptr marks the end of what was written, and this form needs far
    // fewer than 32 characters.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::scientific, 2);
    return std::string(text.data(), result.ptr);
}

ReportFigure Figure(const CStructure& structure, FigureKind kind, std::string caption) {
    ReportFigure figure{kind, std::move(caption)};
    // With no extent, the figure keeps the aspect ReportFigure starts with.
    if (const std::optional<CRect> extent = StructureExtent(structure)) {
        const CRect window = FigureWindow(*extent, kind);
        // The aspect is the window's height over its width, and the divisor is at least 1, so a
        // zero-width window divides by 1. A window 400 wide and 300 high gives 0.75.
        figure.aspect = static_cast<double>(window.Height()) / std::max(1, window.Width());
    }
    return figure;
}

// The columns of `source` named by the layout's keys, each under its own heading and shown in
// its own form, so that a column added to a table moves nothing here.
ReportTable Pick(const ResultTable& source, const TableLayout& layout) {
    ReportTable table;
    table.caption = layout.caption;
    table.keyColumns = layout.keyColumns;
    std::vector<std::size_t> picked;
    for (const std::string_view key : layout.keys) {
        const std::size_t column = source.ColumnOf(key);
        picked.push_back(column);
        table.headings.push_back(source.columns[column].heading);
        // Whether a column is text is read from its first row: a std::string cell there makes it
        // left-aligned. A table with no rows marks every column numeric.
        const bool text = !source.rows.empty() &&
                          std::holds_alternative<std::string>(source.rows.front()[column]);
        table.numeric.push_back(!text);
    }
    // Each row gets one cell per picked column, in the layout's key order, each turned to text by
    // ShownCell with its column's form.
    for (const std::vector<TableCell>& row : source.rows) {
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (const std::size_t column : picked) {
            cells.push_back(ShownCell(row[column], source.columns[column].form));
        }
    }
    return table;
}

// Every column of the table.
ReportTable AsHeld(const ResultTable& source, const char* caption, std::size_t keyColumns) {
    // The keys follow the table's own column order, so the report shows it whole under the given
    // caption and key-column count.
    TableLayout layout{caption, {}, keyColumns};
    for (const TableColumn& column : source.columns) {
        layout.keys.push_back(column.key);
    }
    return Pick(source, layout);
}

// Copies, in their order, the joints for which keep returns true.
template <class Keep> std::vector<JointRecord> JointsThat(const ResultRecords& records, Keep keep) {
    std::vector<JointRecord> joints;
    std::copy_if(records.joints.begin(), records.joints.end(), std::back_inserter(joints), keep);
    return joints;
}

// Positions as every output gives them: metres from the drawing's origin, the joint grid's.
ReportTable Supports(const ResultRecords& records) {
    // Only joints whose support is other than Support::Normal are listed.
    const std::vector<JointRecord> held =
        JointsThat(records, [](const JointRecord& j) { return j.support != Support::Normal; });
    return Pick(JointTable(held), {"Supports (positions in m from the drawing's origin)",
                                   {"joint", "x", "y", "support"}});
}

ReportTable Reactions(const ResultRecords& records) {
    // Only joints holding a reaction are listed; EquilibriumCheck sums over the same joints.
    const std::vector<JointRecord> held =
        JointsThat(records, [](const JointRecord& j) { return j.reaction.has_value(); });
    return Pick(JointTable(held), {"Support reactions (global axes: x to the right, y upward, "
                                   "moments anticlockwise)",
                                   {"joint", "support", "rx", "ry", "m"}});
}

// Sums the x and y reactions over every joint that has one and writes them to kResultDecimals. The
// residual the records carry is written in Scientific form, so a tiny round-off stays readable.
std::string EquilibriumCheck(const ResultRecords& records) {
    double x = 0;
    double y = 0;
    for (const JointRecord& joint : records.joints) {
        if (joint.reaction) {
            x += joint.reaction->x;
            y += joint.reaction->y;
        }
    }
    return "Equilibrium check: the reactions sum to " + FixedText(x, kResultDecimals) +
           " kN in x and " + FixedText(y, kResultDecimals) +
           " kN in y. With every load as the problem states it, the largest unbalanced sum of "
           "forces (kN) or of moments about joint 1 (kNm) is " +
           Scientific(records.equilibriumResidual) + ".";
}

void AddModel(std::vector<ReportBlock>& blocks, const CStructure& structure,
              const ResultTable& beams) {
    // The section numbers in the headings hold only while ReportContent calls the Add steps in
    // their present order.
    blocks.emplace_back(ReportHeading{"1  Model"});
    // The counts are the sizes of the structure's joint, beam and property lists, cast for
    // FormatInteger.
    blocks.emplace_back(ReportParagraph{
        FormatInteger(static_cast<long long>(structure.GetJoints().size())) + " joints, " +
        FormatInteger(static_cast<long long>(structure.GetBeams().size())) + " members and " +
        FormatInteger(static_cast<long long>(structure.GetProperties().size())) +
        " property groups. Where the drawing leaves room, joints are labelled J1, J2, ... in red "
        "and members numbered beside them; fixed supports are drawn as squares and pinned ones "
        "as circles."});
    blocks.emplace_back(Figure(structure, FigureKind::Model, "Figure 1: the frame"));
    blocks.emplace_back(Pick(beams, {"Members", {"beam", "joint1", "joint2", "length", "group"}}));
}

void AddInputs(std::vector<ReportBlock>& blocks, const ResultRecords& records) {
    blocks.emplace_back(ReportHeading{"2  Sections, loads and supports"});
    // The last argument is how many leading columns each part of a too-wide table repeats: two for
    // member loads, one for the others.
    blocks.emplace_back(AsHeld(PropertyTable(records.groups), "Property groups", 1));
    blocks.emplace_back(ReportParagraph{
        "Member loads in the members' own axes, then in global axes (downward), as given for "
        "each beam; places in m from end 1."});
    blocks.emplace_back(AsHeld(MemberLoadTable(records.memberLoads), "Member loads", 2));
    blocks.emplace_back(AsHeld(JointLoadTable(records.jointLoads), "Joint loads", 1));
    blocks.emplace_back(Supports(records));
}

void AddDiagrams(std::vector<ReportBlock>& blocks, const CStructure& structure,
                 const ResultRecords& records) {
    blocks.emplace_back(ReportHeading{"3  Internal forces and displacements"});
    // When the records hold a warning, it comes straight after the heading, before any diagram.
    if (records.linearTheoryWarning) {
        blocks.emplace_back(ReportParagraph{*records.linearTheoryWarning});
    }
    const std::pair<FigureKind, const char*> figures[] = {
        {FigureKind::Moments,
         "Figure 2: bending moments (kNm, sagging positive), at the member ends and extremes"},
        {FigureKind::Shears, "Figure 3: shear forces (kN)"},
        {FigureKind::Axial, "Figure 4: axial forces (kN, tension positive)"},
        {FigureKind::Deflected, "Figure 5: deflected shape, magnified, with span/deflection"},
    };
    // Figures are added in the array's order, so the numbers in their captions follow the order
    // they appear in.
    for (const auto& [kind, caption] : figures) {
        blocks.emplace_back(Figure(structure, kind, caption));
    }
}

void AddResults(std::vector<ReportBlock>& blocks, const CStructure& structure,
                const ResultRecords& records, const ResultTable& beams) {
    blocks.emplace_back(ReportHeading{"4  Reactions and equilibrium"});
    // Section 4 reads drawing, then table, then check.
    blocks.emplace_back(Figure(structure, FigureKind::Reactions, "Figure 6: support reactions"));
    blocks.emplace_back(Reactions(records));
    blocks.emplace_back(ReportParagraph{EquilibriumCheck(records)});

    blocks.emplace_back(ReportHeading{"5  Joint displacements"});
    blocks.emplace_back(ReportParagraph{
        "x to the right and y upward in mm, rotations anticlockwise in thousandths of a radian."});
    blocks.emplace_back(Pick(JointTable(records.joints),
                             {"Joint displacements", {"joint", "dx", "dy", "rotation"}}));

    blocks.emplace_back(ReportHeading{"6  Member end forces"});
    blocks.emplace_back(ReportParagraph{
        "What the joints exert on each member, in the member's axes: N along the member from "
        "end 1 to end 2, V a quarter turn anticlockwise from it, M sagging positive."});
    // The same beams table feeds this table and the next, each picking its own columns.
    blocks.emplace_back(
        Pick(beams, {"Member end forces", {"beam", "n1", "v1", "m1", "n2", "v2", "m2"}}));
    blocks.emplace_back(Pick(beams, {"Extreme moments and shears along each member",
                                     {"beam", "m_min", "m_min_at", "m_max", "m_max_at", "v_min",
                                      "v_min_at", "v_max", "v_max_at"}}));
}

} // namespace

std::vector<ReportBlock> ReportContent(const CStructure& structure,
                                       const std::vector<CBeamSamples>& samples, CPoint origin) {
    // Every table and the equilibrium check read from these records, built once from the
    // structure, the samples and the origin.
    const ResultRecords records = ResultRecords::Of(structure, samples, origin);
    // Built once and shared by the model section's member list and the end-force and extreme
    // tables.
    const ResultTable beams = BeamTable(records.beams);
    std::vector<ReportBlock> blocks;
    AddModel(blocks, structure, beams);
    AddInputs(blocks, records);
    AddDiagrams(blocks, structure, records);
    AddResults(blocks, structure, records, beams);
    return blocks;
}
