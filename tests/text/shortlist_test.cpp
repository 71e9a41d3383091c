/*
 * Checks how a list of names is joined with commas and when its tail is replaced by a count.
 */
#include "text/shortlist.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("T" + std::to_string(i));
    return names;
}

// Twelve names are still written whole. From thirteen on, ten are shown and the rest counted, so a
// cut hides at least three; 20000 - 10 gives 19,990, with commas between thousands.
TEST(ShortListTest, ShowsAShortListWholeAndCutsALongOneAfterTen)
{
    const struct
    {
        int count;
        const char* expected;
    } cases[] = {
        {0, ""},
        {1, "T0"},
        {12, "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11"},
        {13, "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, \u2026 and 3 more"},
        {20000, "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, \u2026 and 19,990 more"},
        {1000010, "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, \u2026 and 1,000,000 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ShortList(Names(c.count)), c.expected);
    }
}

} // namespace
} // namespace quillet
