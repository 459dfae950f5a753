#pragma once

#include <string>

struct ResultRecords;

// Writes every result table of the solved problem into the folder `dir` (made if missing), one
// file a table named after it ("joints.csv", "beams.csv", ...). False, with the reason in
// `error`, when the folder or a file cannot be written.
bool WriteCsvResult(const std::string& dir, const ResultRecords& records, std::string& error);
