/*
 * Checks the texts that explain why a year, month and day are refused, where an empty text means
 * the date passes.
 */
#include "text/dateproblem.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Days that do not exist and years no finance file holds are named; the edges of the range pass.
TEST(DateProblemTest, NamesMissingDaysAndImplausibleYears)
{
    // A fixed day keeps the upper limit still: 4 January 2127, exactly 100 years on, passes and
    // the next day is refused.
    const QDate today(2027, 1, 4);
    struct Case
    {
        // Plain numbers, since a QDate cannot hold a date such as 30 February.
        int year, month, day;
        const char* problem;
    };
    const Case cases[] = {
        {2026, 2, 30, "30 February 2026 does not exist"},
        {2025, 2, 29, "29 February 2025 does not exist"},
        {2024, 2, 29, ""},
        {2026, 4, 31, "31 April 2026 does not exist"},
        {2026, 13, 1, "13 is not a month"},
        {2026, 0, 1, "0 is not a month"},
        {2026, 3, 0, "0 March 2026 does not exist"},
        {1899, 12, 31, "the year 1899 is before 1900"},
        {1900, 1, 1, ""},
        {2127, 1, 4, ""},
        {2127, 1, 5, "the year 2127 lies more than 100 years ahead"},
        {3202, 3, 10, "the year 3202 lies more than 100 years ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(DateProblem(c.year, c.month, c.day, today), c.problem);
    }
    // This check takes no current day and applies no year range, so 1 June 1850 passes.
    EXPECT_EQ(MissingDateProblem(1850, 2, 29), "29 February 1850 does not exist");
    EXPECT_EQ(MissingDateProblem(1850, 6, 1), "");
}

} // namespace
} // namespace quillet
