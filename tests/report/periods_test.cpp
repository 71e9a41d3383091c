/*
 * Checks the date range that each report period gives for a chosen day. The day is passed in, so
 * the results do not depend on the clock. Both ends of a range belong to it. The last test ties
 * the captions offered to the user to the periods they stand for.
 */
#include "report/periods.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// One day and period with the first and last day expected.
struct PeriodCase
{
    QDate today;
    Period period;
    QDate from;
    QDate to;
};

TEST(Periods, RangesAroundMonthQuarterAndYearEndsAndLeapDays)
{
    // The days sit on edges where simple month arithmetic goes wrong: 31 March has no counterpart
    // in February, and from 1 January the last month and quarter lie in the previous year. Twelve
    // months begin the day after the same date a year earlier: 28 February 2025 goes back to 28
    // February 2024 and starts on the 29th.
    const PeriodCase cases[] = {
        {QDate(2024, 2, 29), Period::Today, QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), Period::ThisMonth, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2023, 2, 10), Period::ThisMonth, QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2024, 3, 31), Period::LastMonth, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2025, 1, 1), Period::LastMonth, QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {QDate(2024, 2, 29), Period::ThisQuarter, QDate(2024, 1, 1), QDate(2024, 3, 31)},
        {QDate(2024, 12, 31), Period::ThisQuarter, QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {QDate(2024, 5, 15), Period::LastQuarter, QDate(2024, 1, 1), QDate(2024, 3, 31)},
        {QDate(2025, 1, 1), Period::LastQuarter, QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {QDate(2024, 7, 1), Period::LastQuarter, QDate(2024, 4, 1), QDate(2024, 6, 30)},
        {QDate(2024, 12, 31), Period::ThisYear, QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {QDate(2025, 1, 1), Period::LastYear, QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {QDate(2024, 2, 29), Period::YearToDate, QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {QDate(2025, 1, 1), Period::YearToDate, QDate(2025, 1, 1), QDate(2025, 1, 1)},
        {QDate(2024, 2, 29), Period::Last12Months, QDate(2023, 3, 1), QDate(2024, 2, 29)},
        {QDate(2025, 2, 28), Period::Last12Months, QDate(2024, 2, 29), QDate(2025, 2, 28)},
        {QDate(2024, 12, 31), Period::Last12Months, QDate(2024, 1, 1), QDate(2024, 12, 31)},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " " +
                     std::to_string(static_cast<int>(c.period)));
        // The extra brackets keep the preprocessor from splitting the braces at their comma.
        EXPECT_EQ(PeriodRange(c.period, c.today), (DateRange{c.from, c.to}));
    }
}

TEST(Periods, AllDatesSpanTheFileAndFallBackToToday)
{
    const QDate today(2024, 6, 1);
    // Reaches past today on both sides, so the range cannot be cut off at the current day
    // unnoticed.
    const DateRange span{QDate(2009, 3, 1), QDate(2030, 1, 2)};
    EXPECT_EQ(PeriodRange(Period::AllDates, today, span), span);
    // Without a span there are no dates to go by, and the range is today alone.
    EXPECT_EQ(PeriodRange(Period::AllDates, today), (DateRange{today, today}));
}

TEST(Periods, EveryChoiceIsFoundByItsCaption)
{
    for (const PeriodChoice& choice : PeriodChoices)
        EXPECT_EQ(PeriodNamed(choice.caption), choice.period);
    // An unknown caption gives no value instead of a default period.
    EXPECT_EQ(PeriodNamed("Next week"), std::nullopt);
}

} // namespace
} // namespace quillet
