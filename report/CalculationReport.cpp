#include "CalculationReport.h"

#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/PrinterDC.h"

std::string PrintCalculationReport(CPrinterDC& printer, const CReportPage& /*page*/,
                                   CTrabexDoc& document, const CReportSubject& subject,
                                   CMessageSink& messages) {
    if (SolveProblem(document, messages, {}) != AnalysisOutcome::Solved) {
        return "The problem cannot be solved, so there is no report to write.";
    }
    if (printer.StartDoc(subject.problemName) < 0 || printer.StartPage() < 0) {
        return "The printer refused the report.";
    }
    printer.GetDC().TextOut(0, 0, "Calculation Report");
    printer.EndPage();
    printer.EndDoc();
    return {};
}
