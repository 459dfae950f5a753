#pragma once

#include "platform/Types.h"

class CDC;
class CLabelPlacer;
class CStructure;

// The support reactions over the frame, in global axes, as the analysis gives them
// (SupportReactions): an arrow for each force, pointing the way the support pushes and ending
// just short of the joint, and a curved arrow round the joint for the moment, anticlockwise
// when the support turns the frame that way. Each carries its size and unit ("12.50 kN",
// "25.00 kNm"), placed through the placer by the arrow's tail or, failing that, by one of a few
// points further out; a value with no room at any of them is left out rather than written over
// another. A component that shows as 0.00 is not drawn.
void DrawReactions(CDC& dc, const CStructure& structure, CLabelPlacer& placer);

inline constexpr COLORREF kReactionColour = RGB(0, 110, 40);
