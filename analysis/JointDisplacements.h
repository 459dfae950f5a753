#pragma once

#include <vector>

class CJoint;
class CStructure;

// A joint's displacements as the results read them: metres and radians, zero for what the
// joint's support holds (a pinned joint has only its rotation, a fixed joint nothing).
struct JointDisplacement {
    double x = 0;
    double y = 0;
    double rotation = 0;
};
// What a row of the joint's unknowns outside the displacement vector reads: zero, as the
// summary prints a joint that the last solution did not reach, or the matrix's own error, as
// the results dialog reports it.
enum class RowOutside { ReadsZero, Throws };
// Read from the joint's copy among the joints with unknowns, the last at its position, with the
// rows that the joint's support gives it.
JointDisplacement DisplacementOf(const CStructure& structure, const CJoint& joint,
                                 RowOutside outside = RowOutside::ReadsZero);
// Every joint's displacements, in joint order, in time proportional to the number of joints.
std::vector<JointDisplacement> JointDisplacements(const CStructure& structure);
