#include "ReportContent.h"

#include "ReportFigure.h"
#include "analysis/LinearTheory.h"
#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "document/ResultTables.h"
#include "document/StructureExtent.h"
#include "model/DrawingScale.h"
#include "output/NumberFormat.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int kPlaceDecimals = 3;

// How a column of a result table is printed: as the problem holds it (counts and inputs), or to
// a fixed number of decimals (results).
struct Column {
    std::size_t index;
    std::optional<int> decimals; // none: in full
};

// Three significant digits: round-off reads as round-off ("2.27e-13").
std::string Scientific(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::scientific, 2);
    return std::string(text.data(), result.ptr);
}

ReportFigure Figure(const CStructure& structure, FigureKind kind, std::string caption) {
    ReportFigure figure{kind, std::move(caption)};
    if (const std::optional<CRect> extent = StructureExtent(structure)) {
        const CRect window = FigureWindow(*extent, kind);
        figure.aspect = static_cast<double>(window.Height()) / std::max(1, window.Width());
    }
    return figure;
}

std::string CellText(const TableCell& cell, std::optional<int> decimals) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return *text;
    }
    const double value = std::get<double>(cell);
    if (!std::isfinite(value)) {
        return {};
    }
    return decimals ? FixedText(value, *decimals) : FormatShortest(value);
}

