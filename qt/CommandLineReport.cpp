#include "CommandLineReport.h"

#include "QtText.h"
#include "ReportOutput.h"
#include "ReportTitleStore.h"
#include "document/AnalyseProblem.h"
#include "document/ProblemToSolve.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"

#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace {

constexpr int kWritten = 0;
constexpr int kNotSolved = 1;
constexpr int kNotReadOrWritten = 2;

// Two names for one file, so that the report would replace the problem it is about.
bool SameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

int WriteReportFromCommandLine(const std::string& problemPath, const std::string& pdfPath,
                               std::ostream& errors) {
    const QString pdf = PathToQ(pdfPath);
    if (SameFile(pdf, PathToQ(problemPath))) {
        errors << "trabex: the report would replace the problem file " << problemPath
               << " itself; name another PDF file.\n";
        return kNotReadOrWritten;
    }
    CTrabexDoc doc;
    switch (ReadProblemToSolve(doc, problemPath, SampleUse::Diagrams, "trabex", errors)) {
    case ProblemReading::Ready:
        break;
    case ProblemReading::Unreadable:
        return kNotReadOrWritten;
    case ProblemReading::LoadsIncomplete:
        return kNotSolved;
    }
    CStreamMessageSink messages(errors);
    // Solved here first, so that a problem that cannot be solved is told from a PDF that cannot
    // be written; the report's own analysis then finds the same.
    if (!AnalyseProblem(doc, messages)) {
        return kNotSolved;
    }
    const CReportSubject subject =
        ReportSubject(problemPath, CReportTitleStore::Starting(problemPath));
    const std::string failure = WriteReportPdf(pdf, doc, subject, messages);
    if (!failure.empty()) {
        errors << failure << '\n';
        return kNotReadOrWritten;
    }
    return kWritten;
}
