#pragma once

#include "LabelPlacer.h"

#include <string>
#include <vector>

class CDC;
class CStructure;

// The deflected shape over the undeformed frame: every member's elastic curve (CElasticCurve),
// magnified so that the largest displacement is about a tenth of the frame's larger extent,
// the magnification rounded down to 1, 2, 2.5 or 5 times a power of ten and stated ("×250")
// with the largest displacement and its member under the title.
// The curves are drawn and kept clear of by the placer; the labels are returned for
// WriteLabels: first the largest displacement's size in mm where it occurs (it looks further
// for room than the others), then, for each member that bends, its span over its largest
// deflection from the chord through its displaced ends ("L/360").
// The note goes at `noteAt`; the solution view has it under its title.
inline constexpr CPoint kDeflectedNoteAt{200, 76};
std::vector<PendingLabel> DrawDeflectedShape(CDC& dc, const CStructure& structure,
                                             CLabelPlacer& placer,
                                             CPoint noteAt = kDeflectedNoteAt);

inline constexpr COLORREF kDeflectedShapeColour = RGB(10, 10, 245);

// The magnification for a largest displacement of `largest` metres on a frame whose larger
// extent is `extent` pixels; 1 when nothing moved.
double DeflectionMagnification(double largest, double extent);
// "×250", "×2.5", "×0.5".
std::string MagnificationText(double magnification);
