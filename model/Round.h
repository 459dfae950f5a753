#pragma once

// Rounds to the given number of decimals by formatting the value in fixed point and reading
// the text back, so that ties go the way the formatted text shows them. Independent of the C
// locale. Values that are not finite, or of magnitude 1e15 or more, come back unchanged.
double Round(double value, int decimals);
