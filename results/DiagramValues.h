#pragma once

#include "platform/Types.h"

class CDC;
class CLabelPlacer;
class CStructure;

// The values written on the diagrams: at each member end and at every interior extreme (a
// turning point of the samples, or of the axial force's broken line), beside the diagram's
// outline at that place, with two decimals. Each goes through the placer and is left out when
// it cannot be placed without covering another value or a member.
enum class DiagramKind { Moments, Shears, Axial };

void DrawDiagramValues(CDC& dc, const CStructure& structure, DiagramKind kind,
                       CLabelPlacer& placer);

// A placer over `bounds` whose obstacles are the frame's members.
CLabelPlacer MemberPlacer(const CStructure& structure, CRect bounds);
// A placer for a repaint of the solution view over `bounds`: the frame's members are its
// obstacles, and the band of titles at the top and the list of member lengths on the right are
// taken.
CLabelPlacer FramePlacer(const CStructure& structure, CRect bounds);
