#pragma once

#include <QDate>

#include <array>
#include <optional>
#include <string_view>

namespace quillet {

class Query;

// The periods a report's dates can be set to in one step.
enum class Period {
    Today,
    ThisMonth,
    LastMonth,
    ThisQuarter,
    LastQuarter,
    ThisYear,
    LastYear,
    YearToDate,
    Last12Months,
    AllDates,
};

struct PeriodChoice
{
    Period period;
    // The caption in the chooser, and the name the period is remembered by.
    std::string_view caption;
};

inline constexpr std::array<PeriodChoice, 10> PeriodChoices = {{
    {Period::Today, "Today"},
    {Period::ThisMonth, "This month"},
    {Period::LastMonth, "Last month"},
    {Period::ThisQuarter, "This quarter"},
    {Period::LastQuarter, "Last quarter"},
    {Period::ThisYear, "This year"},
    {Period::LastYear, "Last year"},
    {Period::YearToDate, "Year to date"},
    {Period::Last12Months, "Last 12 months"},
    {Period::AllDates, "All dates"},
}};

std::optional<Period> PeriodNamed(std::string_view caption);

struct DateRange
{
    QDate from;
    QDate to;
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// The dates of a period as seen on 'today', both ends included. AllDates is
// 'span', the first to the last transaction of the file; without transactions, today.
DateRange PeriodRange(Period period, QDate today, std::optional<DateRange> span = std::nullopt);

// The first and the last date of the transactions a report can show (those
// CountedRowsCondition counts), read with 'query', a query of its connection; a
// date is the first ten characters of TRANSDATE when they are a date written as
// yyyy-mm-dd, and other rows are passed over. None without such a transaction.
std::optional<DateRange> ReadDateSpan(Query& query, bool includeUnreconciled = false);

} // namespace quillet
