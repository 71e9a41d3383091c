/*
 * Spreads numbered parts of a job over threads and hands a failure back to the caller after all
 * have ended.
 */
#include "report/parallelparts.h"

#include "report/usablecores.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace quillet {

void RunInParts(std::size_t count, const std::function<void(std::size_t part)>& work)
{
    // One slot per part, made before any thread starts, so the threads write without a lock.
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    // Written as part + 1 < count because count - 1 would wrap around at zero.
    for (std::size_t part = 0; part + 1 < count; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (...) {
            // No thread to be had: the part runs here.
            run(part);
        }
    }
    if (count > 0)
        run(count - 1);
    for (std::thread& thread : threads)
        thread.join();
    // Of several failures, the one with the lowest part number is passed on.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

std::size_t PartCount(std::size_t items, std::size_t minimum)
{
    // With a minimum of 20,000, 39,999 items stay one part and 50,000 make at most two.
    if (items < 2 * minimum)
        return 1;
    return std::min<std::size_t>(UsableCores(), items / minimum);
}

} // namespace quillet
