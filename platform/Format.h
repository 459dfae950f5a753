#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, always with "." as the decimal point whatever the locale: the desktop
// program may run under a comma-decimal locale, and its files and fields must not change with it.

// Fixed-point text of a value with the given number of decimals: the "%0.3f" of the program's
// texts.
std::string FormatFixed(double value, int decimals);
// The same, appended to a text being built.
void AppendFixed(std::string& text, double value, int decimals);

// The "%.15g" text of a value: what a field shows for a double. Any decimal of up to fifteen
// significant digits comes back exactly as it was typed, never cut to six digits.
std::string FormatNumber(double value);
std::string FormatInteger(long long value);
// The shortest text that reads back as the same double ("0.5", "1e+300", "nan").
std::string FormatShortest(double value);

// A field's text as a number: blanks around it are allowed, a sign in front, nothing after it.
// Text that is no finite number (empty, "abc", "1e999", "nan") gives nothing.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);
// As ParseInteger, but without a minus sign.
std::optional<unsigned> ParseUnsigned(std::string_view text);
