#pragma once

#include "platform/Types.h"

#include <optional>

class CStructure;

// The smallest rectangle holding every clicked point and every joint of the structure, edges
// included (right and bottom are the largest coordinates); nothing for an empty structure.
std::optional<CRect> StructureExtent(const CStructure& structure);
