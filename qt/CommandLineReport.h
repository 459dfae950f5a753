#pragma once

#include <iosfwd>
#include <string>

// `trabex --report OUT.pdf FILE`: the calculation report of the problem file written into the PDF
// file without a window, headed by the title block last typed for that file in the Report...
// dialog (else a blank one dated today). The problem is read with the desktop's limits, since the
// report draws its diagrams. Needs the application object with the program's names (its settings
// hold the title blocks). A PDF already at that place is replaced only by a whole report.
//
// Returns the exit status, as trabex-solve's: 0 written; 1 the problem cannot be solved (its loads
// are not complete, or the analysis refused it); 2 the problem file cannot be read or the PDF
// cannot be written. Says why on `errors`.
int WriteReportFromCommandLine(const std::string& problemPath, const std::string& pdfPath,
                               std::ostream& errors);
