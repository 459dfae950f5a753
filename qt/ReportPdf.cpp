/*
 * Writes the report straight to `path` through a QPdfWriter set to A4 portrait with 15 mm margins.
 * It passes the writer's printable size and resolution to PrintCalculationReport as the page, and
 * returns that call's result text.
 */
#include "ReportPdf.h"

#include "QtPrinterDC.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>

namespace {

constexpr double kMarginMm = 15.0;

} // namespace

std::string WriteReportPdf(const QString& path, CTrabexDoc& document, const CReportSubject& subject,
                           CMessageSink& messages) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
    CQtPdfWriterDC printer(std::move(writer));
    // The page is the area inside the margins, in the writer's own resolution.
    const CReportPage page{printer.PrintableSize(), CQtPdfWriterDC::kResolution};
    return PrintCalculationReport(printer, page, document, subject, messages);
}
