#pragma once

#include <cstddef>
#include <vector>

// The list positions of the interior turning points of a beam's samples: where the samples
// stop rising and start falling (a greatest value) or the other way round (a least value), such
// as the sagging moment near the middle of a loaded span. Changes smaller than a millionth of
// the list's largest size are taken as level, so that round-off along a straight part makes no
// turning point; a level top or bottom is reported at its first sample. The two ends are never
// reported: they are the end values.
std::vector<std::size_t> InteriorExtremes(const std::vector<double>& samples);
