/*
 * Takes the median on a sorted copy, so the samples keep the order in which they were added.
 */
#include "benchclock.h"

#include <algorithm>

namespace quillet::bench {

double Samples::median() const
{
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // Samples 3, 1, 2 give 2; samples 4, 1, 2, 3 give (2 + 3) / 2 = 2.5.
    return sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

} // namespace quillet::bench
