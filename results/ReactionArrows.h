#pragma once

#include "LabelPlacer.h"
#include "platform/Types.h"

#include <vector>

class CDC;
class CStructure;

// The support reactions over the frame, in global axes, as the analysis gives them
// (SupportReactions): an arrow for each force, pointing the way the support pushes and ending
// just short of the joint, and a curved arrow round the joint for the moment, anticlockwise
// when the support turns the frame that way. The arrows are drawn and kept clear of by the
// placer; their values ("12.50 kN", "25.00 kNm"), by each arrow's tail and standing off away
// from the joint when crowded, are returned for WriteLabels. A component that shows as 0.00 is
// not drawn.
std::vector<PendingLabel> DrawReactionArrows(CDC& dc, const CStructure& structure,
                                             CLabelPlacer& placer);

inline constexpr COLORREF kReactionColour = RGB(0, 110, 40);
