#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/RecordingMessageSink.h"

#include "GeneratedFrames.h"
#include "testsupport/EditStructure.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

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
    if (!messages.Messages().empty() || !doc.Flags().m_bLoadsComplete) {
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

// The number of buckets a hash table ends with after `count` positions are added one by one,
// as the numbering adds its joints.
std::int64_t BucketsAfter(std::int64_t count) {
    std::unordered_set<std::uint64_t> table;
    for (std::int64_t k = 0; k < count; ++k) {
        table.insert(static_cast<std::uint64_t>(k));
    }
    return static_cast<std::int64_t>(table.bucket_count());
}

// Numbering the joints and the unknowns of a straight run of state.range(0) beams, fixed at its
// left end. Colliding: the joints' x lie the tables' bucket count apart, so that a position's
// plain number falls into one bucket for all of them; ordinary: one pixel further apart, so
// that they spread over every bucket. With a hash that mixes the position both cost the same.
void NumberingOfPositions(benchmark::State& state) {
    const std::int64_t beams = state.range(0);
    const std::int64_t step = BucketsAfter(beams + 1) + (state.range(1) != 0 ? 0 : 1);
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140);
    for (std::int64_t k = 0; k < beams; ++k) {
        const int x = static_cast<int>(k * step);
        frame.Beam({x, 0}, {static_cast<int>(x + step), 0}, k == 0 ? "F" : "N", "N");
    }
    CStructure structure;
    frame.BuildInto(structure);
    structure.AssignProperties();
    CRecordingMessageSink messages;
    bool complete = true;
    for (auto _ : state) {
        structure.GetJoints().clear();
        bool jointsPending = true;
        structure.BuildJoints(jointsPending);
        structure.ResetNumbering();
        complete = true;
        structure.NumberDofs(complete, messages);
        benchmark::DoNotOptimize(structure.GetDofCount());
    }
    if (!complete || !messages.Messages().empty()) {
        state.SkipWithError("the run of beams was refused");
    }
    state.counters["joints"] = static_cast<double>(structure.GetJoints().size());
}

BENCHMARK(NumberingOfPositions)
    ->ArgNames({"beams", "colliding"})
    ->ArgsProduct({{5000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The analysis, from the section values to the solution, of state.range(0) beams ending at one
// position where as many joints stand, as a file may hold them. Held: the beams are clamped
// there and solve; refused: the beams are free there, so every joint but one floats and the
// refusal counts them. Each beam end must not visit every joint at its position.
void JointsAtOnePosition(benchmark::State& state) {
    const int beams = static_cast<int>(state.range(0));
    const bool held = state.range(1) == 0;
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140);
    constexpr int kRow = 300;
    for (int b = 0; b < beams; ++b) {
        const CPoint far{20 * (b % kRow) - 10 * kRow, 20 * (b / kRow) + 20};
        frame.Beam({0, 0}, far, held ? "F" : "N", b == 0 ? "F" : "N");
    }
    CTrabexDoc doc;
    frame.BuildInto(doc);
    CStructure& structure = EditStructure(doc);
    std::vector<CJoint>& joints = structure.GetJoints();
    const CJoint centre = joints.front();
    for (int j = 1; j < beams; ++j) {
        joints.emplace_back(static_cast<int>(joints.size()) + 1, centre.GetPos(),
                            centre.GetSupport());
    }
    CRecordingMessageSink messages;
    AnalysisOutcome outcome = AnalysisOutcome::NotRun;
    for (auto _ : state) {
        EditFlags(doc).m_bLoadsComplete = true;
        structure.ResetNumbering();
        messages.Clear();
        outcome = SolveProblem(doc, messages);
        benchmark::DoNotOptimize(structure.GetDofCount());
    }
    const bool expected =
        held ? outcome == AnalysisOutcome::Solved && messages.Messages().empty()
             : outcome == AnalysisOutcome::Failed && messages.Messages().size() == 1;
    if (!expected) {
        state.SkipWithError("the joints at one position were not analysed as expected");
    }
    state.counters["joints"] = static_cast<double>(joints.size());
}

BENCHMARK(JointsAtOnePosition)
    ->ArgNames({"beams", "refused"})
    ->ArgsProduct({{25000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(AnalysisRepaint)->Apply(OnRepaintFrames);

// Giving state.range(1) beams their section values from state.range(0) property groups, the
// beams taking the group numbers in turn, as the first stage of every analysis does.
void PropertyAssignment(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    const int beams = static_cast<int>(state.range(1));
    CStructure structure;
    for (int g = 1; g <= groups; ++g) {
        CBeamProperties group;
        group.m_nProperty = g;
        group.SetArea(g);
        group.SetSecondMoment(100.0 * g);
        group.SetYoungsModulus(205);
        structure.GetProperties().push_back(group);
    }
    for (int b = 0; b < beams; ++b) {
        CBeam& beam =
            structure.GetBeams().emplace_back(b + 1, CPoint{0, 10 * b}, CPoint{100, 10 * b});
        beam.ComputeLength();
        beam.SetProperty(1 + b % groups);
    }
    for (auto _ : state) {
        structure.AssignProperties();
        benchmark::DoNotOptimize(structure.GetBeams().data());
    }
}

BENCHMARK(PropertyAssignment)
    ->ArgNames({"groups", "beams"})
    ->ArgsProduct({{10, 1000}, {1000, 10000}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
