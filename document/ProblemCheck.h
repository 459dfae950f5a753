#pragma once

#include <cstddef>
#include <string>

class CTrabexDoc;

// A user adds one load set to a beam per confirmed loads dialog; no beam needs more.
inline constexpr std::size_t kMaxLoadSets = 1000;

// Looks through a problem just read from a file for values that the analysis and the drawing
// cannot work with: numbers that are not finite, positions far outside any screen, beam
// lengths that would make the 0.01 m sampling endless, and more load sets than a beam may hold
// or than the sampling can go through in a few seconds. Returns the first fault found as a
// sentence ("beam 3 has a length of ..."), or an empty string.
std::string FindProblemFault(const CTrabexDoc& doc);
