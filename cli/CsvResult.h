#pragma once

#include <string>
#include <vector>

class CRecordTable;

// Writes the result tables into the folder `dir` (made if missing), one file a table named after
// it ("joints.csv", "beams.csv", ...), all together or none: each goes into a temporary file in
// the folder, and only once every one is whole do they take the tables' names, so that a failure
// never leaves new tables mixed with old ones. A name at which anything but a regular file
// stands (a FIFO, a socket, a device, a folder, a link out of the folder) is refused before a
// byte is written. False, with the reason in `error`, when the tables were not written.
bool WriteCsvResult(const std::string& dir, const std::vector<CRecordTable>& tables,
                    std::string& error);
