#pragma once

#include <cstddef>
#include <string>

// Memory that solving a frame takes for each of its beams, with the summary printed and no
// sample lists kept: the beam's records, matrices, stiffness terms and end forces, and its
// share of the stiffness and of its factor. trabex-solve peaks at 4.3 kB a beam on a rigid
// frame of 160 000 beams; the rest is a margin for the factor's fill, which grows a little
// faster than the beams, and for less regular frames.
inline constexpr double kSolvingBytesPerBeam = 8000;
// What solving one problem may take, so that it runs on a machine with 2 GB to spare.
inline constexpr double kMaxSolvingBytes = 1.6e9;
inline constexpr std::size_t kMaxSolvedBeams =
    static_cast<std::size_t>(kMaxSolvingBytes / kSolvingBytesPerBeam);

// Why a problem of this many beams is more than may be solved, as the end of a sentence ("its
// 300000 beams would take ..."), or an empty string.
std::string FindSolvingFault(std::size_t beams);
