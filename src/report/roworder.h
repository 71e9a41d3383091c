#pragma once

#include <cstdint>
#include <vector>

namespace quillet {

class ReportColumns;
class RealAmounts;
class RowCurrencies;
class RowSet;

// The column a report is sorted by; none keeps the order of the result.
struct RowOrder
{
    int column = -1;
    bool descending = false;

    bool isNone() const { return column < 0; }
    // A click on a header: that column ascending, or the other way round when it is already sorted by it.
    RowOrder clicked(int clickedColumn) const;
    friend bool operator==(const RowOrder&, const RowOrder&) = default;
};

// One key per result row that orders the rows by the column: amounts by value,
// dates by date, texts by the locale's collation. Sorting then compares integers.
// With ownCurrencies the amounts are those shown in each row's own currency,
// comparable only within one currency (see GroupByCurrency).
std::vector<std::int64_t> SortKeys(const RowSet& rows, const ReportColumns& columns,
                                   const RealAmounts& realAmounts, int column,
                                   const RowCurrencies* ownCurrencies = nullptr);

// Sorts the rows by their keys; rows with equal keys keep their order, also descending.
void OrderRows(std::vector<std::uint32_t>& rows, const std::vector<std::int64_t>& keys, bool descending);

// Keeps the rows of each currency together, in the book's order of currencies
// (the order of the totals), each currency's rows in the order they had.
void GroupByCurrency(std::vector<std::uint32_t>& rows, const RowCurrencies& ownCurrencies);

} // namespace quillet
