// The calculation report of a generated frame written as a PDF through Qt's PDF writer, as
// `trabex --report` and the Report... dialog write it: the analysis, every page and the
// PDF's bytes (kept in memory, so that the disk is not timed).

#include "GeneratedFrames.h"
#include "document/DrawingOrder.h"
#include "document/TrabexDoc.h"
#include "qt/QtPrinterDC.h"
#include "qt/ReportOutput.h"
#include "report/CalculationReport.h"
#include "testsupport/RecordingMessageSink.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QPdfWriter> ReportWriter(QBuffer& buffer) {
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    LayOutReportPaper(*writer);
    return writer;
}

void ReportToPdf(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    OrderBeamEnds(doc);
    const CReportSubject subject{{"Bench", "1", "Trabex", "2026-12-17"}, "generated", "Trabex"};
    CRecordingMessageSink messages;
    qsizetype bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CQtPdfWriterDC printer(ReportWriter(buffer));
        const CReportPage page{printer.PrintableSize(), CQtPdfWriterDC::kResolution};
        if (!PrintCalculationReport(printer, page, doc, subject, messages).empty()) {
            state.SkipWithError("the report was not written");
            break;
        }
        bytes = buffer.size();
    }
    state.counters["members"] = static_cast<double>(doc.GetStructure().GetBeams().size());
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(ReportToPdf)
    ->ArgNames({"storeys", "bays"})
    ->Args({50, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

// Fonts and painting need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    char program[] = "trabex_report_bench";
    char platformSwitch[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {program, platformSwitch, platform, nullptr};
    int qtArgc = 3;
    const QGuiApplication application(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
