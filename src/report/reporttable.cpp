/*
 * Serves a stored result as cell texts and amounts, built only when a cell is asked for. Table row
 * 0 is the header, so table row r reads result row r - 1. The constructor fixes where the
 * converted and added columns sit, and the other methods compare column numbers with those
 * positions. Amount texts go into mutable buffers that const calls overwrite, so one table must
 * not be read from two threads at once.
 */
#include "report/reporttable.h"

#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr int AmountColumn = ReportColumns::AmountColumn;

} // namespace

ReportTable::ReportTable(std::shared_ptr<const ReportResult> result) : m_result(std::move(result))
{
    if (m_result && m_result->conversion()) {
        m_convertedColumn = m_result->columnCount();
        m_convertedHeader = "IN " + m_result->conversion()->rates().base().label();
    }
    // The added column follows the converted one: with 10 result columns and a conversion, the
    // converted column is 10, the added one 11 and columnCount() 12.
    if (m_result && m_result->addedColumn())
        m_addedColumn = m_result->columnCount() + (m_convertedColumn >= 0 ? 1 : 0);
}

int ReportTable::columnCount() const
{
    if (!m_result)
        return ColumnCount;
    return m_result->columnCount() + (m_convertedColumn >= 0 ? 1 : 0) + (m_addedColumn >= 0 ? 1 : 0);
}

int ReportTable::rowCount() const
{
    const std::size_t complete = m_result ? m_result->rowCount() : 0;
    if (stopped())
        return static_cast<int>(complete) + 2;
    // With no rows this gives 2 and with five rows 6; a fill stopped after five whole rows takes
    // the branch above and gives 7.
    return static_cast<int>(std::max<std::size_t>(complete, 1)) + 1;
}

std::string_view ReportTable::cellText(int row, int column) const
{
    // Tested first because the added column takes its title and format from the result, not from
    // ReportColumns. m_addedColumn is set only when there is a result, so m_result is not null
    // here.
    if (isAdded(column) && row >= 0) {
        std::string& made = m_moneyTexts[3];
        if (row == 0)
            made = m_result->addedColumn()->title();
        else if (const std::optional<Money> value = amount(row, column))
            made = MoneyText(m_result->addedColumn()->format(), *value);
        else
            made.clear();
        return made;
    }
    if (column < 0 || column >= columnCount() || row < 0)
        return {};
    if (row == 0)
        return column == m_convertedColumn ? std::string_view(m_convertedHeader)
                                           : ReportColumns::headerText(column);
    if (!reached(row, column))
        return {};
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    if (!isAmount(column))
        return m_result->text(index, column);
    // Slots 0 and 1 hold AMOUNT and REAL AMOUNT, 2 the converted and 3 the added text. The
    // subtraction relies on REAL AMOUNT directly following AMOUNT.
    std::string& made = m_moneyTexts[column == m_convertedColumn ? 2 : column - AmountColumn];
    made = MoneyText(format(row, column), moneyOf(index, column));
    return made;
}

std::optional<Money> ReportTable::amount(int row, int column) const
{
    // The added cells of the rows read whole; not of a row that stopped the fill.
    if (isAdded(column))
        return row >= 1 && static_cast<std::size_t>(row) <= m_result->rowCount()
                   ? std::optional<Money>(m_result->addedAmount(static_cast<std::size_t>(row) - 1))
                   : std::nullopt;
    if (!isAmount(column) || column >= columnCount() || row < 1 || !reached(row, column))
        return std::nullopt;
    return moneyOf(static_cast<std::size_t>(row) - 1, column);
}

std::optional<bool> ReportTable::ownCurrencyNegative(int row, int column) const
{
    // Converted amounts are in the base currency's format, not the one the colour rule reads.
    if (!m_result || (!m_result->ownCurrencies() && column != m_convertedColumn && !isAdded(column)))
        return std::nullopt;
    const std::optional<Money> value = amount(row, column);
    if (!value)
        return std::nullopt;
    // As the text shows it: an amount that rounds to zero is written without a sign.
    return ShownMoneySteps(format(row, column), *value) < 0;
}

const TMoneyFormat& ReportTable::format(int row) const
{
    // The header and a row that stopped the fill have no format of their own and take the
    // result's.
    return row >= 1 && m_result && static_cast<std::size_t>(row) <= m_result->rowCount()
               ? m_result->formatFor(static_cast<std::size_t>(row) - 1)
               : (m_result ? m_result->format() : MoneyFormat);
}

const TMoneyFormat& ReportTable::format(int row, int column) const
{
    if (isAdded(column))
        return m_result->addedColumn()->format();
    return column == m_convertedColumn && m_convertedColumn >= 0 ? m_result->conversion()->format()
                                                                 : format(row);
}

Money ReportTable::moneyOf(std::size_t index, int column) const
{
    // Anything but the converted column and AMOUNT is read as REAL AMOUNT, so callers test
    // isAmount() and reached() first.
    if (column == m_convertedColumn)
        return m_result->convertedAmount(index);
    return column == AmountColumn ? m_result->amount(index) : m_result->realAmount(index);
}

bool ReportTable::reached(int row, int column) const
{
    if (!m_result)
        return false;
    // Row 0 wraps to the largest size_t and so counts as not reached.
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    const std::size_t complete = m_result->rowCount();
    return index < complete || (stopped() && index == complete && column < m_result->stoppedRowCells());
}

} // namespace quillet
