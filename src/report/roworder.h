#pragma once

#include <cstdint>
#include <vector>

namespace quillet {

class ReportColumns;
class RealAmounts;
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
std::vector<std::int64_t> SortKeys(const RowSet& rows, const ReportColumns& columns,
                                   const RealAmounts& realAmounts, int column);

// Sorts the rows by their keys; rows with equal keys keep their order, also descending.
void OrderRows(std::vector<std::uint32_t>& rows, const std::vector<std::int64_t>& keys, bool descending);

} // namespace quillet
