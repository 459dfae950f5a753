#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The wall-clock time of each step of one run, told on request: what a big frame's time goes on.
class CStageTimes {
public:
    CStageTimes();

    // Ends the step that ran since the last one ended (or since the start).
    void Done(std::string step);
    // "trabex-solve: read 12 ms, ..., output 3 ms; 1391 ms in all", or only the whole,
    // "trabex-solve: 2 ms in all", when no step ended.
    void Report(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start;
    Clock::time_point m_last;
    std::vector<std::pair<std::string, double>> m_steps; // milliseconds
};
