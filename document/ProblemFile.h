#pragma once

#include "ProblemCheck.h"

#include "analysis/SolvingLimits.h"

#include <cstddef>
#include <string>
#include <vector>

class CTrabexDoc;

// A beam of a frame takes about this much of its file: its record with a load set, and its
// share of the joints and points.
inline constexpr std::size_t kProblemFileBytesPerBeam = 200;
// The file of the largest problem that may be solved; a larger one is refused before it is
// read.
inline constexpr std::size_t kMaxProblemFileBytes = kMaxSolvedBeams * kProblemFileBytesPerBeam;

// Loads all or nothing: on failure `doc` is exactly as before and `error` holds one clear message
// that names the file and what is wrong. On success the lists are replaced and the numbering is
// reset. `use` says what the reading program keeps of the samples (see FindProblemFault).
bool LoadProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error,
                     SampleUse use = SampleUse::Diagrams);
// Writes a temporary file beside the target and renames it over; on failure the old file stays.
bool SaveProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error);
// The same on bytes in memory (name is used in the message).
bool LoadProblemBytes(CTrabexDoc& doc, const std::vector<unsigned char>& bytes,
                      const std::string& name, std::string& error,
                      SampleUse use = SampleUse::Diagrams);
std::vector<unsigned char> StoreProblemBytes(CTrabexDoc& doc);
