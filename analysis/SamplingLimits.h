#pragma once

#include "Stations.h"

#include <string>
#include <vector>

class CBeam;

// Every repaint of the results samples each load set of every beam at 0.01 m stations, and
// keeps six numbers a station for the diagrams and the results dialog. These bounds hold any
// problem the program takes to a few seconds of sampling and about a gigabyte of lists.
inline constexpr double kMaxBeamLength = 1000.0;     // metres
inline constexpr double kMaxTotalBeamLength = 300e3; // metres, over all beams
inline constexpr double kMaxSampleStations = kStationsPerMetre * kMaxTotalBeamLength;
inline constexpr double kMaxSamplingWork = 3e8; // load sets x stations, over all beams

// Written so that a length that is not a number is outside too.
inline bool LengthWithinLimit(double length) {
    return length >= 0.0 && length <= kMaxBeamLength;
}

// The load evaluations of sampling every load set of every beam at every station; a beam
// without loads is sampled once.
double SamplingWork(const std::vector<CBeam>& beams);

// Why these beams, each no longer than kMaxBeamLength, are more than the sampling can take, as
// the end of a sentence ("its beams measure ..."), or an empty string.
std::string FindSamplingFault(const std::vector<CBeam>& beams);
// The load-evaluation part of FindSamplingFault alone, for a program that keeps no lists.
std::string FindSamplingWorkFault(const std::vector<CBeam>& beams);
