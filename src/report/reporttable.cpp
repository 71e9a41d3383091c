#include "report/reporttable.h"

#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr int AmountColumn = ReportColumns::AmountColumn;

} // namespace

ReportTable::ReportTable(std::shared_ptr<const ReportResult> result) : m_result(std::move(result)) {}

int ReportTable::rowCount() const
{
    const std::size_t complete = m_result ? m_result->rowCount() : 0;
    if (stopped())
        return static_cast<int>(complete) + 2;
    return static_cast<int>(std::max<std::size_t>(complete, 1)) + 1;
}

int ReportTable::columnCount() const
{
    return ownColumnCount() + (m_result && m_result->addedColumn() ? 1 : 0);
}

std::string_view ReportTable::cellText(int row, int column) const
{
    if (isAdded(column) && row >= 0) {
        std::string& made = m_moneyTexts[2];
        if (row == 0)
            made = m_result->addedColumn()->title();
        else if (const std::optional<Money> value = amount(row, column))
            made = MoneyText(m_result->addedColumn()->format(), *value);
        else
            made.clear();
        return made;
    }
    if (column < 0 || column >= ownColumnCount() || row < 0)
        return {};
    if (row == 0)
        return ReportColumns::headerText(column);
    if (!reached(row, column))
        return {};
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    if (!ReportColumns::IsAmount(column))
        return m_result->text(index, column);
    std::string& made = m_moneyTexts[column - AmountColumn];
    made = MoneyText(m_result->formatFor(index), moneyOf(index, column));
    return made;
}

std::optional<Money> ReportTable::amount(int row, int column) const
{
    // The added cells of the rows read whole; not of a row that stopped the fill.
    if (isAdded(column))
        return row >= 1 && static_cast<std::size_t>(row) <= m_result->rowCount()
                   ? std::optional<Money>(m_result->addedAmount(static_cast<std::size_t>(row) - 1))
                   : std::nullopt;
    if (!ReportColumns::IsAmount(column) || row < 1 || !reached(row, column))
        return std::nullopt;
    return moneyOf(static_cast<std::size_t>(row) - 1, column);
}

std::optional<bool> ReportTable::ownCurrencyNegative(int row, int column) const
{
    if (!m_result || !m_result->ownCurrencies())
        return std::nullopt;
    const std::optional<Money> value = amount(row, column);
    if (!value)
        return std::nullopt;
    // As the text shows it: an amount that rounds to zero is written without a sign.
    return ShownMoneySteps(format(row, column), *value) < 0;
}

const TMoneyFormat& ReportTable::format(int row) const
{
    return row >= 1 && m_result && static_cast<std::size_t>(row) <= m_result->rowCount()
               ? m_result->formatFor(static_cast<std::size_t>(row) - 1)
               : (m_result ? m_result->format() : MoneyFormat);
}

const TMoneyFormat& ReportTable::format(int row, int column) const
{
    return isAdded(column) ? m_result->addedColumn()->format() : format(row);
}

Money ReportTable::moneyOf(std::size_t index, int column) const
{
    return column == AmountColumn ? m_result->amount(index) : m_result->realAmount(index);
}

bool ReportTable::reached(int row, int column) const
{
    if (!m_result)
        return false;
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    const std::size_t complete = m_result->rowCount();
    return index < complete || (stopped() && index == complete && column < m_result->stoppedRowCells());
}

} // namespace quillet
