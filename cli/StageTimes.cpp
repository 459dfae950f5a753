#include "StageTimes.h"

#include <cmath>

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Whole milliseconds: finer would be noise.
long long Whole(double ms) {
    return std::llround(ms);
}

} // namespace

CStageTimes::CStageTimes() : m_start(Clock::now()), m_last(m_start) {}

void CStageTimes::Done(std::string step) {
    const Clock::time_point now = Clock::now();
    m_steps.emplace_back(std::move(step), Milliseconds(now - m_last));
    m_last = now;
}

void CStageTimes::Report(std::ostream& out) const {
    out << "trabex-solve:";
    const char* separator = " ";
    for (const auto& [step, ms] : m_steps) {
        out << separator << step << ' ' << Whole(ms) << " ms";
        separator = ", ";
    }
    // A run that stopped before its first step ends has only its whole.
    out << (m_steps.empty() ? " " : "; ") << Whole(Milliseconds(Clock::now() - m_start))
        << " ms in all\n";
}
