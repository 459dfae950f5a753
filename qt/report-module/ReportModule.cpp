// trabex-solve's report module: the Qt part of `trabex-solve --report`, kept out of trabex-solve
// so that a run without --report loads no Qt library. trabex-solve opens it by its absolute
// path and calls its one entry point.

#include "document/ProblemToSolve.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "qt/ProgramIdentity.h"
#include "qt/QtPrinterDC.h"
#include "qt/ReportTitleStore.h"
#include "report/CalculationReport.h"
#include "res/Version.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace {

constexpr double kMarginMillimetres = 15.0;

std::string ToStd(const QString& text) {
    return text.toStdString();
}

QString FromPath(const char* path) {
    return QFile::decodeName(path);
}

// The title block the engineer last typed for this problem in the desktop program, else empty
// fields dated today.
CReportSubject SubjectOf(const std::string& problemPath) {
    CReportSubject subject;
    if (const auto title = CReportTitleStore::Load(problemPath)) {
        subject.title = *title;
    } else {
        subject.title.date = ToStd(QDate::currentDate().toString(Qt::ISODate));
    }
    subject.problemName = ToStd(QFileInfo(FromPath(problemPath.c_str())).fileName());
    subject.program = ToStd(CProgramIdentity::Creator());
    return subject;
}

std::unique_ptr<QPdfWriter> A4Writer(QSaveFile& file) {
    auto writer = std::make_unique<QPdfWriter>(&file);
    writer->setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    return writer;
}

// Prints the report of the solvable problem into `file`; an empty text when every page was
// printed. The writer is done with the file when this returns.
std::string PrintInto(QSaveFile& file, CTrabexDoc& doc, const CReportSubject& subject) {
    CQtPdfWriterDC printer(A4Writer(file));
    const CReportPage page{printer.PrintableSize(), CQtPdfWriterDC::kResolution};
    CStreamMessageSink messages(std::cerr);
    return PrintCalculationReport(printer, page, doc, subject, messages);
}

// The PDF goes to a temporary file beside the target, renamed over it only once complete: a
// report that fails leaves an earlier PDF of that name as it was.
int WriteReport(const char* problemPath, const char* pdfPath) {
    CTrabexDoc doc;
    if (const int status = ReadProblemToSolve(doc, problemPath, SampleUse::Diagrams, std::cerr);
        status != kExitSolved) {
        return status;
    }
    QSaveFile file(FromPath(pdfPath));
    if (!file.open(QIODevice::WriteOnly)) {
        std::cerr << "trabex-solve: cannot write the report " << pdfPath << ": "
                  << ToStd(file.errorString()) << '\n';
        return kExitUnreadable;
    }
    const std::string failure = PrintInto(file, doc, SubjectOf(problemPath));
    if (!failure.empty()) {
        std::cerr << "trabex-solve: " << failure << '\n';
        // The analysis that ran first tells a problem that cannot be solved from a refused PDF.
        return doc.m_bSolved ? kExitUnreadable : kExitNotSolved;
    }
    if (!file.commit()) {
        std::cerr << "trabex-solve: cannot write the report " << pdfPath << ": "
                  << ToStd(file.errorString()) << '\n';
        return kExitUnreadable;
    }
    return kExitSolved;
}

} // namespace

// Fonts and painting need a GUI application object. trabex-solve has none, and may run where
// there is no display, so one is made on the offscreen platform with the desktop program's names
// (its settings hold the remembered title blocks); a host that has one keeps its own.
extern "C" __attribute__((visibility("default"))) int trabex_write_report(const char* problemPath,
                                                                          const char* pdfPath) {
    static_assert(std::is_same_v<decltype(&trabex_write_report), TrabexWriteReport>);
    char program[] = "trabex-solve";
    char platformSwitch[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {program, platformSwitch, platform, nullptr};
    int argc = 3;
    std::optional<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        application.emplace(argc, argv);
        CProgramIdentity::NameApplication();
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        std::cerr << "trabex-solve: the report needs a GUI application object.\n";
        return kExitUnreadable;
    }
    // Nothing may be thrown across the C entry point.
    try {
        return WriteReport(problemPath, pdfPath);
    } catch (const std::exception& e) {
        std::cerr << "trabex-solve: the report could not be written: " << e.what() << '\n';
        return kExitUnreadable;
    }
}
