#pragma once

#include "ReportTitle.h"
#include "platform/Types.h"

#include <string>

class CMessageSink;
class CPrinterDC;
class CTrabexDoc;

// The printable area of the report's pages in the printer's device units, and how many of those
// units make an inch (fonts are in points, so the page's text keeps its size on any printer).
struct CReportPage {
    CSize size;
    int dotsPerInch = 600;
};

// What the report is about, for its title block and the foot of every page.
struct CReportSubject {
    CReportTitle title;
    std::string problemName; // the problem file's name, shown on every page
    std::string program;     // the program and its version, e.g. "Trabex 2.5.0"
};

// Prints the calculation report of the problem onto the printer as one document of pages: the
// title block, the model with its joint and beam numbers, the inputs as tables, the moment,
// shear and axial-force diagrams and the deflected shape with their values, the reactions with
// the equilibrium check, the joints' displacements and the beams' end forces, every page
// numbered "Page n of N". Tables too long for a page go on over the next ones with their
// headings repeated.
//
// The analysis runs first, as a repaint of the solution view runs it; its messages go to
// `messages`. Returns an empty text when every page was printed, or else why the report was
// not written (a problem that cannot be solved, a printer that refuses the document).
std::string PrintCalculationReport(CPrinterDC& printer, const CReportPage& page,
                                   CTrabexDoc& document, const CReportSubject& subject,
                                   CMessageSink& messages);
