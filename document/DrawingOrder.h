#pragma once

class CTrabexDoc;

// The definition view puts the ends of every beam in drawing order (end 1 the upper end of a
// column, the left end of any other beam) each time it shows a verified structure: an even,
// non-zero number of clicked points and verified joints. Whatever analyses a problem without
// that view does the same first, so that its end forces, diagrams and samples name the same
// ends as the program's.
void OrderBeamEnds(CTrabexDoc& doc);
