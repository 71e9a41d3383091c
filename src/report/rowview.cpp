#include "report/rowview.h"

#include <algorithm>

namespace quillet {

void RowView::setRows(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> passing)
{
    if (rows != m_rows) {
        m_columns.emplace(*rows);
        m_rows = std::move(rows);
        m_index.reset();
        m_sortKeys.clear();
        m_order = {};
    }
    m_passing = std::move(passing);
    match(false);
    arrange();
}

void RowView::setSearch(const std::string& text)
{
    RowSearch search(text);
    const bool narrowing = search.narrows(m_search);
    m_searchText = text;
    m_search = std::move(search);
    if (!m_rows)
        return;
    match(narrowing);
    arrange();
}

void RowView::setOrder(RowOrder order)
{
    m_order = order;
    if (m_rows)
        arrange();
}

void RowView::match(bool narrowing)
{
    if (m_search.isEmpty()) {
        m_matched = m_passing;
        return;
    }
    if (!m_index)
        m_index = std::make_unique<SearchIndex>(*m_rows, *m_columns);
    std::vector<std::uint32_t> from;
    if (!narrowing)
        from = m_passing;
    else
        from.swap(m_matched);
    m_matched.clear();
    std::copy_if(from.begin(), from.end(), std::back_inserter(m_matched),
                 [this](std::uint32_t row) { return m_search.matches(m_index->row(row)); });
}

void RowView::arrange()
{
    auto shown = std::make_shared<ShownRows>();
    shown->rows = m_rows;
    shown->order = m_matched;
    if (!m_order.isNone()) {
        auto keys = m_sortKeys.find(m_order.column);
        if (keys == m_sortKeys.end())
            keys = m_sortKeys.emplace(m_order.column, SortKeys(*m_rows, *m_columns, m_order.column)).first;
        OrderRows(shown->order, keys->second, m_order.descending);
    }
    m_shown = std::move(shown);
}

} // namespace quillet
