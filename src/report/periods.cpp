/*
 * Turns a named period into a first and last day, and reads from the database the span that "All
 * dates" stands for. PeriodRange does no reading itself: the caller gets the span from
 * ReadDateSpan and passes it in. Month and quarter ranges are built from the first day of a month,
 * from which stepping one day back reaches the period before.
 */
#include "report/periods.h"

#include "db/connection.h"
#include "db/query.h"
#include "report/reportstatement.h"

#include <QString>

#include <algorithm>

namespace quillet {

namespace {

QDate MonthStart(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate MonthEnd(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDate QuarterStart(QDate date)
{
    // Whole-number division finds the quarter: August gives (8 - 1) / 3 = 2, then 2 * 3 + 1 = 7,
    // so July.
    return QDate(date.year(), (date.month() - 1) / 3 * 3 + 1, 1);
}

DateRange QuarterOf(QDate date)
{
    const QDate start = QuarterStart(date);
    // Two months after the quarter's first is the first of its last month: 1 July leads to
    // September, which ends on the 30th.
    return {start, MonthEnd(start.addMonths(2))};
}

DateRange YearOf(int year)
{
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

// Cuts off a time behind the day. A text that is no ISO date gives an invalid QDate, which
// ReadDateSpan tests for.
QDate StoredDate(std::string_view text)
{
    text = text.substr(0, 10);
    return QDate::fromString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                             Qt::ISODate);
}

} // namespace

std::optional<Period> PeriodNamed(std::string_view caption)
{
    // The caption must match exactly, letter case included.
    const auto choice = std::find_if(PeriodChoices.begin(), PeriodChoices.end(),
                                     [caption](const PeriodChoice& c) { return c.caption == caption; });
    if (choice == PeriodChoices.end())
        return std::nullopt;
    return choice->period;
}

DateRange PeriodRange(Period period, QDate today, std::optional<DateRange> span)
{
    switch (period) {
    case Period::Today:
        return {today, today};
    case Period::ThisMonth:
        return {MonthStart(today), MonthEnd(today)};
    case Period::LastMonth: {
        // The day before the first is the last day of the month before, also from January back to
        // December.
        const QDate previous = MonthStart(today).addDays(-1);
        return {MonthStart(previous), previous};
    }
    case Period::ThisQuarter:
        return QuarterOf(today);
    case Period::LastQuarter:
        return QuarterOf(QuarterStart(today).addDays(-1));
    case Period::ThisYear:
        return YearOf(today.year());
    case Period::LastYear:
        return YearOf(today.year() - 1);
    case Period::YearToDate:
        return {QDate(today.year(), 1, 1), today};
    case Period::Last12Months:
        // A year back and one day on: 29 February 2024 starts at 1 March 2023.
        return {today.addYears(-1).addDays(1), today};
    case Period::AllDates:
        return span.value_or(DateRange{today, today});
    }
    return {today, today};
}

std::optional<DateRange> ReadDateSpan(Query& query, bool includeUnreconciled)
{
    // For a day such as 2024-02-30, date() answers 2024-03-01, so the comparison below drops the
    // row.
    const std::string day = "substr(CHECKINGACCOUNT_V1.TRANSDATE,1,10)";
    const StatementChoice counted{ReadFileLayout(query.connection().handle()), includeUnreconciled};
    // The engine's date() gives a valid day back unchanged, and no year before 1 is a QDate.
    const std::string where = " WHERE " + CountedRowsCondition(counted) + " AND date(" + day + ")=" + day +
                              " AND " + day + ">='0001-01-01'";
    // In the order of the whole texts, which the date index keeps: the first valid one has the lowest day.
    const auto end = [&](const char* direction) {
        return "(SELECT " + day + " FROM CHECKINGACCOUNT_V1" + where +
               " ORDER BY CHECKINGACCOUNT_V1.TRANSDATE " + direction + " LIMIT 1)";
    };
    // The query is the caller's: whatever it had open is closed here, and its SQL text is
    // replaced.
    query.Close();
    query.setSql("SELECT " + end("ASC") + " AS FIRSTDATE," + end("DESC") + " AS LASTDATE");
    query.Open();
    // Two subqueries without a table around them give exactly one row, with NULL in both fields
    // when no transaction qualifies.
    query.First();
    const QDate first = StoredDate(query.FieldText("FIRSTDATE"));
    const QDate last = StoredDate(query.FieldText("LASTDATE"));
    query.Close();
    if (first.isValid() && last.isValid())
        return DateRange{first, last};
    return std::nullopt;
}

} // namespace quillet
