#include "output/printrows.h"

#include "db/query.h"

namespace quillet {

QueryRows::QueryRows(const Query* query)
{
    if (!query || !query->IsOpen())
        return;
    m_rows = query->rows();
    m_passing = &query->passingRows();
    for (std::size_t i = 0; i < PrintColumnCount; ++i)
        m_columns[i] = m_rows->columnIndex(PrintColumnNames[i]);
}

std::size_t QueryRows::rowCount() const
{
    return m_passing ? m_passing->size() : 0;
}

std::string_view QueryRows::cell(std::size_t row, PrintColumn column) const
{
    const int index = m_columns[static_cast<std::size_t>(column)];
    if (index < 0)
        return {};
    return m_rows->text((*m_passing)[row], index);
}

} // namespace quillet
