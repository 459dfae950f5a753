#pragma once

#include <string>

class CDC;
class CLabelPlacer;
class CStructure;

// The deflected shape over the undeformed frame: every member's elastic curve (CElasticCurve),
// magnified so that the largest displacement is about a tenth of the frame's larger extent,
// the magnification rounded down to 1, 2, 2.5 or 5 times a power of ten and stated ("×250").
// The largest displacement is labelled with its size in mm where it occurs, and each member
// that bends with its span over its largest deflection from the chord ("L/360"). Labels go
// through the placer; the largest displacement's goes first.
void DrawDeflectedShape(CDC& dc, const CStructure& structure, CLabelPlacer& placer);

// The magnification for a largest displacement of `largest` metres on a frame whose larger
// extent is `extent` pixels; 1 when nothing moved.
double DeflectionMagnification(double largest, double extent);
// "×250", "×2.5", "×0.5".
std::string MagnificationText(double magnification);
