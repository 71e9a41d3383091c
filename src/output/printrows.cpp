/*
 * Adapts a report's shown rows to the cells and amounts the page layout asks for. The constructor
 * looks up each print column once and keeps a result only if it belongs to the same rows; the
 * accessors then answer from what was kept. Without rows the count is zero, and cell must be given
 * a row below that count.
 */
#include "output/printrows.h"

#include "report/reportresult.h"
#include "report/shownrows.h"
#include "text/moneytext.h"

namespace quillet {

ShownPrintRows::ShownPrintRows(std::shared_ptr<const ShownRows> rows,
                               std::shared_ptr<const ReportResult> shownIn,
                               std::shared_ptr<const ReportResult> added)
    : m_rows(std::move(rows))
{
    // Compares with m_rows, since rows has already been moved from.
    if (added && added->addedColumn() && added->rows() == m_rows)
        m_added = std::move(added);
    // Only the result of these very rows can say how each of them is shown.
    if (shownIn && (shownIn->ownCurrencies() || shownIn->conversion()) && shownIn->rows() == m_rows)
        m_shownIn = std::move(shownIn);
    if (!m_rows)
        return;
    for (std::size_t i = 0; i < PrintColumnCount; ++i)
        m_columns[i] = m_rows->rows->columnIndex(PrintColumnNames[i]);
}

std::size_t ShownPrintRows::rowCount() const
{
    return m_rows ? m_rows->order.size() : 0;
}

// The view of an added amount points into m_addedText, so the next call for that column overwrites
// it; copy it to keep it. Other cells go through order, which turns the shown position into the
// stored row.
std::string_view ShownPrintRows::cell(std::size_t row, PrintColumn column) const
{
    if (column == PrintColumn::Added) {
        if (!m_added || row >= m_added->rowCount())
            return {};
        m_addedText = MoneyText(m_added->addedColumn()->format(), m_added->addedAmount(row));
        return m_addedText;
    }
    const int index = m_columns[static_cast<std::size_t>(column)];
    if (index < 0)
        return {};
    return m_rows->rows->text(m_rows->order[row], index);
}

bool ShownPrintRows::holdsTags() const
{
    return m_rows && m_columns[static_cast<std::size_t>(PrintColumn::Tags)] >= 0;
}

std::optional<OwnCurrencyAmount> ShownPrintRows::ownCurrencyAmount(std::size_t row) const
{
    if (!m_shownIn || !m_shownIn->ownCurrencies())
        return std::nullopt;
    return OwnCurrencyAmount{m_shownIn->realAmount(row), m_shownIn->formatFor(row)};
}

bool ShownPrintRows::converts() const
{
    return m_shownIn && m_shownIn->conversion();
}

std::optional<OwnCurrencyAmount> ShownPrintRows::convertedAmount(std::size_t row) const
{
    if (!converts())
        return std::nullopt;
    return OwnCurrencyAmount{m_shownIn->convertedAmount(row), m_shownIn->conversion()->format()};
}

} // namespace quillet
