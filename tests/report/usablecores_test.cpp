/*
 * Checks how many cores the program counts as usable, from a CPU quota text and from the thread's
 * CPU affinity.
 */
#include "report/usablecores.h"

#include <gtest/gtest.h>

#include <thread>

#include <sched.h>

namespace quillet {
namespace {

TEST(UsableCoresTest, AQuotaGrantsItsCoresRoundedUp)
{
    // Quota divided by period, rounded up: 150000 / 100000 is 1.5 and gives 2. No limit, a
    // malformed text or a zero period gives no value.
    const std::pair<const char*, std::optional<unsigned>> cases[] = {
        {"200000 100000", 2u},       {"150000 100000", 2u},
        {"50000 100000", 1u},        {"1 100000", 1u},
        {"1500000 100000", 15u},     {"max 100000", std::nullopt},
        {"-1 100000", std::nullopt}, {"", std::nullopt},
        {"200000", std::nullopt},    {"2x 100000", std::nullopt},
        {"100000 0", std::nullopt},
    };
    for (const auto& [text, cores] : cases)
        EXPECT_EQ(CoresOfQuota(text), cores) << '"' << text << '"';
}

// The affinity asked of the system is the calling thread's, as a set of CPUs taken with taskset is.
TEST(UsableCoresTest, FollowsTheCpusThisProcessMayRunOn)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const unsigned usable = UsableCores();
    EXPECT_GE(usable, 1u);
    // An upper bound only, since a quota may lower the count further.
    EXPECT_LE(usable, static_cast<unsigned>(CPU_COUNT(&all)));
    EXPECT_LE(usable, std::max(1u, std::thread::hardware_concurrency()));

    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The second call must see the narrowed set, so an answer kept from the first would fail.
    EXPECT_EQ(UsableCores(), 1u);
    // Later tests on this thread need the full set again.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

} // namespace
} // namespace quillet
