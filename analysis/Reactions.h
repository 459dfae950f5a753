#pragma once

#include <vector>

class CStructure;

// What a support gives the frame, in global axes: kN to the right and upward, kNm
// anticlockwise. A pinned support gives no moment.
struct SupportReaction {
    int joint = 0;
    double x = 0;
    double y = 0;
    double moment = 0;
};

// The reaction of every joint with a support, in joint order, from the end forces of the beams
// that meet it less the load the problem applies to that joint. Read after a solution.
std::vector<SupportReaction> SupportReactions(const CStructure& structure);

// The largest absolute sum, over the two force directions and the moment about the first joint,
// of every load as the problem states it (every joint load, and every member load as one force
// at its place along the drawn member) and every reaction: zero, to round-off, for a sound
// solution, so that it checks the reactions rather than repeating them. Positions come from the
// drawing while the analysis uses the stored lengths, rounded to the millimetre: on inclined
// beams that leaves a residual of about 1e-5 of the reactions, and a length typed in the loads
// dialog shows up in it.
double EquilibriumResidual(const CStructure& structure,
                           const std::vector<SupportReaction>& reactions);
