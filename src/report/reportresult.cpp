/*
 * Sums the rows of one report fill and afterwards answers questions about them by their shown
 * position. The constructor takes each row through its AMOUNT, its REAL AMOUNT and the running
 * total, then through addToCurrency and addConverted where those apply. A std::exception in that
 * loop is stored instead of thrown, and the kept rows are cut to those finished before it. The
 * accessors map a position to a row of the RowSet and dereference amounts unchecked, relying on
 * the loop having read them. The category tree alone is left for first use.
 */
#include "report/reportresult.h"

#include "db/rowset.h"
#include "text/moneytext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace quillet {

namespace {

// The largest number of currency units a Money holds.
constexpr double MoneyUnits = double(std::numeric_limits<Money>::max()) / 10000;

// A text that is a number the amounts cannot hold: beyond their range, or infinite.
bool isTooLarge(std::string_view text)
{
    // Copied because strtod needs a terminating null, which a string_view does not promise.
    const std::string number(text);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole text has to be a number: "12x" stops before the end and "" consumes nothing, so
    // both give false. "1e400" overflows to infinity and gives true, while a NaN fails the
    // comparison.
    return end != number.c_str() && *end == '\0' && std::fabs(value) >= MoneyUnits;
}

} // namespace

ReportResult::ReportResult() : m_format(MoneyFormat) {}

// The initializers depend on the declaration order of the members: m_columns has to exist before
// m_amounts is built from it, and m_currencies has to be set before m_own tests it.
ReportResult::ReportResult(std::shared_ptr<const ShownRows> shown, DateValue startDate, DateValue endDate,
                           std::shared_ptr<const RowCurrencies> currencies, bool ownCurrencies,
                           std::string categoryDelimiter, std::shared_ptr<const RowConversion> conversion,
                           std::shared_ptr<const AddedColumn> added)
    : m_hasDates(true), m_startDate(startDate), m_endDate(endDate), m_columns(std::in_place, *shown->rows),
      m_amounts(shown->realAmounts ? shown->realAmounts
                                   : std::make_shared<const RealAmounts>(*shown->rows, *m_columns)),
      m_format(MoneyFormat), m_categoryDelimiter(std::move(categoryDelimiter)),
      m_currencies(std::move(currencies)), m_own(ownCurrencies && m_currencies),
      m_conversion(std::move(conversion)), m_added(std::move(added))
{
    const RowSet& rows = *shown->rows;
    // One slot per currency of the book, indexed by currency number; addToCurrency relies on this
    // size.
    std::vector<CurrencyTotal> sums(m_currencies ? m_currencies->book().currencyCount() : 0);
    std::vector<bool> seenAccounts;
    std::size_t read = 0;
    try {
        // The cells of a row are read in column order: DATE, AMOUNT, REAL AMOUNT.
        for (const std::uint32_t row : shown->order) {
            // Set before each read, so that a throw leaves behind how many cells the row got to;
            // nameTooLargeAmount picks its column by it.
            m_stoppedCells = 1;
            if (!m_amounts->amountRead(row))
                m_columns->amount(rows, row);
            m_stoppedCells = 2;
            const std::optional<Money> readAmount = m_amounts->at(row);
            // Read again for the failure and its message.
            const Money realAmount = readAmount ? *readAmount : m_columns->realAmount(rows, row);
            // Checked before the row touches the other sums, but stored in m_total only once they
            // have succeeded.
            const std::optional<Money> sum = CheckedSum(m_total, realAmount);
            if (!sum)
                throw std::overflow_error(TotalTooLargeText);
            if (m_currencies)
                addToCurrency(row, realAmount, sums, seenAccounts);
            if (m_conversion)
                addConverted(row);
            // A throw from addToCurrency or addConverted skips this, so m_total stays the sum of
            // the finished rows.
            m_total = *sum;
            ++read;
        }
        m_stoppedCells = 0;
        m_rows = std::move(shown);
    } catch (const std::exception& failure) {
        m_failure = std::current_exception();
        m_error = failure.what();
        // The count of finished rows is also the position of the failing one. With 10 and 20 read
        // and the third row failing, read is 2, order[2] is the stopped row, two rows are kept and
        // the total is 30.
        m_stoppedRow = shown->order[read];
        // An overflow of a total keeps its own message, since no single cell is at fault.
        if (dynamic_cast<const EConvertError*>(&failure))
            nameTooLargeAmount(rows);
        auto complete = std::make_shared<ShownRows>();
        complete->rows = shown->rows;
        complete->order.assign(shown->order.begin(),
                               shown->order.begin() + static_cast<std::ptrdiff_t>(read));
        complete->realAmounts = m_amounts;
        m_rows = std::move(complete);
    }
    // Slots without an account had no row and are dropped; the rest stay in currency order.
    for (CurrencyTotal& sum : sums)
        if (!sum.accounts.empty())
            m_currencyTotals.push_back(std::move(sum));
}

void ReportResult::nameTooLargeAmount(const RowSet& rows)
{
    const int column = m_stoppedCells == 1 ? ReportColumns::AmountColumn : ReportColumns::RealAmountColumn;
    const std::string_view amount = m_columns->text(rows, m_stoppedRow, column);
    // Text that is no number at all keeps the conversion failure already stored.
    if (!isTooLarge(amount))
        return;
    // Named so that the user can find it in the finance application.
    const std::string_view payee = m_columns->text(rows, m_stoppedRow, ReportColumns::PayeeColumn);
    m_error = "The amount " + std::string(amount) + " of the transaction of " +
              std::string(m_columns->text(rows, m_stoppedRow, ReportColumns::DateColumn)) +
              (payee.empty() ? "" : ", payee " + std::string(payee) + ",") + " is too large.";
    // Replaced together with m_error, so that the rethrown failure and the shown message agree.
    m_failure = std::make_exception_ptr(EConvertError(m_error));
}

