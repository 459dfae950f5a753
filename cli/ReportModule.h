#pragma once

#include <iosfwd>
#include <string>

// Writes the calculation report of the problem file as a PDF through the report module, the
// shared object holding the Qt part of --report: beside this program, else in the installed
// module folder relative to it; never through the working folder or the loader's search path.
// Returns the exit status: the module's, or kExitUnreadable when it cannot be found or opened
// (the reason on `errors`).
int WriteReportThroughModule(const std::string& problemPath, const std::string& pdfPath,
                             std::ostream& errors);
