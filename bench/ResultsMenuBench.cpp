#include "SolutionRepaint.h"

namespace {

// The Results menu's drawings over a diagram, with the reactions and every value through the
// label placer.
void ResultsRepaint(benchmark::State& state, void (CBendingMom::*diagram)()) {
    MeasureSolutionRepaints(state, [diagram](CBendingMom& view) {
        (view.*diagram)();
        view.OnReactions();
        view.OnDiagramValues();
    });
}

BENCHMARK_CAPTURE(ResultsRepaint, moments_with_values, &CBendingMom::OnBmd)->Apply(OnRepaintFrames);
BENCHMARK_CAPTURE(ResultsRepaint, axial_forces, &CBendingMom::OnAxial)->Apply(OnRepaintFrames);
BENCHMARK_CAPTURE(ResultsRepaint, deflected_shape, &CBendingMom::OnDeflected)
    ->Apply(OnRepaintFrames);

} // namespace