void ReportResult::addToCurrency(std::uint32_t row, Money realAmount, std::vector<CurrencyTotal>& sums,
                                 std::vector<bool>& seenAccounts) const
{
    // A received side replaces both account and amount, so the sum goes to the currency that the
    // row is shown in.
    const RowCurrencies::Received* received = m_own ? m_currencies->received(row) : nullptr;
    const CurrencyBook& book = m_currencies->book();
    const std::uint32_t account = received ? received->account : m_currencies->enteredAccount(row);
    CurrencyTotal& sum = sums[book.currencyOf(account)];
    const std::optional<Money> total = CheckedSum(sum.total, received ? received->amount : realAmount);
    if (!total)
        throw std::overflow_error(TotalTooLargeText);
    sum.total = *total;
    // Slot 0 is kept for NoAccount and account n uses n + 1: account 4 takes slot 5 and grows the
    // list to 6. The cast comes before the addition so that it cannot wrap in 32 bits.
    sum.currency = book.currencyOf(account);
    // Rows of an account the file lacks count under the unknown currency without a name.
    const std::size_t seenIndex = account == CurrencyBook::NoAccount ? 0 : std::size_t(account) + 1;
    if (seenAccounts.size() <= seenIndex)
        seenAccounts.resize(seenIndex + 1);
    if (!seenAccounts[seenIndex]) {
        seenAccounts[seenIndex] = true;
        // Inserted at its sorted place, so the accounts stay ascending whatever order the rows
        // come in.
        sum.accounts.insert(std::upper_bound(sum.accounts.begin(), sum.accounts.end(), account), account);
    }
}

// Throws before changing anything, with a message that tells a row without a converted amount from
// a sum that overflows.
void ReportResult::addConverted(std::uint32_t row)
{
    const std::optional<Money> converted = m_conversion->amount(row);
    const std::optional<Money> total = converted ? CheckedSum(m_convertedTotal, *converted) : std::nullopt;
    if (!total)
        throw std::overflow_error(converted ? TotalTooLargeText : ConvertedTooLargeText);
    m_convertedTotal = *total;
    // Widens the range of days: 120, then 118, then 125 gives 118 to 125. A row without a history
    // day leaves it alone.
    if (const std::optional<int> day = m_conversion->rateOf(row).historyDay)
        m_rateDays = m_rateDays
                         ? std::pair(std::min(m_rateDays->first, *day), std::max(m_rateDays->second, *day))
                         : std::pair(*day, *day);
}

// Needs conversion and an index below rowCount(), whose rows all passed addConverted.
Money ReportResult::convertedAmount(std::size_t index) const
{
    return *m_conversion->amount(sourceRow(index));
}

Money ReportResult::figure(std::size_t index) const
{
    return m_conversion ? convertedAmount(index) : realAmount(index);
}

const RowCurrencies::Received* ReportResult::shownReceived(std::size_t index) const
{
    return m_own ? m_currencies->received(sourceRow(index)) : nullptr;
}

Money ReportResult::realAmount(std::size_t index) const
{
    if (const RowCurrencies::Received* received = shownReceived(index))
        return received->amount;
    // Takes the order directly, without the stopped row's fallback, so the index must be below
    // rowCount().
    return *m_amounts->at(m_rows->order[index]);
}

std::uint32_t ReportResult::currencyOf(std::size_t index) const
{
    if (!m_currencies)
        return 0;
    const std::uint32_t row = sourceRow(index);
    return m_own ? m_currencies->shownCurrency(row)
                 : m_currencies->book().currencyOf(m_currencies->enteredAccount(row));
}

const TMoneyFormat& ReportResult::formatFor(std::size_t index) const
{
    return m_own ? m_currencies->format(currencyOf(index)) : m_format;
}

const TMoneyFormat& ReportResult::currencyFormat(std::uint32_t currency) const
{
    return m_own ? m_currencies->format(currency) : m_format;
}

// The position just past the kept rows stands for the stopped row, which lets text() and amount()
// show its cells. That position has meaning only after a failure.
std::uint32_t ReportResult::sourceRow(std::size_t index) const
{
    return index < rowCount() ? m_rows->order[index] : m_stoppedRow;
}

const ResultCategories& ReportResult::categories() const
{
    // Concurrent first callers wait for one build, and a build that throws is tried again at the
    // next call. CategoriesOfResult must not call categories() on this result, as it would wait
    // for itself.
    std::call_once(m_categoriesMade, [this] {
        m_categories = std::make_unique<const ResultCategories>(CategoriesOfResult(*this));
    });
    return *m_categories;
}

std::string_view ReportResult::text(std::size_t index, int column) const
{
    return m_columns->text(*m_rows->rows, sourceRow(index), column);
}

Money ReportResult::amount(std::size_t index) const
{
    if (const RowCurrencies::Received* received = shownReceived(index))
        return received->amount;
    // For the stopped row this holds a value only when stoppedRowCells() is 2, as AMOUNT was then
    // read.
    return *m_columns->tryAmount(*m_rows->rows, sourceRow(index));
}

} // namespace quillet
