#pragma once

#include "LabelPlacer.h"

#include <vector>

class CDC;

// Writes each value where the placer finds room for it, in order, in this colour on a
// transparent background; a value without room is left out.
void WriteLabels(CDC& dc, CLabelPlacer& placer, const std::vector<PendingLabel>& labels,
                 COLORREF colour);
