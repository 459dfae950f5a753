#pragma once

#include <iosfwd>

struct ResultRecords;

// Writes the records of a solved problem as one JSON object, every number exactly (ExactValue:
// the double itself, never "-0"; null for one that is not finite), in the analysis's units (m,
// rad, kN, kNm): the displacement vector in its numbering, every joint with its position (m
// from the drawing's origin, x to the right, y upward), support and displacements, every beam
// with its end joints, length, group, end forces, the extremes of its samples with their
// places and its axial force at both ends and at its extremes, every support's reaction, the
// equilibrium residual and whether linear theory still holds for the solution.
void WriteJsonResult(std::ostream& out, const ResultRecords& records);
