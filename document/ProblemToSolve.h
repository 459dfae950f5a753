#pragma once

#include "ProblemCheck.h"

#include <iosfwd>
#include <string>
#include <string_view>

class CTrabexDoc;

// How far reading a problem file to solve got.
enum class ProblemReading {
    Ready,           // loaded, its loads complete and its beams' ends ordered
    Unreadable,      // the file cannot be read as a problem
    LoadsIncomplete, // read, but there is nothing to solve yet
};

// What a program that solves a problem file without a window does before the analysis: load the
// file with the limits of `use`, refuse a problem whose loads are not complete, and order the
// beams' ends as the solution view does. When the problem is not Ready, says why on `errors` in
// one line naming the file: the loader's message, or one headed by the program's name. `doc` is
// only changed by a successful load.
ProblemReading ReadProblemToSolve(CTrabexDoc& doc, const std::string& path, SampleUse use,
                                  std::string_view program, std::ostream& errors);
