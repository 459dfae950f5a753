#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "results/StructureDiagrams.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include "GeneratedFrames.h"
#include "testsupport/EditStructure.h"

#include <benchmark/benchmark.h>

namespace {

enum Diagram { Moments, Shears, Sway };

// The drawing half of a solution-view repaint on a solved rigid frame (storeys × bays): the
// chosen diagram's sampling, scale and polygons (or the sway chords) onto a context that
// keeps every vertex, as the screen's would draw them.
void DiagramRepaint(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingMessageSink messages;
    CStructure& structure = EditStructure(doc);
    if (SolveProblem(doc, messages) != AnalysisOutcome::Solved) {
        state.SkipWithError("the generated frame did not solve");
        return;
    }
    const auto diagram = static_cast<Diagram>(state.range(2));
    CRecordingDC dc;
    const auto draw = [&] {
        dc.Clear();
        switch (diagram) {
        case Moments:
            structure.SampleBendingMoments();
            DrawBendingMoments(dc, structure);
            break;
        case Shears:
            structure.SampleShearForces();
            DrawShearForces(dc, structure);
            break;
        case Sway:
            DrawSwayDisplacements(dc, structure, messages);
            break;
        }
    };
    draw(); // the first repaint makes the sample lists; the others reuse them
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(dc.Ops().data());
    }
    state.counters["members"] = static_cast<double>(structure.GetBeams().size());
}

BENCHMARK(DiagramRepaint)
    ->ArgNames({"storeys", "bays", "diagram"})
    ->Args({10, 10, Moments})
    ->Args({10, 10, Shears})
    ->Args({10, 10, Sway})
    ->Args({50, 20, Moments})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
