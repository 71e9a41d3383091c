#pragma once

#include "report/reportcolumns.h"
#include "report/reportresult.h"
#include "text/money.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A report result as the table of texts that the grid shows and the CSV export
// writes: the header row 0, then one row per row of the result, and after a
// stopped fill the row that stopped it with the cells read before it. Every cell
// is made from the stored rows when asked for, so a million rows cost no string
// per cell. The amount texts are written under the money settings of the fill,
// so they stay as filled when the settings change.
class ReportTable
{
public:
    static constexpr int ColumnCount = ReportColumns::Count;

    // Without a result: the header row and one empty row.
    explicit ReportTable(std::shared_ptr<const ReportResult> result = nullptr);

    const std::shared_ptr<const ReportResult>& result() const { return m_result; }

    // Table rows, the header row included: 2 when the result has no row.
    int rowCount() const;
    // The columns of this table's result: ColumnCount, TAGS after them where its
    // rows carry tags, and last the column added to the result, while it has one.
    int columnCount() const;
    // Empty outside the table and for cells the fill did not reach. Valid until the
    // next call for an amount cell of the same column.
    std::string_view cellText(int row, int column) const;

    // The amount behind an AMOUNT, REAL AMOUNT or added cell that the fill reached; empty for any other cell.
    std::optional<Money> amount(int row, int column) const;
    // The format the amounts of a column of a table row are written in.
    const TMoneyFormat& format(int row, int column) const;

    // With each amount in its own currency, whether an AMOUNT or REAL AMOUNT cell
    // shows a negative amount: its text is not in the one format the colour rule
    // reads. Empty for any other cell and when the amounts share one format.
    std::optional<bool> ownCurrencyNegative(int row, int column) const;

    // The format the amounts of a table row are written in.
    const TMoneyFormat& format(int row) const;

private:
    bool reached(int row, int column) const;
    // The amount of an AMOUNT or REAL AMOUNT cell that the fill reached.
    Money moneyOf(std::size_t index, int column) const;
    bool stopped() const { return m_result && m_result->failure(); }

    // The result's own columns, without the added one.
    int ownColumnCount() const { return m_result ? m_result->columnCount() : ColumnCount; }
    bool isAdded(int column) const
    {
        return m_result && m_result->addedColumn() && column == ownColumnCount();
    }

    std::shared_ptr<const ReportResult> m_result;

    // The last text of each amount column and of the added one.
    mutable std::array<std::string, 3> m_moneyTexts;
};

} // namespace quillet
