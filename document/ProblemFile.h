#pragma once

#include <string>
#include <vector>

class CTrabexDoc;

// Loads all or nothing: on failure `doc` is exactly as before and `error` holds one clear message
// that names the file and what is wrong. On success the lists are replaced and the numbering is
// reset.
bool LoadProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error);
// Writes a temporary file beside the target and renames it over; on failure the old file stays.
bool SaveProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error);
// The same on bytes in memory (name is used in the message).
bool LoadProblemBytes(CTrabexDoc& doc, const std::vector<unsigned char>& bytes,
                      const std::string& name, std::string& error);
std::vector<unsigned char> StoreProblemBytes(CTrabexDoc& doc);