ReportTable Pick(const ResultTable& source, std::string caption, const std::vector<Column>& columns,
                 std::size_t keyColumns = 1) {
    ReportTable table;
    table.caption = std::move(caption);
    table.keyColumns = keyColumns;
    for (const Column& column : columns) {
        table.headings.push_back(source.headings[column.index]);
        const bool text = !source.rows.empty() &&
                          std::holds_alternative<std::string>(source.rows[0][column.index]);
        table.numeric.push_back(!text);
    }
    for (const std::vector<TableCell>& row : source.rows) {
        std::vector<std::string> cells;
        for (const Column& column : columns) {
            cells.push_back(CellText(row[column.index], column.decimals));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// Every column of the table, in full.
ReportTable AsHeld(const ResultTable& source, std::string caption, std::size_t keyColumns) {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < source.headings.size(); ++i) {
        columns.push_back({i, std::nullopt});
    }
    return Pick(source, std::move(caption), columns, keyColumns);
}

std::vector<Column> Results(std::initializer_list<std::size_t> indices, int decimals) {
    std::vector<Column> columns{{0, std::nullopt}};
    for (const std::size_t i : indices) {
        columns.push_back({i, decimals});
    }
    return columns;
}

// Positions as the joint grid shows them: metres from the drawing's origin, y upward.
ReportTable Supports(const ResultTable& joints, CPoint origin) {
    ReportTable table = Pick(joints, "Supports (positions in m from the drawing's origin)",
                             {{0, std::nullopt}, {1, 3}, {2, 3}, {6, {}}});
    const double x0 = origin.x * kMetresPerPixel;
    const double y0 = -origin.y * kMetresPerPixel;
    table.rows.clear();
    for (const std::vector<TableCell>& row : joints.rows) {
        if (std::get<std::string>(row[6]) == "none") {
            continue;
        }
        table.rows.push_back(
            {CellText(row[0], std::nullopt), FixedText(std::get<double>(row[1]) - x0, 3),
             FixedText(std::get<double>(row[2]) - y0, 3), std::get<std::string>(row[6])});
    }
    return table;
}

ReportTable Reactions(const ResultTable& joints) {
    ReportTable table = Pick(joints,
                             "Support reactions (global axes: x to the right, y upward, "
                             "moments anticlockwise)",
                             {{0, std::nullopt}, {6, {}}, {7, 3}, {8, 3}, {9, 3}});
    std::erase_if(table.rows, [](const auto& row) { return row[1] == "none"; });
    return table;
}

std::string EquilibriumCheck(const CStructure& structure) {
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    double x = 0;
    double y = 0;
    for (const SupportReaction& r : reactions) {
        x += r.x;
        y += r.y;
    }
    const double residual = EquilibriumResidual(structure, reactions);
    return "Equilibrium check: the reactions sum to " + FixedText(x, kResultDecimals) +
           " kN in x and " + FixedText(y, kResultDecimals) +
           " kN in y. With every load as the problem states it, the largest unbalanced sum of "
           "forces (kN) or of moments about joint 1 (kNm) is " +
           Scientific(residual) + ".";
}

void AddModel(std::vector<ReportBlock>& blocks, const CStructure& structure,
              const ResultTable& beams) {
    blocks.emplace_back(ReportHeading{"1  Model"});
    blocks.emplace_back(ReportParagraph{
        FormatInteger(static_cast<long long>(structure.GetJoints().size())) + " joints, " +
        FormatInteger(static_cast<long long>(structure.GetBeams().size())) + " members and " +
        FormatInteger(static_cast<long long>(structure.GetProperties().size())) +
        " property groups. Where the drawing leaves room, joints are labelled J1, J2, ... in red "
        "and members numbered beside them; fixed supports are drawn as squares and pinned ones "
        "as circles."});
    blocks.emplace_back(Figure(structure, FigureKind::Model, "Figure 1: the frame"));
    blocks.emplace_back(
        Pick(beams, "Members", {{0, {}}, {1, {}}, {2, {}}, {3, kResultDecimals}, {4, {}}}));
}

void AddInputs(std::vector<ReportBlock>& blocks, const std::vector<ResultTable>& tables,
               CPoint origin) {
    blocks.emplace_back(ReportHeading{"2  Sections, loads and supports"});
    blocks.emplace_back(AsHeld(tables[2], "Property groups", 1));
    blocks.emplace_back(ReportParagraph{
        "Member loads in the members' own axes, then in global axes (downward), as given for "
        "each beam; places in m from end 1."});
    blocks.emplace_back(AsHeld(tables[3], "Member loads", 2));
    blocks.emplace_back(AsHeld(tables[4], "Joint loads", 1));
    blocks.emplace_back(Supports(tables[0], origin));
}

void AddDiagrams(std::vector<ReportBlock>& blocks, const CStructure& structure) {
    blocks.emplace_back(ReportHeading{"3  Internal forces and displacements"});
    if (const auto warning = LinearTheoryWarning(structure)) {
        blocks.emplace_back(ReportParagraph{*warning});
    }
    const std::pair<FigureKind, const char*> figures[] = {
        {FigureKind::Moments,
         "Figure 2: bending moments (kNm, sagging positive), at the member ends and extremes"},
        {FigureKind::Shears, "Figure 3: shear forces (kN)"},
        {FigureKind::Axial, "Figure 4: axial forces (kN, tension positive)"},
        {FigureKind::Deflected, "Figure 5: deflected shape, magnified, with span/deflection"},
    };
    for (const auto& [kind, caption] : figures) {
        blocks.emplace_back(Figure(structure, kind, caption));
    }
}

void AddResults(std::vector<ReportBlock>& blocks, const CStructure& structure,
                const std::vector<ResultTable>& tables) {
    blocks.emplace_back(ReportHeading{"4  Reactions and equilibrium"});
    blocks.emplace_back(Figure(structure, FigureKind::Reactions, "Figure 6: support reactions"));
    blocks.emplace_back(Reactions(tables[0]));
    blocks.emplace_back(ReportParagraph{EquilibriumCheck(structure)});

    blocks.emplace_back(ReportHeading{"5  Joint displacements"});
    blocks.emplace_back(ReportParagraph{
        "x to the right and y upward in mm, rotations anticlockwise in thousandths of a radian."});
    blocks.emplace_back(
        Pick(tables[0], "Joint displacements", Results({3, 4, 5}, kResultDecimals)));

    blocks.emplace_back(ReportHeading{"6  Member end forces"});
    blocks.emplace_back(ReportParagraph{
        "What the joints exert on each member, in the member's axes: N along the member from "
        "end 1 to end 2, V a quarter turn anticlockwise from it, M sagging positive."});
    blocks.emplace_back(
        Pick(tables[1], "Member end forces", Results({5, 6, 7, 8, 9, 10}, kResultDecimals)));
    std::vector<Column> extremes = Results({11, 13, 15, 17}, kResultDecimals);
    for (const std::size_t place : {12, 14, 16, 18}) {
        extremes.push_back({place, kPlaceDecimals});
    }
    std::sort(extremes.begin() + 1, extremes.end(),
              [](const Column& a, const Column& b) { return a.index < b.index; });
    blocks.emplace_back(Pick(tables[1], "Extreme moments and shears along each member", extremes));
}

} // namespace

std::vector<ReportBlock> ReportContent(const CStructure& structure,
                                       const std::vector<CBeamSamples>& samples, CPoint origin) {
    const std::vector<ResultTable> tables = ResultTables(structure, samples);
    std::vector<ReportBlock> blocks;
    AddModel(blocks, structure, tables[1]);
    AddInputs(blocks, tables, origin);
    AddDiagrams(blocks, structure);
    AddResults(blocks, structure, tables);
    return blocks;
}
