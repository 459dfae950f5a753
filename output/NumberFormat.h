#pragma once

#include <string>

// How a result reads wherever the program shows one: the result tables, the report, the results
// dialog, the summary, the values on the diagrams, and the exact numbers of CSV, the clipboard
// and --json. Every rule about the text of a number is stated here once; always with a dot for
// decimals, whatever the locale.

// The decimals results are shown with: the summary's "%0.3f", the tables, the report and the
// results dialog.
inline constexpr int kResultDecimals = 3;

// A value at a fixed number of decimals, as a person reads it:
// - rounded the way the decimal text of the double rounds: 0.0005 is a little more than a half
//   as a double and shows "0.001", while an exact half goes to the even digit (0.125 at two
//   decimals shows "0.12"), as printf does;
// - a value that shows as zero shows without a sign: "0.000", never "-0.000";
// - a value that is not a finite number shows as nothing, an empty text;
// - a magnitude of kFixedLimit or more shows in scientific form with as many decimals
//   ("1.000e+300"): its fixed digits would run to hundreds and none past the seventeenth
//   means anything. Such values come only from frames that are nearly mechanisms.
std::string FixedText(double value, int decimals);
// The same, appended to a text being built.
void AppendFixedText(std::string& text, double value, int decimals);
inline constexpr double kFixedLimit = 1e15;

// The number a dialog's field holds for a value shown at `decimals`: `Round`ed, and zero rather
// than minus zero when it shows as zero, so that the field reads "0" where FixedText reads
// "0.000". Values that are not finite, or of kFixedLimit or more, stay as they are.
double FieldValue(double value, int decimals);

// The exact form, for numbers a program reads back (CSV, the clipboard, --json): the double
// itself, with minus zero made zero.
double ExactValue(double value);
// Its text: the shortest that reads back to the same double ("0.1", "1e+300"), empty when the
// value is not a finite number.
std::string ExactText(double value);
