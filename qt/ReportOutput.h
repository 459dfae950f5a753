#pragma once

#include "report/CalculationReport.h"

#include <QString>

#include <memory>
#include <string>

class CMessageSink;
class CTrabexDoc;
class QPagedPaintDevice;
class QPrinter;

// What the report of the problem in the file at `problemPath` is about: headed by `title`, named
// by the file's name ("Untitled" for a problem without a file, an empty path) and by this program.
CReportSubject ReportSubject(const std::string& problemPath, CReportTitle title);

// The report's paper: A4, or Letter where the system measures in US units, with margins of
// 15 mm all round.
void LayOutReportPaper(QPagedPaintDevice& device);

// Writes the calculation report of the problem as a PDF file. A file already at `path` is
// replaced only once the whole report has been written, so a report that fails loses nothing.
// Returns an empty text on success, else why no report was written.
std::string WriteReportPdf(const QString& path, CTrabexDoc& document, const CReportSubject& subject,
                           CMessageSink& messages);

// Prints the calculation report on a printer already chosen and set up; empty on success, else
// why the report was not printed.
std::string PrintReport(std::unique_ptr<QPrinter> printer, CTrabexDoc& document,
                        const CReportSubject& subject, CMessageSink& messages);
