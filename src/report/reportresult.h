#pragma once

#include "report/addedcolumn.h"
#include "report/categorytree.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowconversion.h"
#include "report/rowcurrencies.h"
#include "report/shownrows.h"
#include "text/money.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// The sum of a report's amounts in one currency, and the accounts they came from in the book's order.
struct CurrencyTotal
{
    std::uint32_t currency = 0;
    Money total = 0;
    std::vector<std::uint32_t> accounts;
};

inline constexpr const char* TotalTooLargeText = "The total of the amounts is too large";
inline constexpr const char* ConvertedTooLargeText = "An amount converted to the base currency is too large";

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
    // With currencies (a run over accounts of several currencies) the result also
    // sums each currency apart; with ownCurrencies every amount is the one shown
    // in its own account's currency and written in that currency's format.
    // categoryDelimiter joins the names in SUBCATEGORY of a file of nested
    // categories; empty where a sub-category is one name. With conversion every
    // row also has its amount in the base currency, and their exact sum is the
    // converted total.
    ReportResult(std::shared_ptr<const ShownRows> shown, DateValue startDate, DateValue endDate,
                 std::shared_ptr<const RowCurrencies> currencies = nullptr, bool ownCurrencies = false,
                 std::string categoryDelimiter = {},
                 std::shared_ptr<const RowConversion> conversion = nullptr,
                 std::shared_ptr<const AddedColumn> added = nullptr);

    // False for a report before its first fill, which has no dates; day 0 and before are dates.
    bool hasDates() const { return m_hasDates; }
    DateValue startDate() const { return m_startDate; }
    DateValue endDate() const { return m_endDate; }
    // The rows read whole, in the order shown: every shown row unless the fill
    // was stopped; null before the first fill.
    const std::shared_ptr<const ShownRows>& rows() const { return m_rows; }
    std::size_t rowCount() const { return m_rows ? m_rows->order.size() : 0; }
    // The table's columns: the ten of every report, then TAGS where the rows carry tags.
    int columnCount() const { return m_columns ? m_columns->count() : ReportColumns::Count; }
    Money total() const { return m_total; }
    const TMoneyFormat& format() const { return m_format; }
    // Empty unless SUBCATEGORY holds paths of nested categories joined by it.
    const std::string& categoryDelimiter() const { return m_categoryDelimiter; }
    // The categories of the rows as a tree, and the node of every row: made
    // once, on first use, for every view that groups the rows by category.
    const ResultCategories& categories() const;

    // Null when every shown row was read: an EConvertError for an amount,
    // "'%s' is not a valid floating point value", or for a number beyond the Money
    // range "The amount %s of the transaction of DATE, payee PAYEE, is too large.",
    // or a std::overflow_error for the total.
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
    Money realAmount(std::size_t index) const;

    // The column after the report's own; null for none.
    const AddedColumn* addedColumn() const { return m_added.get(); }
    // Its amount of row index.
    Money addedAmount(std::size_t index) const { return m_added->amount(sourceRow(index)); }

    // Null unless the run's accounts keep several currencies.
    const RowCurrencies* currencies() const { return m_currencies.get(); }
    bool ownCurrencies() const { return m_own; }
    // The sum of each currency the rows hold, in the book's order: of the
    // amounts as entered, or with ownCurrencies as shown. Empty without currencies.
    const std::vector<CurrencyTotal>& currencyTotals() const { return m_currencyTotals; }
    // The currency row index's amounts are written in.
    std::uint32_t currencyOf(std::size_t index) const;
    // The format row index's amounts are written in: the fill's format unless
    // each amount is shown in its own currency.
    const TMoneyFormat& formatFor(std::size_t index) const;
    // The format a currency total is written in.
    const TMoneyFormat& currencyFormat(std::uint32_t currency) const;

    // Null unless the amounts are converted to the base currency.
    const RowConversion* conversion() const { return m_conversion.get(); }
    Money convertedTotal() const { return m_convertedTotal; }
    // Row index's amount in the base currency; only with conversion.
    Money convertedAmount(std::size_t index) const;
    // What the summary and the over-time grid add for row index: the converted
    // amount with conversion, else the amount as shown.
    Money figure(std::size_t index) const;
    // The first and last history day whose rates the rows were converted at; empty
    // when none was (fixed rates, or no conversion).
    const std::optional<std::pair<int, int>>& rateDays() const { return m_rateDays; }

private:
    std::uint32_t sourceRow(std::size_t index) const;
    // Names the stopped row's transaction when its amount is a number too large for Money.
    void nameTooLargeAmount(const RowSet& rows);
    // The receiving side shown in its own currency, for row index; null otherwise.
    const RowCurrencies::Received* shownReceived(std::size_t index) const;
    // The currency and amount a result row adds to its currency's total.
    void addToCurrency(std::uint32_t row, Money realAmount, std::vector<CurrencyTotal>& sums,
                       std::vector<bool>& seenAccounts) const;
    // Adds the row's converted amount to the converted total, and its rate's day to the days.
    void addConverted(std::uint32_t row);

    bool m_hasDates = false;
    DateValue m_startDate = 0;
    DateValue m_endDate = 0;
    std::shared_ptr<const ShownRows> m_rows;
    std::optional<ReportColumns> m_columns;
    std::shared_ptr<const RealAmounts> m_amounts;
    Money m_total = 0;
    TMoneyFormat m_format;
    std::string m_categoryDelimiter;
    mutable std::once_flag m_categoriesMade;
    mutable std::unique_ptr<const ResultCategories> m_categories;
    std::shared_ptr<const RowCurrencies> m_currencies;
    bool m_own = false;
    std::vector<CurrencyTotal> m_currencyTotals;
    std::shared_ptr<const RowConversion> m_conversion;
    std::shared_ptr<const AddedColumn> m_added;
    Money m_convertedTotal = 0;
    std::optional<std::pair<int, int>> m_rateDays;
    std::exception_ptr m_failure;
    std::string m_error;
    // The row of the result that stopped the fill, when one did.
    std::uint32_t m_stoppedRow = 0;
    int m_stoppedCells = 0;
};

} // namespace quillet
