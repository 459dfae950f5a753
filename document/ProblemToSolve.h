#pragma once

#include "ProblemCheck.h"

#include <iosfwd>
#include <string>

class CTrabexDoc;

// The exit statuses of trabex-solve, which its report module gives too.
inline constexpr int kExitSolved = 0;
inline constexpr int kExitNotSolved = 1;  // loads not complete, or the analysis refused
inline constexpr int kExitUnreadable = 2; // a file that cannot be read or written, a bad command

// What trabex-solve and its report module do before the analysis: load the file with the limits
// of `use`, refuse a problem whose loads are not complete, and order the beams' ends as the
// solution view does. Returns kExitSolved when `doc` is ready to solve, else the exit status to
// stop with, having told why on `errors` in one line naming the file. `doc` is only changed by a
// successful load.
int ReadProblemToSolve(CTrabexDoc& doc, const std::string& path, SampleUse use,
                       std::ostream& errors);
