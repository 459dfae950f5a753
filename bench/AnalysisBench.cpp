#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/RecordingMessageSink.h"

#include "GeneratedFrames.h"
#include "testsupport/EditStructure.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One solution-view repaint's analysis of a generated rigid frame (storeys × bays): every stage
// from the section values to both samplings, with the numbering kept from the first repaint
// as the view keeps it.
void AnalysisRepaint(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingMessageSink messages;
    CStructure& structure = EditStructure(doc);
    // The first repaint makes the numbering, the ordering and the sample lists; the others
    // reuse them, as the view's repaints do.
    AnalyseProblem(doc, messages);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseProblem(doc, messages));
        benchmark::DoNotOptimize(structure.GetDisplacements());
    }
    if (!messages.Messages().empty() || !doc.m_bLoadsComplete) {
        state.SkipWithError("the generated frame did not solve");
    }
    state.counters["members"] = static_cast<double>(structure.GetBeams().size());
    state.counters["unknowns"] = structure.GetDofCount();
}

// The first repaint after a problem is loaded: numbering, ordering and every sample list are
// made from nothing, as trabex-solve does once.
void AnalysisFirstRepaint(benchmark::State& state) {
    const CFrameBuilder frame = GeneratedFrame(state);
    CRecordingMessageSink messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CTrabexDoc>();
        frame.BuildInto(*doc);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AnalyseProblem(*doc, messages));
        benchmark::DoNotOptimize(doc->GetStructure().GetDisplacements());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    if (!messages.Messages().empty()) {
        state.SkipWithError("the generated frame did not solve");
    }
}

BENCHMARK(AnalysisFirstRepaint)->Apply(OnRepaintFrames);

BENCHMARK(AnalysisRepaint)->Apply(OnRepaintFrames);

} // namespace
