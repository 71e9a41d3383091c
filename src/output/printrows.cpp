/*
 * Presents the shown rows to the layout: columns are looked up by name once, and cell() goes
 * through the display order to the underlying row, giving empty text for a negative column index.
 */
#include "output/printrows.h"

#include "report/shownrows.h"

namespace quillet {

ShownPrintRows::ShownPrintRows(std::shared_ptr<const ShownRows> rows) : m_rows(std::move(rows))
{
    if (!m_rows)
        return;
    for (std::size_t i = 0; i < PrintColumnCount; ++i)
        m_columns[i] = m_rows->rows->columnIndex(PrintColumnNames[i]);
}

std::size_t ShownPrintRows::rowCount() const
{
    return m_rows ? m_rows->order.size() : 0;
}

std::string_view ShownPrintRows::cell(std::size_t row, PrintColumn column) const
{
    const int index = m_columns[static_cast<std::size_t>(column)];
    if (index < 0)
        return {};
    return m_rows->rows->text(m_rows->order[row], index);
}

} // namespace quillet
