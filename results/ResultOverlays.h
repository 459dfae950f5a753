#pragma once

#include "DeflectedShape.h"
#include "DiagramValues.h"

#include <optional>

class CDC;
class CLabelPlacer;
class CStructure;

// What is drawn over the frame and its diagram: the reactions' arrows, the deflected shape, and
// the values of one diagram.
struct OverlayChoice {
    bool reactions = false;
    bool deflected = false;
    std::optional<DiagramKind> values;
    CPoint deflectedNoteAt = kDeflectedNoteAt;
};

// The symbols go down first (the reactions' arrows, the deflected curves), then the values:
// the largest displacement first, as it matters most, then the reactions', then the rest of
// the deflected shape's and the diagram's values. One placer finds room for all of them.
void DrawResultOverlays(CDC& dc, const CStructure& structure, const OverlayChoice& choice,
                        CLabelPlacer& placer);
