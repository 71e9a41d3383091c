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
    // rows carry tags, where the result converts its amounts "IN EUR" (each row's
    // amount in the base currency), and last the column added to the result, while it has one.
    int columnCount() const;
    // The last column when the result converts its amounts; -1 otherwise.
    int convertedColumn() const { return m_convertedColumn; }
    bool isAmount(int column) const { return ReportColumns::isAmount(column) || column == m_convertedColumn; }
    // Empty outside the table and for cells the fill did not reach. Valid until the
    // next call for an amount cell of the same column.
    std::string_view cellText(int row, int column) const;

    // The amount behind an AMOUNT, REAL AMOUNT, converted or added cell that the fill reached; empty for any
    // other cell.
    std::optional<Money> amount(int row, int column) const;

    // With each amount in its own currency, whether an AMOUNT or REAL AMOUNT cell
    // shows a negative amount: its text is not in the one format the colour rule
    // reads. The same for a converted amount. Empty for any other cell and when
    // the amounts share one format.
    std::optional<bool> ownCurrencyNegative(int row, int column) const;

    // The format the amounts of a table row are written in.
    const TMoneyFormat& format(int row) const;
    // The format of one amount cell: the base currency's in the converted column.
    const TMoneyFormat& format(int row, int column) const;

private:
    bool reached(int row, int column) const;
    // The amount of an AMOUNT or REAL AMOUNT cell that the fill reached.
    Money moneyOf(std::size_t index, int column) const;
    bool stopped() const { return m_result && m_result->failure(); }

    std::shared_ptr<const ReportResult> m_result;
    // The column added to the result comes after every other.
    bool isAdded(int column) const { return m_addedColumn >= 0 && column == m_addedColumn; }

    // The last text of each amount column, the converted one and the added one.
    mutable std::array<std::string, 4> m_moneyTexts;
    int m_addedColumn = -1;
    std::string m_convertedHeader;
    int m_convertedColumn = -1;
};

} // namespace quillet
