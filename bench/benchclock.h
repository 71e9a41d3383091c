#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace quillet::bench {

class Stopwatch
{
public:
    Stopwatch() : m_start(Clock::now()) {}
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start;
};

// Timings of repeated runs; the median keeps one slow run (a page-cache miss,
// another user's job on the shared cores) from moving a figure.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    double median() const;
    std::size_t count() const { return m_values.size(); }

private:
    std::vector<double> m_values;
};

} // namespace quillet::bench
