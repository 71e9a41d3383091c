#pragma once

#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/shownrows.h"
#include "text/money.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

inline constexpr const char* TotalTooLargeText = "The total of the amounts is too large";

// The report's table of texts: the header row 0, then one row per shown result
// row. Every cell is made from the stored rows when asked for, so a million rows
// cost no string per cell and a fill only sums the amounts. The amount texts are
// written under the money settings of the fill, so they stay as filled when the
// settings change.
class ReportTable
{
public:
    static constexpr int ColumnCount = ReportColumns::Count;

    // Table rows, the header row included: 2 before any fill and when no row is shown.
    int rowCount() const;
    // Empty outside the table and for cells the fill did not reach. Valid until the
    // next fill; the text of an amount cell only until the next amount cell of its column.
    std::string_view cellText(int row, int column) const;

    // The amount behind an AMOUNT or REAL AMOUNT cell that the fill reached; empty for any other cell.
    std::optional<Money> amount(int row, int column) const;

    // Replaces rows 1 onward by the shown rows, in their order, and returns the
    // sum of their REALAMOUNT values. A REALAMOUNT that does not read as money
    // ends the fill with its EConvertError, and one that takes the sum out of the
    // Money range with std::overflow_error: the rows before it are complete and its
    // own row has DATE and AMOUNT only.
    Money fill(std::shared_ptr<const ShownRows> shown);
    // The money settings the amount texts are written under: those of the last fill.
    const TMoneyFormat& moneyFormat() const { return m_format; }
    // The rows of the last fill; null before the first.
    const std::shared_ptr<const ShownRows>& shownRows() const { return m_shown; }

    // The data rows the last fill completed: table rows 1 to filledRows().
    std::size_t filledRows() const { return m_completeRows; }
    // The REALAMOUNT of table row index + 1 as the fill read it; index < filledRows().
    Money realAmount(std::size_t index) const { return *m_realAmounts->at(m_shown->order[index]); }

private:
    bool reached(int row, int column) const;
    std::string_view moneyText(std::size_t index, int column) const;

    std::shared_ptr<const ShownRows> m_shown;
    std::optional<ReportColumns> m_columns;
    TMoneyFormat m_format;
    // The last text of each amount column.
    mutable std::array<std::string, 2> m_moneyTexts;
    // The summary adds the amounts the table shows.
    std::shared_ptr<const RealAmounts> m_realAmounts;
    std::size_t m_completeRows = 0;
    // The row after the complete ones has its first two cells (a failed fill).
    bool m_partialRow = false;
};

} // namespace quillet
