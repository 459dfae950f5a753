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
// that meet it less the joint load that the analysis applied there. Read after a solution.
std::vector<SupportReaction> SupportReactions(const CStructure& structure);

// The largest absolute sum, over the two force directions and the moment about the first joint,
// of every load the analysis applied (joint loads and the member loads, through their
// equivalent joint loads) and every reaction: zero, to round-off, for a sound solution. The
// moment sum takes positions from the drawing, so a beam whose length differs from its drawn
// length (a length typed in the loads dialog) shows up in it.
double EquilibriumResidual(const CStructure& structure,
                           const std::vector<SupportReaction>& reactions);
