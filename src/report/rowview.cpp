#include "report/rowview.h"

#include "db/busycounter.h"
#include "report/realamounts.h"
#include "text/money.h"

#include <algorithm>

namespace quillet {

namespace {

// Made on a thread of its own: the amounts are read and the settings copied
// beforehand, so that it reads nothing the window may change meanwhile.
std::unique_ptr<SearchIndex> MakeSearchIndex(std::shared_ptr<const RowSet> rows, ReportColumns columns,
                                             std::shared_ptr<const RealAmounts> realAmounts,
                                             TMoneyFormat format, std::shared_ptr<std::atomic<bool>> stop)
{
    return std::make_unique<SearchIndex>(SearchIndex::Source{*rows, columns, *realAmounts, format}, *stop);
}

} // namespace

RowView::~RowView()
{
    dropSearchIndex();
}

void RowView::setRows(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> passing)
{
    if (rows != m_rows) {
        dropSearchIndex();
        m_realAmounts.reset();
        m_columns.emplace(*rows);
        m_rows = std::move(rows);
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

void RowView::prepareSearch()
{
    if (!m_rows || m_index || m_comingIndex.valid())
        return;
    m_stopComingIndex = std::make_shared<std::atomic<bool>>(false);
    m_comingIndex = std::async(std::launch::async, MakeSearchIndex, m_rows, *m_columns, realAmounts(),
                               MoneyFormat, m_stopComingIndex);
}

const SearchIndex& RowView::searchIndex()
{
    if (!m_index) {
        BusyCounter busy;
        if (m_comingIndex.valid()) {
            m_index = m_comingIndex.get();
        } else {
            const std::atomic<bool> never{false};
            m_index = std::make_unique<SearchIndex>(
                SearchIndex::Source{*m_rows, *m_columns, *realAmounts(), MoneyFormat}, never);
        }
    }
    return *m_index;
}

const std::shared_ptr<const RealAmounts>& RowView::realAmounts()
{
    // Read again only when the decimal mark they were read under has changed since.
    if (!m_realAmounts || !m_realAmounts->readUnder(MoneyFormat.DecimalMark))
        m_realAmounts = std::make_shared<const RealAmounts>(*m_rows, *m_columns);
    return m_realAmounts;
}

void RowView::dropSearchIndex()
{
    m_index.reset();
    if (m_comingIndex.valid()) {
        *m_stopComingIndex = true;
        m_comingIndex.wait();
        m_comingIndex = {};
    }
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
    const SearchIndex& index = searchIndex();
    std::vector<std::uint32_t> from;
    if (!narrowing)
        from = m_passing;
    else
        from.swap(m_matched);
    m_matched.clear();
    std::copy_if(from.begin(), from.end(), std::back_inserter(m_matched),
                 [this, &index](std::uint32_t row) { return m_search.matches(index.row(row)); });
}

void RowView::arrange()
{
    auto shown = std::make_shared<ShownRows>();
    shown->rows = m_rows;
    shown->order = m_matched;
    shown->realAmounts = realAmounts();
    if (!m_order.isNone()) {
        auto keys = m_sortKeys.find(m_order.column);
        if (keys == m_sortKeys.end())
            keys = m_sortKeys
                       .emplace(m_order.column,
                                SortKeys(*m_rows, *m_columns, *shown->realAmounts, m_order.column))
                       .first;
        OrderRows(shown->order, keys->second, m_order.descending);
    }
    m_shown = std::move(shown);
}

} // namespace quillet
