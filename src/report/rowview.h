#pragma once

#include "report/morefilters.h"
#include "report/pooledsearch.h"
#include "report/reportcolumns.h"
#include "report/rownarrowing.h"
#include "report/roworder.h"
#include "report/rowsearch.h"
#include "report/shownrows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class RealAmounts;
class RowCurrencies;

// The one place that decides which result rows a report shows and in what
// order: the rows that pass the filter, narrowed by the search, sorted by the
// chosen column. The folded pooled texts and sort keys are made when first
// needed and kept until the result changes.
class RowView
{
public:
    RowView() = default;
    RowView(const RowView&) = delete;
    RowView& operator=(const RowView&) = delete;

    // The result and the rows that pass its filter, in result order. A new
    // result goes back to the result's order; the search stays. ownCurrencies,
    // made for these rows, searches and sorts each row's amounts as shown in
    // their own currency; null for the amounts in the file's format.
    void setRows(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> passing,
                 std::shared_ptr<const RowCurrencies> ownCurrencies = nullptr);
    // The same with the passing rows shared, as the query that filtered them keeps them.
    void setRows(std::shared_ptr<const RowSet> rows,
                 std::shared_ptr<const std::vector<std::uint32_t>> passing,
                 std::shared_ptr<const RowCurrencies> ownCurrencies = nullptr);
    // The same choice for the rows in hand.
    void setOwnCurrencies(std::shared_ptr<const RowCurrencies> ownCurrencies);
    void setSearch(const std::string& text);
    // Keeps the rows that pass these too, before the search.
    void setMoreFilters(MoreFilters filters);
    // Folds the result's pooled texts for a search now, before its first key.
    void prepareSearch();
    void setOrder(RowOrder order);
    // Keeps only the rows behind one figure, on top of the filter and the search; none shows them all.
    void setNarrowing(std::optional<RowNarrowing> narrowing);

    const std::string& searchText() const { return m_searchText; }
    const MoreFilters& moreFilters() const { return m_moreFilters; }
    RowOrder order() const { return m_order; }
    const std::optional<RowNarrowing>& narrowing() const { return m_narrowing; }
    // Null before the first result.
    const std::shared_ptr<const ShownRows>& shown() const { return m_shown; }

private:
    void match(bool narrowing);
    // The passing rows that the more filters keep, in result order.
    const std::vector<std::uint32_t>& kept() const { return m_moreFilters.empty() ? *m_passing : m_kept; }
    void keep();
    void narrow();
    // The passing rows that match the search, in result order.
    const std::vector<std::uint32_t>& matched() const { return m_matchedAll ? kept() : m_matched; }
    const PooledSearch& pooledSearch();
    // The result's REALAMOUNT values, read once for the table, the sort and the search.
    const std::shared_ptr<const RealAmounts>& realAmounts();
    void arrange();
    // Whether the choice changed; the amount columns' sort keys then go.
    bool useCurrencies(std::shared_ptr<const RowCurrencies> ownCurrencies);

    std::shared_ptr<const RowSet> m_rows;
    std::optional<ReportColumns> m_columns;
    std::shared_ptr<const std::vector<std::uint32_t>> m_passing;
    std::shared_ptr<const RowCurrencies> m_ownCurrencies;
    MoreFilters m_moreFilters;
    // The passing rows that the more filters keep; unused while they are empty.
    std::vector<std::uint32_t> m_kept;
    std::string m_searchText;
    RowSearch m_search;
    RowOrder m_order;
    std::optional<RowNarrowing> m_narrowing;
    // The rows that match a search and the narrowing; without either every
    // row the more filters keep does, and they are not kept twice.
    std::vector<std::uint32_t> m_matched;
    bool m_matchedAll = true;
    std::shared_ptr<const RealAmounts> m_realAmounts;
    std::unique_ptr<PooledSearch> m_pooledSearch;
    std::map<int, std::vector<std::int64_t>> m_sortKeys;
    std::shared_ptr<const ShownRows> m_shown;
};

} // namespace quillet
