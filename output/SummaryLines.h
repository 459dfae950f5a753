#pragma once

#include "analysis/BeamSamples.h"

#include <functional>
#include <string>
#include <vector>

class CStructure;

// The text lines of the results summary: the title, two lines per beam (moments and shears at
// end 1, midspan and end 2 from the samples) and one line per joint (displacements in mm,
// rotation in thousandths of a radian), every number as FixedText shows it at three decimals.
std::vector<std::string> ResultSummaryLines(const CStructure& structure);
// The same lines from the printed values of each beam's samples, in beam order.
std::vector<std::string> ResultSummaryLines(const CStructure& structure,
                                            const std::vector<CBeamSamples>& samples);
// The same lines handed to `line` one at a time, in order, without holding them all; the text
// is only valid during the call.
using SummaryLineSink = std::function<void(const std::string&)>;
void ForEachResultSummaryLine(const CStructure& structure, const std::vector<CBeamSamples>& samples,
                              const SummaryLineSink& line);
