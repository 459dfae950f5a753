#include "analysis/SparseSolver.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/RecordingMessageSink.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Method = CSparseSolver::Factorisation;

// The factorisation of a generated rigid frame's stiffness (storeys × bays) by one method
// (state.range(2): 0 simplicial, 1 supernodal), with its ordering and symbolic analysis, as a
// first repaint or trabex-solve does it; the threshold between them is read from these.
void SparseFactorisation(benchmark::State& state) {
    CTrabexDoc doc;
    GeneratedFrame(state).BuildInto(doc);
    CRecordingMessageSink messages;
    if (!AnalyseProblem(doc, messages)) {
        state.SkipWithError("the generated frame did not solve");
        return;
    }
    const CStructure& structure = doc.GetStructure();
    const std::vector<CStructure::StiffnessTerm> terms = structure.GetStiffnessTerms();
    const int n = structure.GetDofCount();
    const Method method = state.range(2) == 0 ? Method::Simplicial : Method::Supernodal;
    for (auto _ : state) {
        CSparseSolver solver(method);
        benchmark::DoNotOptimize(solver.Solve(n, terms, structure.GetLoads()));
    }
    state.counters["unknowns"] = n;
}

BENCHMARK(SparseFactorisation)
    ->ArgNames({"storeys", "bays", "supernodal"})
    ->ArgsProduct({{10}, {10}, {0, 1}})
    ->ArgsProduct({{50}, {20}, {0, 1}})
    ->ArgsProduct({{70}, {35}, {0, 1}})
    ->ArgsProduct({{100}, {50}, {0, 1}})
    ->ArgsProduct({{140}, {70}, {0, 1}})
    ->ArgsProduct({{200}, {100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
