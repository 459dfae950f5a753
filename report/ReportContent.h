#pragma once

#include "analysis/BeamSamples.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

class CStructure;

// What a calculation report says, in reading order, before it is laid out on pages.

struct ReportHeading {
    std::string text;
};

struct ReportParagraph {
    std::string text;
};

// A table as the report prints it: every cell already text, numbers right-aligned. A table too
// wide for the page is printed in parts side by side no more, but one after the other, each
// part repeating the first `keyColumns` columns (the beam or joint a row is about).
struct ReportTable {
    std::string caption;
    std::vector<std::string> headings;
    std::vector<bool> numeric; // per column: right-aligned
    std::vector<std::vector<std::string>> rows;
    std::size_t keyColumns = 1;
};

// The drawings of the frame a report holds, each with the values written on it.
enum class FigureKind { Model, Moments, Shears, Axial, Deflected, Reactions };

struct ReportFigure {
    FigureKind kind = FigureKind::Model;
    std::string caption;
};

using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportTable, ReportFigure>;

// The report of a solved problem: the model, its inputs as tables (members, property groups,
// member loads, joint loads, supports), the diagrams and the deflected shape, the reactions with
// the equilibrium check, the joints' displacements, the beams' end forces and their extremes.
// Results are printed to three decimals in the units of their headings (kN, kNm, mm, mrad,
// places along a beam in m), with the numbers `trabex-solve --json` and the result tables give;
// inputs are printed as the problem holds them, in full. `samples` are the beams' sample
// summaries with their extremes kept, in beam order.
std::vector<ReportBlock> ReportContent(const CStructure& structure,
                                       const std::vector<CBeamSamples>& samples);

// A result as the report prints it: fixed decimals, and no "-0.000" for a value that rounds to
// nothing; empty when it is not a number.
std::string ReportNumber(double value, int decimals);
