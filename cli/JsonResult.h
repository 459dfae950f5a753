#pragma once

#include "analysis/BeamSamples.h"

#include <iosfwd>
#include <vector>

class CStructure;

// Writes the solved problem as one JSON object: the displacement vector in its numbering, every
// joint with its position, support and displacements, every beam with its end forces, the
// extremes of its samples (from `samples`, in beam order) and its axial force at both ends and
// at its extremes, every support's reaction, the equilibrium residual and whether linear theory
// still holds for the solution.
void WriteJsonResult(std::ostream& out, const CStructure& structure,
                     const std::vector<CBeamSamples>& samples);
