#pragma once

#include <cstddef>
#include <string>

class CTrabexDoc;

// A user adds one load set to a beam per confirmed loads dialog; no beam needs more.
inline constexpr std::size_t kMaxLoadSets = 1000;

// What the program that reads a problem keeps of its samples, which decides the length of
// beams it can take: the desktop program keeps every station of the diagrams, the command-line
// solver only the samples it prints.
enum class SampleUse { Diagrams, Printed };

// Looks through a problem just read from a file for values that the analysis and the drawing
// cannot work with: numbers that are not finite, positions far outside any screen, beam
// lengths that would make the 0.01 m sampling endless, and more load sets than a beam may hold
// or than the sampling can go through in a few seconds, and more beams or beam lengths than the
// program can keep for `use`. Returns the first fault found as a sentence ("beam 3 has a length
// of ..."), or an empty string.
std::string FindProblemFault(const CTrabexDoc& doc, SampleUse use = SampleUse::Diagrams);
