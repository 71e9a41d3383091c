#include "report/reporttable.h"

#include "text/moneytext.h"

#include <algorithm>
#include <stdexcept>

namespace quillet {

namespace {

constexpr int AmountColumn = ReportColumns::AmountColumn;
constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;

} // namespace

int ReportTable::rowCount() const
{
    if (m_partialRow)
        return static_cast<int>(m_completeRows) + 2;
    return static_cast<int>(std::max<std::size_t>(m_completeRows, 1)) + 1;
}

std::string_view ReportTable::cellText(int row, int column) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (row == 0)
        return ReportColumns::HeaderTexts[column];
    if (!reached(row, column))
        return {};
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    if (column == AmountColumn || column == RealAmountColumn)
        return moneyText(index, column);
    return m_columns->text(*m_shown->rows, m_shown->order[index], column);
}

std::optional<Money> ReportTable::amount(int row, int column) const
{
    if ((column != AmountColumn && column != RealAmountColumn) || row < 1 || !reached(row, column))
        return std::nullopt;
    const std::uint32_t source = m_shown->order[static_cast<std::size_t>(row) - 1];
    if (column == AmountColumn)
        return m_columns->amount(*m_shown->rows, source);
    return m_columns->tryRealAmount(*m_shown->rows, source);
}

bool ReportTable::reached(int row, int column) const
{
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    return index < m_completeRows || (m_partialRow && index == m_completeRows && column <= AmountColumn);
}

Money ReportTable::fill(std::shared_ptr<const ShownRows> shown)
{
    ReportColumns columns(*shown->rows);
    m_realAmounts =
        shown->realAmounts ? shown->realAmounts : std::make_shared<const RealAmounts>(*shown->rows, columns);

    m_shown = std::move(shown);
    m_columns = columns;
    m_format = MoneyFormat;
    m_completeRows = 0;
    m_partialRow = false;

    const RowSet& rows = *m_shown->rows;
    Money total = 0;
    for (const std::uint32_t row : m_shown->order) {
        m_partialRow = true;
        const std::optional<Money> read = m_realAmounts->at(row);
        // Read again for the failure and its message.
        const Money realAmount = read ? *read : columns.realAmount(rows, row);
        const std::optional<Money> sum = CheckedSum(total, realAmount);
        if (!sum)
            throw std::overflow_error(TotalTooLargeText);
        total = *sum;
        m_partialRow = false;
        ++m_completeRows;
    }
    return total;
}

std::string_view ReportTable::moneyText(std::size_t index, int column) const
{
    const Money value =
        column == AmountColumn ? m_columns->amount(*m_shown->rows, m_shown->order[index]) : realAmount(index);
    std::string& made = m_moneyTexts[column - AmountColumn];
    made = MoneyText(m_format, value);
    return made;
}

} // namespace quillet
