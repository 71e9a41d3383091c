#include "report/reportresult.h"

#include "db/rowset.h"

#include <stdexcept>

namespace quillet {

ReportResult::ReportResult() : m_format(MoneyFormat) {}

ReportResult::ReportResult(std::shared_ptr<const ShownRows> shown, DateValue startDate, DateValue endDate)
    : m_startDate(startDate), m_endDate(endDate), m_columns(std::in_place, *shown->rows),
      m_amounts(shown->realAmounts ? shown->realAmounts
                                   : std::make_shared<const RealAmounts>(*shown->rows, *m_columns)),
      m_format(MoneyFormat)
{
    const RowSet& rows = *shown->rows;
    std::size_t read = 0;
    try {
        // The cells of a row are read in column order: DATE, AMOUNT, REAL AMOUNT.
        for (const std::uint32_t row : shown->order) {
            m_stoppedCells = 1;
            if (!m_amounts->amountRead(row))
                m_columns->amount(rows, row);
            m_stoppedCells = 2;
            const std::optional<Money> realAmount = m_amounts->at(row);
            // Read again for the failure and its message.
            const std::optional<Money> sum =
                CheckedSum(m_total, realAmount ? *realAmount : m_columns->realAmount(rows, row));
            if (!sum)
                throw std::overflow_error(TotalTooLargeText);
            m_total = *sum;
            ++read;
        }
        m_stoppedCells = 0;
        m_rows = std::move(shown);
    } catch (const std::exception& failure) {
        m_failure = std::current_exception();
        m_error = failure.what();
        m_stoppedRow = shown->order[read];
        auto complete = std::make_shared<ShownRows>();
        complete->rows = shown->rows;
        complete->order.assign(shown->order.begin(),
                               shown->order.begin() + static_cast<std::ptrdiff_t>(read));
        complete->realAmounts = m_amounts;
        m_rows = std::move(complete);
    }
}

std::uint32_t ReportResult::sourceRow(std::size_t index) const
{
    return index < rowCount() ? m_rows->order[index] : m_stoppedRow;
}

std::string_view ReportResult::text(std::size_t index, int column) const
{
    return m_columns->text(*m_rows->rows, sourceRow(index), column);
}

Money ReportResult::amount(std::size_t index) const
{
    return *m_columns->tryAmount(*m_rows->rows, sourceRow(index));
}

} // namespace quillet
