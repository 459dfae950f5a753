#include "document/TrabexDoc.h"
#include "results/BendingMom.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

namespace {

// One repaint of the solution view with the Results menu's drawings on a generated rigid
// frame: the whole analysis, the diagram, the reactions and every value through the label
// placer. The first repaint comes before the timing, as in SolutionViewRepaint.
void ResultsRepaint(benchmark::State& state, void (CBendingMom::*diagram)()) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingViewHost host(CRect{0, 0, 1000, 700});
    CRecordingMessageSink messages;
    CBendingMom view;
    view.Attach(&host, &doc, &messages);
    (view.*diagram)();
    view.OnReactions();
    view.OnDiagramValues();
    CRecordingDC dc;
    const auto repaint = [&] {
        dc.Clear();
        view.OnEraseBkgnd(dc);
        view.OnDraw(dc);
    };
    repaint();
    for (auto _ : state) {
        repaint();
        benchmark::DoNotOptimize(dc.Ops().data());
    }
    if (!messages.Messages().empty() || !doc.m_bLoadsComplete) {
        state.SkipWithError("the generated frame did not solve");
    }
    state.counters["members"] = static_cast<double>(doc.GetStructure().GetBeams().size());
}

BENCHMARK_CAPTURE(ResultsRepaint, moments_with_values, &CBendingMom::OnBmd)
    ->Apply(OnRepaintFrames);
BENCHMARK_CAPTURE(ResultsRepaint, axial_forces, &CBendingMom::OnAxial)->Apply(OnRepaintFrames);
BENCHMARK_CAPTURE(ResultsRepaint, deflected_shape, &CBendingMom::OnDeflected)
    ->Apply(OnRepaintFrames);

} // namespace
