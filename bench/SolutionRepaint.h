#pragma once

#include "document/TrabexDoc.h"
#include "results/BendingMom.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

// Times repaints of the solution view on the generated rigid frame of the state's arguments,
// as the user sees them after every resize or command: the background, the frame, the whole
// analysis and what `choose` switches on, onto a context that keeps every operation. The first
// repaint, which makes the numbering, the ordering and the sample lists, comes before the
// timing; AnalysisFirstRepaint measures that one.
template <class Choose> void MeasureSolutionRepaints(benchmark::State& state, Choose choose) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingViewHost host(CRect{0, 0, 1000, 700});
    CRecordingMessageSink messages;
    CBendingMom view;
    view.Attach(&host, &doc, &messages);
    choose(view);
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
    if (!messages.Messages().empty() || !doc.Flags().m_bLoadsComplete) {
        state.SkipWithError("the generated frame did not solve");
    }
    state.counters["members"] = static_cast<double>(doc.GetStructure().GetBeams().size());
}
