#pragma once

#include "analysis/BeamSamples.h"

#include <string>
#include <variant>
#include <vector>

class CStructure;

// A cell of a result table: a number in the column's unit (not a number for a value the
// analysis could not give, or none at all), or a text.
using TableCell = std::variant<double, std::string>;

// One table of a solved problem as a spreadsheet takes it: a short name (for a file or a tab),
// the column headings, each with its unit, and the rows.
struct ResultTable {
    std::string name;
    std::vector<std::string> headings;
    std::vector<std::vector<TableCell>> rows;
};

// The tables of a solved problem, in this order:
// - "joints": number, position in m (x to the right, y upward), displacements in mm,
//   rotation in mrad (anticlockwise), support, and the support's reactions in kN and kNm
//   (empty for a joint without support);
// - "beams": number, the joints at its ends, length, property group, end forces in member
//   axes (N, V, M at end 1 and end 2, what the joints exert on the beam, moments sagging
//   positive), and the least and greatest moment and shear with their places from end 1;
// - "property-groups", "member-loads" (one row per load set) and "joint-loads" (joints with a
//   load) as the problem holds them.
// Every number is the one `trabex-solve --json` gives, converted to the column's unit only.
// `samples` are the beams' sample summaries with their extremes kept, in beam order.
std::vector<ResultTable> ResultTables(const CStructure& structure,
                                      const std::vector<CBeamSamples>& samples);
