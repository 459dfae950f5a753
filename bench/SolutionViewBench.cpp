#include "document/TrabexDoc.h"
#include "results/BendingMom.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

namespace {

// One repaint of the solution view showing the bending-moment diagram of a generated rigid
// frame (storeys × bays), as the user sees it after every resize or command: the background,
// the frame, the whole analysis and the diagram, onto a context that keeps every operation.
// The first repaint, which makes the numbering, the ordering and the sample lists, comes before
// the timing; AnalysisFirstRepaint measures that one.
void SolutionViewRepaint(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingViewHost host(CRect{0, 0, 1000, 700});
    CRecordingMessageSink messages;
    CBendingMom view;
    view.Attach(&host, &doc, &messages);
    view.OnBmd();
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

BENCHMARK(SolutionViewRepaint)->Apply(OnRepaintFrames);

} // namespace
