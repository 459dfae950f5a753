#pragma once

#include "platform/Types.h"

class CDC;
class CStructure;

// The axial-force diagram: N along every member, scaled like the moment and shear diagrams
// (the largest ordinate between 5.5 and 9, doubled), tension on the side where those diagrams
// draw a positive value, in its own colour, compression on the other in another; a legend
// names the two colours. Read from the end forces of the last solution.
void DrawAxialForces(CDC& dc, const CStructure& structure);
// The diagram alone, and the legend alone: two colour boxes `box` units square with their names,
// from `at` to the right.
void DrawAxialDiagram(CDC& dc, const CStructure& structure);
void DrawAxialLegend(CDC& dc, CPoint at, int box);
// The scale factor of the axial diagram of this structure.
double AxialForceScale(const CStructure& structure);

inline constexpr COLORREF kTensionColour = RGB(230, 80, 80);
inline constexpr COLORREF kCompressionColour = RGB(80, 120, 230);
