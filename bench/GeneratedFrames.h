#pragma once

#include "testsupport/FrameBuilder.h"

#include <benchmark/benchmark.h>

// The rigid frame of state.range(0) storeys and state.range(1) bays.
inline CFrameBuilder GeneratedFrame(const benchmark::State& state) {
    return CFrameBuilder::RigidFrame(static_cast<int>(state.range(0)),
                                     static_cast<int>(state.range(1)));
}

// The frames a repaint is measured on, 10 x 10 and 50 x 20, each five times, in milliseconds.
inline void OnRepaintFrames(benchmark::internal::Benchmark* b) {
    b->ArgNames({"storeys", "bays"})
        ->Args({10, 10})
        ->Args({50, 20})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
