/*
 * Passes the result's row numbers through a chain of stages and publishes the outcome as a
 * ShownRows. m_passing goes through keep(), match() and narrow(), and arrange() then sorts what is
 * left into m_shown. A setter re-runs the chain from the stage its change affects. Until setRows()
 * has supplied a result, the other setters just store their value and stop.
 */
#include "report/rowview.h"

#include "db/busycounter.h"
#include "report/realamounts.h"
#include "text/money.h"

#include <algorithm>

namespace quillet {

void RowView::setRows(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> passing,
                      std::shared_ptr<const RowCurrencies> ownCurrencies)
{
    setRows(std::move(rows), std::make_shared<const std::vector<std::uint32_t>>(std::move(passing)),
            std::move(ownCurrencies));
}

void RowView::setRows(std::shared_ptr<const RowSet> rows,
                      std::shared_ptr<const std::vector<std::uint32_t>> passing,
                      std::shared_ptr<const RowCurrencies> ownCurrencies)
{
    useCurrencies(std::move(ownCurrencies));
    // Compared by pointer: the same RowSet with other passing rows keeps the folded texts, sort
    // keys and chosen order, which do not depend on which rows pass. A different one must drop
    // them, since they are tied to its row numbers.
    if (rows != m_rows) {
        m_pooledSearch.reset();
        m_realAmounts.reset();
        m_columns.emplace(*rows);
        m_rows = std::move(rows);
        m_sortKeys.clear();
        m_order = {};
    }
    m_passing = std::move(passing);
    // The passing rows may have changed even for the same result, so the later stages start
    // afresh, without reusing earlier matches. The more filters and the narrowing set before still
    // apply.
    keep();
    match(false);
    arrange();
}

void RowView::setMoreFilters(MoreFilters filters)
{
    if (filters == m_moreFilters)
        return;
    m_moreFilters = std::move(filters);
    if (!m_rows)
        return;
    keep();
    match(false);
    arrange();
}

void RowView::keep()
{
    // Swapping with an empty vector also gives the memory back, which clear() would not. With no
    // more filters, kept() reads m_passing directly.
    std::vector<std::uint32_t>().swap(m_kept);
    if (m_moreFilters.empty())
        return;
    const RealAmounts& amounts = *realAmounts();
    for (const std::uint32_t row : *m_passing)
        if (m_moreFilters.matches(*m_rows, *m_columns, amounts, row))
            m_kept.push_back(row);
}

void RowView::setOwnCurrencies(std::shared_ptr<const RowCurrencies> ownCurrencies)
{
    if (!useCurrencies(std::move(ownCurrencies)) || !m_rows)
        return;
    // The search looks at amounts as shown and a narrowing may ask for a currency, so rows
    // rejected before can match now.
    match(false);
    arrange();
}

bool RowView::useCurrencies(std::shared_ptr<const RowCurrencies> ownCurrencies)
{
    if (ownCurrencies == m_ownCurrencies)
        return false;
    m_ownCurrencies = std::move(ownCurrencies);
    // Keys of text and date columns do not depend on the currencies and stay.
    m_sortKeys.erase(ReportColumns::AmountColumn);
    m_sortKeys.erase(ReportColumns::RealAmountColumn);
    return true;
}

void RowView::setSearch(const std::string& text)
{
    RowSearch search(text);
    // Has to be asked before m_search is replaced, as it compares the new words with the old ones.
    const bool narrowing = search.narrows(m_search);
    m_searchText = text;
    m_search = std::move(search);
    if (!m_rows)
        return;
    match(narrowing);
    arrange();
}

void RowView::setNarrowing(std::optional<RowNarrowing> narrowing)
{
    if (narrowing == m_narrowing)
        return;
    // Only a narrowing added on top can start from the rows matched now.
    const bool onTop = !m_narrowing && narrowing;
    m_narrowing = std::move(narrowing);
    if (!m_rows)
        return;
    if (onTop)
        narrow();
    else
        match(false);
    arrange();
}

void RowView::prepareSearch()
{
    if (m_rows)
        pooledSearch();
}

const PooledSearch& RowView::pooledSearch()
{
    if (!m_pooledSearch)
        m_pooledSearch = std::make_unique<PooledSearch>(*m_rows);
    return *m_pooledSearch;
}

const std::shared_ptr<const RealAmounts>& RowView::realAmounts()
{
    // Read again only when the decimal mark they were read under has changed since.
    if (!m_realAmounts || !m_realAmounts->readUnder(MoneyFormat.DecimalMark))
        m_realAmounts = std::make_shared<const RealAmounts>(*m_rows, *m_columns);
    return m_realAmounts;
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
        m_matchedAll = true;
        std::vector<std::uint32_t>().swap(m_matched);
    } else {
        BusyCounter busy;
        m_matched =
            pooledSearch().matches({*m_rows, *m_columns, *realAmounts(), MoneyFormat, m_ownCurrencies.get()},
                                   m_search, narrowing ? matched() : kept());
        // Changed only after the search has run: matched() above still needs the old value to
        // choose between kept() and the previous m_matched.
        m_matchedAll = false;
    }
    narrow();
}

void RowView::narrow()
{
    if (!m_narrowing)
        return;
    const RealAmounts& amounts = *realAmounts();
    // Collected apart because matched() may be m_matched itself, which must not change while it is
    // being read.
    std::vector<std::uint32_t> kept;
    for (const std::uint32_t row : matched())
        if (m_narrowing->matches(*m_rows, *m_columns, amounts, m_ownCurrencies.get(), row))
            kept.push_back(row);
    m_matched = std::move(kept);
    m_matchedAll = false;
}

void RowView::arrange()
{
    // A new object each time, so whoever still holds the previous ShownRows keeps a consistent set
    // of rows, order and amounts.
    auto shown = std::make_shared<ShownRows>();
    shown->rows = m_rows;
    shown->order = matched();
    shown->realAmounts = realAmounts();
    if (!m_order.isNone()) {
        // Keys cover every row of the result and are the same for both directions, so a changed
        // search or a reversed order reuses them.
        auto keys = m_sortKeys.find(m_order.column);
        if (keys == m_sortKeys.end())
            keys = m_sortKeys
                       .emplace(m_order.column, SortKeys(*m_rows, *m_columns, *shown->realAmounts,
                                                         m_order.column, m_ownCurrencies.get()))
                       .first;
        OrderRows(shown->order, keys->second, m_order.descending);
        // Grouping comes after the sort and keeps the order within a currency. Keys compare
        // amounts of one currency only, so sorting afterwards would mix the groups by meaningless
        // comparisons.
        if (m_ownCurrencies && ReportColumns::isAmount(m_order.column))
            GroupByCurrency(shown->order, *m_ownCurrencies);
        // A row whose amounts do not read stops the fill: sorted, it goes last
        // either way, after every row that the fill can show.
        if (!shown->realAmounts->everyRowRead())
            std::stable_partition(shown->order.begin(), shown->order.end(),
                                  [&](std::uint32_t row) { return shown->realAmounts->rowRead(row); });
    }
    m_shown = std::move(shown);
}

} // namespace quillet
