#include "SolutionRepaint.h"

namespace {

// One repaint of the solution view showing the bending-moment diagram.
void SolutionViewRepaint(benchmark::State& state) {
    MeasureSolutionRepaints(state, [](CBendingMom& view) { view.OnBmd(); });
}

BENCHMARK(SolutionViewRepaint)->Apply(OnRepaintFrames);

} // namespace
