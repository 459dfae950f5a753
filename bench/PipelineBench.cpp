#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/SummaryLines.h"
#include "testsupport/RecordingMessageSink.h"

#include "GeneratedFrames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// This thread's processor time in milliseconds: the stages are compared on a machine that
// may be busy with other work.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Processor milliseconds spent in each stage, summed over the iterations.
class CStageTimes {
public:
    void Start() { m_last = ThreadMilliseconds(); }
    void Lap(const std::string& stage) {
        const double now = ThreadMilliseconds();
        m_ms[stage] += now - m_last;
        m_last = now;
    }
    void Report(benchmark::State& state) const {
        for (const auto& [stage, ms] : m_ms) {
            state.counters[stage] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
        }
    }

private:
    double m_last = 0;
    std::map<std::string, double> m_ms;
};

// The counter of an analysis stage: its name, numbered in pipeline order after the read.
std::string StageCounter(AnalysisStage stage) {
    std::string name =
        std::to_string(2 + static_cast<int>(stage)) + "_" + AnalysisStageName(stage) + "_ms";
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Everything trabex-solve does with a problem file of a generated rigid frame (storeys x bays),
// from its bytes to the lines of the printed summary, stage by stage.
void SolvePipeline(benchmark::State& state) {
    CTrabexDoc built;
    GeneratedFrame(state).BuildInto(built);
    const std::vector<unsigned char> bytes = StoreProblemBytes(built);
    CRecordingMessageSink messages;
    CStageTimes times;
    std::size_t members = 0;
    for (auto _ : state) {
        auto doc = std::make_unique<CTrabexDoc>();
        std::string error;
        times.Start();
        if (!LoadProblemBytes(*doc, bytes, "frame", error, SampleUse::Printed)) {
            state.SkipWithError(error.c_str());
            return;
        }
        OrderBeamEnds(*doc);
        times.Lap("1_read_ms");
        const AnalysisOutcome outcome = SolveProblem(
            *doc, messages, [&times](AnalysisStage stage) { times.Lap(StageCounter(stage)); });
        if (outcome != AnalysisOutcome::Solved) {
            state.SkipWithError("the generated frame did not solve");
            return;
        }
        const std::vector<CBeamSamples> samples =
            doc->SummariseSamples(CStructure::Extremes::Skipped);
        times.Lap("6_sampling_ms");
        std::size_t printed = 0;
        ForEachResultSummaryLine(doc->GetStructure(), samples,
                                 [&printed](const std::string& line) { printed += line.size(); });
        benchmark::DoNotOptimize(printed);
        times.Lap("7_summary_ms");
        members = doc->GetStructure().GetBeams().size();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["members"] = static_cast<double>(members);
}

BENCHMARK(SolvePipeline)
    ->ArgNames({"storeys", "bays"})
    ->Args({10, 10})
    ->Args({50, 20})
    ->Args({100, 50})
    ->Args({200, 100})
    ->Args({400, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
