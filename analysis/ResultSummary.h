#pragma once

#include "BeamSamples.h"

#include <functional>
#include <string>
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

// The text lines of the results summary: the title, two lines per beam (moments and shears at
// end 1, midspan and end 2 from the samples) and one line per joint (displacements in mm,
// rotation in thousandths of a radian, rounded to 3 decimals).
std::vector<std::string> ResultSummaryLines(const CStructure& structure);
// The same lines from the printed values of each beam's samples, in beam order.
std::vector<std::string> ResultSummaryLines(const CStructure& structure,
                                            const std::vector<CBeamSamples>& samples);
// The same lines handed to `line` one at a time, in order, without holding them all; the text
// is only valid during the call.
using SummaryLineSink = std::function<void(const std::string&)>;
void ForEachResultSummaryLine(const CStructure& structure, const std::vector<CBeamSamples>& samples,
                              const SummaryLineSink& line);
