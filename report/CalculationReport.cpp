/*
 * Prints the calculation report. The problem is solved first, and the beams' samples are used only
 * when all are finite. The report's blocks are built and laid out into pages, and each page is
 * drawn between StartPage and EndPage inside one StartDoc and EndDoc. A failing step returns its
 * reason as text, and an empty text means every page printed.
 */
#include "CalculationReport.h"

#include "ReportContent.h"
#include "ReportFigure.h"
#include "ReportLayout.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/PrinterDC.h"

#include <vector>

namespace {

const char* const kNotSolved = "The problem cannot be solved, so there is no report to write.";
const char* const kRefused = "The report could not be written: the printer or the file refused it.";

// The beams' samples with their extremes, or nothing when one is not a finite number.
std::optional<std::vector<CBeamSamples>> FiniteSamples(CTrabexDoc& document) {
    std::vector<CBeamSamples> samples = document.SummariseSamples(CStructure::Extremes::Kept);
    // One non-finite beam refuses the whole report before StartDoc, so no print job is begun.
    for (const CBeamSamples& beam : samples) {
        if (!beam.IsFinite()) {
            return std::nullopt;
        }
    }
    return samples;
}

std::string PrintPages(CPrinterDC& printer, const CReportPage& page, CTrabexDoc& document,
                       const CReportSubject& subject, const std::vector<ReportBlock>& blocks) {
    CDC& dc = printer.GetDC();
    const std::vector<LaidOutPage> pages = LayOutReport(dc, page, subject, blocks);
    const int count = static_cast<int>(pages.size());
    bool finite = true;
    for (int n = 1; n <= count; ++n) {
        if (printer.StartPage() < 0) {
            return kRefused;
        }
        DrawReportPage(dc, page, subject, pages[static_cast<std::size_t>(n - 1)], n, count,
                       [&](const PlacedFigure& figure) {
                           // Because of the short-circuit, once one figure returns false, later
                           // figures are no longer drawn, though their pages still are.
                           finite = finite &&
                                    DrawReportFigure(dc, page, figure.box, figure.kind, document);
                       });
        if (printer.EndPage() < 0) {
            return kRefused;
        }
    }
    return finite ? std::string{} : std::string{kResultsNotFinite};
}

} // namespace

std::string PrintCalculationReport(CPrinterDC& printer, const CReportPage& page,
                                   CTrabexDoc& document, const CReportSubject& subject,
                                   CMessageSink& messages) {
    if (SolveProblem(document, messages, {}) != AnalysisOutcome::Solved) {
        return kNotSolved;
    }
    const std::optional<std::vector<CBeamSamples>> samples = FiniteSamples(document);
    if (!samples) {
        return kResultsNotFinite;
    }
    const std::vector<ReportBlock> blocks =
        ReportContent(document.GetStructure(), *samples, document.DrawingOrigin());
    if (printer.StartDoc(subject.problemName) < 0) {
        return kRefused;
    }
    std::string error = PrintPages(printer, page, document, subject, blocks);
    // EndDoc runs even after a page failed, so the job is always closed. Its own refusal is
    // reported only when no earlier error was.
    if (printer.EndDoc() < 0 && error.empty()) {
        error = kRefused;
    }
    return error;
}
