#pragma once

#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/shownrows.h"
#include "text/money.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

inline constexpr const char* TotalTooLargeText = "The total of the amounts is too large";

// What one fill of a report gives every view of it: the rows it read, in the
// order shown, the total of their signed amounts, the dates of the run, the
// money settings the amounts are written under and, when an amount stopped the
// fill, why. The table, the total bar, the CSV, the printed and PDF pages and the
// summary all read one result, so they cannot disagree. A result never changes:
// every fill makes a new one.
class ReportResult
{
public:
    // No rows, a total of zero, no dates: a report before its first fill.
    ReportResult();
    // Reads the shown rows in their order under MoneyFormat. An AMOUNT or REAL
    // AMOUNT without a Money value, or a total beyond the Money range, stops the
    // fill at its row: the rows before it are the result's rows and their sum its
    // total, and failure() tells what stopped it.
    ReportResult(std::shared_ptr<const ShownRows> shown, DateValue startDate, DateValue endDate);

    DateValue startDate() const { return m_startDate; }
    DateValue endDate() const { return m_endDate; }
    // The rows read whole, in the order shown: every shown row unless the fill
    // was stopped; null before the first fill.
    const std::shared_ptr<const ShownRows>& rows() const { return m_rows; }
    std::size_t rowCount() const { return m_rows ? m_rows->order.size() : 0; }
    Money total() const { return m_total; }
    const TMoneyFormat& format() const { return m_format; }

    // Null when every shown row was read: an EConvertError for an amount,
    // "'%s' is not a valid floating point value", or a std::overflow_error for the total.
    const std::exception_ptr& failure() const { return m_failure; }
    // The failure's message; empty without one.
    const std::string& error() const { return m_error; }
    // The cells the fill read of the row that stopped it, in column order: DATE
    // alone when its AMOUNT had no value, else DATE and AMOUNT; 0 without a failure.
    int stoppedRowCells() const { return m_stoppedCells; }

    // A cell of row index (< rowCount(), or == rowCount() for the stopped row) as
    // stored; not for the two amount columns.
    std::string_view text(std::size_t index, int column) const;
    // The AMOUNT and REAL AMOUNT of row index as read.
    Money amount(std::size_t index) const;
    Money realAmount(std::size_t index) const { return *m_amounts->at(m_rows->order[index]); }

private:
    std::uint32_t sourceRow(std::size_t index) const;

    DateValue m_startDate = 0;
    DateValue m_endDate = 0;
    std::shared_ptr<const ShownRows> m_rows;
    std::optional<ReportColumns> m_columns;
    std::shared_ptr<const RealAmounts> m_amounts;
    Money m_total = 0;
    TMoneyFormat m_format;
    std::exception_ptr m_failure;
    std::string m_error;
    // The row of the result that stopped the fill, when one did.
    std::uint32_t m_stoppedRow = 0;
    int m_stoppedCells = 0;
};

} // namespace quillet
