#pragma once

#include "text/money.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class RowSet;

// The report's table of texts: the header row 0, then one row per shown result
// row. Every cell is made from the stored rows when asked for, so a million rows
// cost no string per cell and a fill only sums the amounts. The amount texts are
// written under the money settings of the fill, so they stay as filled when the
// settings change.
class ReportTable
{
public:
    static constexpr int ColumnCount = 10;
    static const std::array<std::string_view, ColumnCount> HeaderTexts;

    // Table rows, the header row included: 2 before any fill and when no row is shown.
    int rowCount() const;
    // Empty outside the table and for cells the fill did not reach. Valid until the
    // next fill; the text of an amount cell only until the next amount cell of its column.
    std::string_view cellText(int row, int column) const;

    // Replaces rows 1 onward by the given result rows, in that order, and returns
    // the sum of their REALAMOUNT values. A REALAMOUNT that does not read as money
    // ends the fill with its EConvertError: the rows before it are complete and its
    // own row has DATE and AMOUNT only.
    Money fill(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> shown);

private:
    std::string_view moneyText(std::uint32_t row, int column) const;

    std::shared_ptr<const RowSet> m_rows;
    std::array<int, ColumnCount> m_sourceColumns{};
    std::vector<std::uint32_t> m_shown;
    TMoneyFormat m_format;
    // The last text of each amount column.
    mutable std::array<std::string, 2> m_moneyTexts;
    std::size_t m_completeRows = 0;
    // The row after the complete ones has its first two cells (a failed fill).
    bool m_partialRow = false;
};

} // namespace quillet
