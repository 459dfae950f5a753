#pragma once

#include <string>

// Fixed-point text of a value with the given number of decimals, always with "." as the decimal
// point whatever the locale: the "%0.3f" of the program's texts.
std::string FormatFixed(double value, int decimals);
