#pragma once

#include "report/CalculationReport.h"

#include <QString>

#include <string>

class CMessageSink;
class CTrabexDoc;

// Writes the calculation report of the problem to a PDF file through Qt's PDF writer, on A4
// with 15 mm margins. Returns an empty text when it is written, or else why it is not.
std::string WriteReportPdf(const QString& path, CTrabexDoc& document, const CReportSubject& subject,
                           CMessageSink& messages);
