#include "report/roworder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace quillet {
namespace {

std::vector<std::uint32_t> StableSorted(std::vector<std::uint32_t> rows,
                                        const std::vector<std::int64_t>& keys, bool descending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    });
    return rows;
}

// Keys of every width the sort meets (ranks, dates, amounts of either sign, the
// extremes a missing amount takes), with many equal keys, over rows that a
// filter and an earlier sort left out of order.
TEST(OrderRows, OrdersLikeAStableSortForKeysOfEveryWidth)
{
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        const char* name;
        std::int64_t low;
        std::int64_t high;
    };
    const Case cases[] = {
        {"one key", 7, 7},
        {"ranks", 0, 40},
        {"amounts of either sign", -500'000, 500'000},
        {"the widest span sorted by digits", -(std::int64_t(1) << 31), (std::int64_t(1) << 31) - 1},
        {"wide", -(std::int64_t(1) << 40), std::int64_t(1) << 50},
        {"the whole range", Lowest, Highest},
    };
    std::mt19937_64 random(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_int_distribution<std::int64_t> pick(c.low, c.high);
        std::vector<std::int64_t> keys(5000);
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = i % 3 == 0 ? keys[i / 2] : pick(random);
        keys[11] = c.low;
        keys[12] = c.high;
        std::vector<std::uint32_t> rows;
        for (std::uint32_t row = 0; row < keys.size(); row += 1 + row % 2)
            rows.push_back(row);
        std::shuffle(rows.begin(), rows.end(), random);
        for (const bool descending : {false, true}) {
            std::vector<std::uint32_t> ordered = rows;
            OrderRows(ordered, keys, descending);
            EXPECT_EQ(ordered, StableSorted(rows, keys, descending))
                << (descending ? "descending" : "ascending");
        }
    }
}

} // namespace
} // namespace quillet
