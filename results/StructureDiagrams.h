#pragma once

class CDC;
class CMessageSink;
class CStructure;

// The solution view's drawings over the frame. They read what the analysis left in the
// structure and change nothing in it: the diagrams are drawn from the samples the beams hold,
// so the structure's SampleBendingMoments() or SampleShearForces() runs first (and its answer
// decides whether the samples are worth drawing at all).

// One polygon a beam with samples, filled with the diagram brush, scaled as a whole so that
// the largest ordinate lies between 5.5 and 9.
void DrawBendingMoments(CDC& dc, const CStructure& structure);
void DrawShearForces(CDC& dc, const CStructure& structure);
// Every beam as a chord between its displaced ends. A displacement vector that does not hold a
// free joint's unknowns is reported through messages, and nothing is drawn.
void DrawSwayDisplacements(CDC& dc, const CStructure& structure, CMessageSink& messages);
// The note a solved problem shows while no diagram is picked.
void DrawSolvedBanner(CDC& dc);
