#include "ReportOutput.h"

#include "ProgramIdentity.h"
#include "QtPrinterDC.h"
#include "QtText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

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

std::string CannotWrite(const QString& path, const QString& reason) {
    return QString("The report cannot be written to \"%1\": %2.").arg(path, reason).toStdString();
}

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return CannotWrite(path, file.errorString());
    }
    auto writer = std::make_unique<QPdfWriter>(&file);
    LayOutReportPaper(*writer);
    const std::string error = PrintOn(std::move(writer), document, subject, messages);
    if (!error.empty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return CannotWrite(path, file.errorString());
    }
    return {};
}

std::string PrintReport(std::unique_ptr<QPrinter> printer, CTrabexDoc& document,
                        const CReportSubject& subject, CMessageSink& messages) {
    return PrintOn(std::move(printer), document, subject, messages);
}
