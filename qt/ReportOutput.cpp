#include "ReportOutput.h"

#include "ProgramIdentity.h"
#include "QtPrinterDC.h"
#include "QtText.h"
#include "ReplacingOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace {

constexpr double kMarginMm = 15.0;

// The device's printable area, inside the margins, is the report's page.
template <class Device>
std::string PrintOn(std::unique_ptr<Device> device, CTrabexDoc& document,
                    const CReportSubject& subject, CMessageSink& messages) {
    CQtPagedDC<Device> dc(std::move(device));
    const CReportPage page{dc.PrintableSize(), CQtPagedDC<Device>::kResolution};
    return PrintCalculationReport(dc, page, document, subject, messages);
}

const char* const kReport = "report";

} // namespace

// The problem is named by its file's name, as the window's title names it; the path is the bytes
// the system uses, which Qt's file-name codec turns into text.
CReportSubject ReportSubject(const std::string& problemPath, CReportTitle title) {
    const QFileInfo file(PathToQ(problemPath));
    std::string problemName = problemPath.empty() ? "Untitled" : file.fileName().toStdString();
    return CReportSubject{std::move(title), std::move(problemName),
                          CProgramIdentity::Creator().toStdString()};
}

void LayOutReportPaper(QPagedPaintDevice& device) {
    const bool bLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    device.setPageSize(QPageSize(bLetter ? QPageSize::Letter : QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
}

// The PDF goes into a temporary file first, which takes the name only when the report is whole.
std::string WriteReportPdf(const QString& path, CTrabexDoc& document, const CReportSubject& subject,
                           CMessageSink& messages) {
    CReplacingFile file(PathFromQ(path), OutputName::Chosen);
    if (!file.IsGood()) {
        return OutputFailure(kReport, path, {file.Fault()}, file.HadFile());
    }
    std::string error;
    {
        CReplacingDevice device(file);
        auto writer = std::make_unique<QPdfWriter>(&device.Device());
        LayOutReportPaper(*writer);
        error = PrintOn(std::move(writer), document, subject, messages);
    }
    // A write that failed makes the report fail too; the file says why.
    if (!file.IsGood()) {
        return OutputFailure(kReport, path, {file.Fault()}, file.HadFile());
    }
    if (!error.empty()) {
        file.Fail(error);
        return error;
    }
    const ReplaceOutcome outcome = file.Commit();
    return outcome.fault.empty() ? std::string()
                                 : OutputFailure(kReport, path, outcome, file.HadFile());
}

// A printer that prints into a file puts it in place only once the report is whole.
std::string PrintReport(std::unique_ptr<QPrinter> printer, CTrabexDoc& document,
                        const CReportSubject& subject, CMessageSink& messages) {
    CPrintedFile file(*printer);
    if (!file.Fault().empty()) {
        return OutputFailure(kReport, file.Path(), {file.Fault()}, file.HadFile());
    }
    const std::string error = PrintOn(std::move(printer), document, subject, messages);
    const ReplaceOutcome outcome = file.PutInPlace(error.empty());
    if (outcome.fault.empty() || (!error.empty() && !file.WriteFailed())) {
        return error;
    }
    return OutputFailure(kReport, file.Path(), outcome, file.HadFile());
}
