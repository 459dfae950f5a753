#pragma once

#include "analysis/BeamSamples.h"
#include "platform/Types.h"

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
    double aspect = 0.6; // the drawing's height over its width, which the page's figure follows
};

using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportTable, ReportFigure>;

// The report of a solved problem: the model, its inputs as tables (members, property groups,
// member loads, joint loads, supports), the diagrams and the deflected shape, the reactions with
// the equilibrium check, the joints' displacements, the beams' end forces and their extremes.
// Its tables are columns of the result tables, picked by their keys and shown as the tables
// show them: results to three decimals in the units of their headings (kN, kNm, mm, mrad,
// places along a beam and positions in m), inputs as the problem holds them, in full; every
// number is a field of the result records built from the structure, `samples` (the beams'
// sample summaries with their extremes kept, in beam order) and `origin`, the drawing's origin
// every position is measured from.
std::vector<ReportBlock> ReportContent(const CStructure& structure,
                                       const std::vector<CBeamSamples>& samples, CPoint origin);
