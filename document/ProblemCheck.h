#pragma once

#include <string>

class CTrabexDoc;

// Looks through a problem just read from a file for values that the analysis and the drawing
// cannot work with: numbers that are not finite, positions far outside any screen, and beam
// lengths that would make the 0.01 m sampling endless. Returns the first fault found as a
// sentence ("beam 3 has a length of ..."), or an empty string.
std::string FindProblemFault(CTrabexDoc& doc);
