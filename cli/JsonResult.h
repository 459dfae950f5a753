#pragma once

#include <string>

class CStructure;

// The solved problem as one JSON object: the displacement vector in its numbering, every
// joint with its position, support and displacements, every beam with its end forces and the
// extremes of its moment and shear samples.
std::string JsonResult(const CStructure& structure);
