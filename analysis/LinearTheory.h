#pragma once

#include <optional>
#include <string>

class CStructure;

// The analysis takes every displacement as small beside the frame. A solution whose largest
// joint translation is more than the frame's own size (the diagonal of the box around its
// joints) breaks that assumption, however finite its numbers: a section value or a load out
// of proportion. Returns the warning that says so, or nothing for a solution linear theory
// still describes. Read after a solution.
std::optional<std::string> LinearTheoryWarning(const CStructure& structure);
