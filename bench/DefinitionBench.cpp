#include "definition/PointMerge.h"
#include "definition/TrabexView.h"
#include "document/TrabexDoc.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One repaint of the definition view on a generated rigid frame (storeys × bays), loads
// complete: the background with its grid, the structure pass (merging the clicked points,
// the beams, labels and lengths, the ends put in order) and the load, support and joint-load
// symbols, onto a context that keeps every operation, in a 1000 x 700 window.
void DefinitionRepaint(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingViewHost host(CRect{0, 0, 1000, 700});
    CRecordingMessageSink messages;
    CTrabexView view;
    view.Attach(&host, &doc, &messages);
    CRecordingDC dc;
    for (auto _ : state) {
        dc.Clear();
        view.OnEraseBkgnd(dc);
        view.OnDraw(dc);
        benchmark::DoNotOptimize(dc.Ops().data());
    }
    if (!messages.Messages().empty()) {
        state.SkipWithError("the generated frame raised a message");
    }
    state.counters["members"] = static_cast<double>(doc.GetStructure().GetBeams().size());
    state.counters["points"] = static_cast<double>(doc.GetStructure().GetPoints().size());
    state.counters["operations"] = static_cast<double>(dc.Ops().size());
}

BENCHMARK(DefinitionRepaint)->Apply(OnRepaintFrames);

// The structure pass's merge of clicked points when state.range(0) of them were clicked at one
// pixel, with the 10-pixel snap of the view; a fresh copy of the clicks each time, as each
// repaint merges the stored clicks anew.
void MergeCoincidentPoints(benchmark::State& state) {
    const std::vector<CPoint> clicks(static_cast<std::size_t>(state.range(0)), CPoint{400, 300});
    std::vector<CPoint> points;
    for (auto _ : state) {
        points = clicks;
        MergePointsWithin(points, 10);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(MergeCoincidentPoints)
    ->ArgName("points")
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Moving clicked points onto the joints after the joint grid, when state.range(0) points and as
// many joints stand at one pixel, and as many points beside it, one pixel apart: every joint
// there must not read every point there.
void SnapPointsOntoJointsAtOnePixel(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<CPoint> clicks(count, CPoint{400, 300});
    for (std::size_t i = 0; i < count; ++i) {
        clicks.push_back({static_cast<int>(1000 + i), 300});
    }
    const std::vector<CPoint> joints(count, CPoint{400, 300});
    std::vector<CPoint> points;
    for (auto _ : state) {
        points = clicks;
        SnapPointsOnto(points, joints, 10);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(SnapPointsOntoJointsAtOnePixel)
    ->ArgName("points")
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
