// trabex-solve's report module: the Qt part of `trabex-solve --report`, kept out of trabex-solve
// so that a run without --report loads no Qt library. trabex-solve opens it by its absolute
// path and calls its one entry point.

#include "document/AnalyseProblem.h"
#include "document/ProblemToSolve.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "qt/ProgramIdentity.h"
#include "qt/ReportOutput.h"
#include "qt/ReportTitleStore.h"
#include "report/CalculationReport.h"
#include "res/Version.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <type_traits>

namespace {

std::string ToStd(const QString& text) {
    return text.toStdString();
}

QString FromPath(const char* path) {
    return QFile::decodeName(path);
}

// Headed as the desktop program heads it: the title block the engineer last typed for this
// problem there (else a blank one dated today) and the problem file's name.
CReportSubject SubjectOf(const char* problemPath) {
    return CReportSubject{CReportTitleStore::Starting(problemPath),
                          ToStd(QFileInfo(FromPath(problemPath)).fileName()),
                          ToStd(CProgramIdentity::Creator())};
}

// The problem is solved here first, so that a problem that cannot be solved (exit status 1) is
// told from a PDF that cannot be written (2); the report's own analysis then finds the same.
int WriteReport(const char* problemPath, const char* pdfPath) {
    CTrabexDoc doc;
    if (const int status = ReadProblemToSolve(doc, problemPath, SampleUse::Diagrams, std::cerr);
        status != kExitSolved) {
        return status;
    }
    CStreamMessageSink messages(std::cerr);
    if (SolveProblem(doc, messages) != AnalysisOutcome::Solved) {
        return kExitNotSolved;
    }
    const std::string failure =
        WriteReportPdf(FromPath(pdfPath), doc, SubjectOf(problemPath), messages);
    if (!failure.empty()) {
        std::cerr << "trabex-solve: " << failure << '\n';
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
