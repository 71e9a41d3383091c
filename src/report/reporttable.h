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

inline constexpr const char* TotalTooLargeText = "The total of the amounts is too large";

// The report's table of texts: the header row 0, then one row per shown result
// row. The text columns are read from the stored rows when asked for, so a
// million rows cost no string per cell. The two amount texts are made by the
// fill and kept packed, so they stay as filled when the money settings change.
class ReportTable
{
public:
    static constexpr int ColumnCount = 10;
    static const std::array<std::string_view, ColumnCount> HeaderTexts;

    // Table rows, the header row included: 2 before any fill and when no row is shown.
    int rowCount() const;
    // Empty outside the table and for cells the fill did not reach. Valid until the next fill.
    std::string_view cellText(int row, int column) const;

    // Replaces rows 1 onward by the given result rows, in that order, and returns
    // the sum of their REALAMOUNT values. A REALAMOUNT that does not read as money
    // ends the fill with its EConvertError: the rows before it are complete and its
    // own row has DATE and AMOUNT only.
    Money fill(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> shown);

    // The data rows the last fill completed: table rows 1 to filledRows().
    std::size_t filledRows() const { return m_completeRows; }
    // The REALAMOUNT of table row index + 1 as the fill read it; index < filledRows().
    Money realAmount(std::size_t index) const { return m_realAmounts[index]; }

private:
    void appendMoneyText(Money value);
    std::string_view moneyText(std::size_t index) const;

    std::shared_ptr<const RowSet> m_rows;
    std::array<int, ColumnCount> m_sourceColumns{};
    std::vector<std::uint32_t> m_shown;
    // AMOUNT and REAL AMOUNT of table row r are texts 2(r-1) and 2(r-1)+1.
    std::string m_moneyTexts;
    std::vector<std::size_t> m_moneyTextEnds;
    // Kept beside their texts, so that the summary adds the amounts the table shows.
    std::vector<Money> m_realAmounts;
    std::size_t m_completeRows = 0;
    // The row after the complete ones has its first two cells (a failed fill).
    bool m_partialRow = false;
};

} // namespace quillet
