/*
 * Checks how a named period becomes a range of dates. PeriodRange is handed today's date, so month
 * ends, year ends and leap days can be pinned down; for all dates it also takes an optional span.
 * ReadDateSpan supplies such a span from a finance file opened through Connection and Query, or
 * nothing when no usable date is found. PeriodNamed leads from a caption back to its period and
 * likewise gives nothing for an unknown one.
 */
#include "db/connection.h"
#include "db/query.h"
#include "report/periods.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct PeriodCase
{
    QDate today;
    Period period;
    QDate from;
    QDate to;
};

TEST(Periods, RangesAroundMonthQuarterAndYearEndsAndLeapDays)
{
    // Both ends belong to a range, so a single day has equal ends. Twelve months begin the day
    // after the same day one year back: 2025-02-28 goes back to 2024-02-28 and starts on
    // 2024-02-29, while 2024-02-29 goes back to 2023-02-28 and starts on 2023-03-01.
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
        EXPECT_EQ(PeriodRange(c.period, c.today), (DateRange{c.from, c.to}));
    }
}

TEST(Periods, AllDatesSpanTheFileAndFallBackToToday)
{
    const QDate today(2024, 6, 1);
    // The span ends after today, and that end is kept: the range is not cut off at 2024-06-01.
    const DateRange span{QDate(2009, 3, 1), QDate(2030, 1, 2)};
    EXPECT_EQ(PeriodRange(Period::AllDates, today, span), span);
    EXPECT_EQ(PeriodRange(Period::AllDates, today), (DateRange{today, today}));
}

// All dates run over the transactions a report can show whose dates are dates:
// a row without one, a day that does not exist or a deleted row does not stretch
// or spoil the span; a time after the date is left out.
TEST(Periods, TheFilesSpanComesFromTheDatesOfTransactionsAReportCanShow)
{
    // With reconciled rows alone, 2024-01-03 and the date part of 2024-03-04T10:11:12 are the
    // ends. The empty and the NULL status join in when unreconciled rows count, which moves the
    // start to 2020-01-01; the row with status V stays out, or the end would be 2030-01-01.
    const std::string described = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE) VALUES
  (1, 1, 'Deposit', 1, 'R', '2024-01-03'), (1, 1, 'Deposit', 1, 'R', ''), (1, 1, 'Deposit', 1, 'R', NULL),
  (1, 1, 'Deposit', 1, 'R', '2024-13-01'), (1, 1, 'Deposit', 1, 'R', '2024-02-30'),
  (1, 1, 'Deposit', 1, 'R', '2023-1-05'), (1, 1, 'Deposit', 1, 'R', '0000-01-01'),
  (1, 1, 'Deposit', 1, 'R', 'yesterday'), (1, 1, 'Deposit', 1, 'R', '2024-03-04T10:11:12'),
  (1, 1, 'Deposit', 1, '', '2020-01-01'), (1, 1, 'Deposit', 1, NULL, '2020-02-02'),
  (1, 1, 'Deposit', 1, 'V', '2030-01-01');
)sql";
    // An empty DELETEDTIME means the same as NULL: the row is not deleted. The deleted rows of
    // 2019 and 2025 lie outside the others, so counting either one would show in the span.
    const std::string current = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE, DELETEDTIME)
  VALUES (1, 1, 'Deposit', 1, 'R', '2019-01-01', '2024-05-01T09:00:00'),
  (1, 1, 'Deposit', 1, 'R', '2021-06-01T00:00:00', ''), (1, 1, 'Deposit', 1, 'R', '2022-07-01T08:00:00', NULL),
  (1, 1, 'Deposit', 1, 'F', '2023-08-01', NULL), (1, 1, 'Deposit', 1, 'R', '2025-01-01', '2025-01-02');
)sql";
    // The one real date here has an empty status, so with unreconciled rows left out there is
    // nothing to span.
    const std::string noDates = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE) VALUES
  (1, 1, 'Deposit', 1, 'R', ''), (1, 1, 'Deposit', 1, 'R', '2024-13-01'), (1, 1, 'Deposit', 1, '', '2024-01-01');
)sql";
    const struct
    {
        const char* name;
        std::string path;
        bool includeUnreconciled;
        // Empty where the file offers no date to build a span from.
        std::optional<DateRange> span;
    } cases[] = {
        {"reconciled", test::MakeFinanceDb(described), false,
         DateRange{QDate(2024, 1, 3), QDate(2024, 3, 4)}},
        {"all but void", test::MakeFinanceDb(described), true,
         DateRange{QDate(2020, 1, 1), QDate(2024, 3, 4)}},
        {"not deleted", test::MakeCurrentFinanceDb(current), false,
         DateRange{QDate(2021, 6, 1), QDate(2022, 7, 1)}},
        {"not deleted, all but void", test::MakeCurrentFinanceDb(current), true,
         DateRange{QDate(2021, 6, 1), QDate(2023, 8, 1)}},
        {"no date is a date", test::MakeFinanceDb(noDates), false, std::nullopt},
        {"no transaction", test::MakeFinanceDb(""), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection;
        connection.setPath(c.path);
        connection.Open();
        Query query(connection);
        EXPECT_EQ(ReadDateSpan(query, c.includeUnreconciled), c.span);
    }
}

TEST(Periods, EveryChoiceIsFoundByItsCaption)
{
    for (const PeriodChoice& choice : PeriodChoices)
        EXPECT_EQ(PeriodNamed(choice.caption), choice.period);
    // A caption that is not among the choices gives no period rather than a default one.
    EXPECT_EQ(PeriodNamed("Next week"), std::nullopt);
}

} // namespace
} // namespace quillet
