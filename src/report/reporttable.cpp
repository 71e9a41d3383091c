#include "report/reporttable.h"

#include "db/query.h"
#include "db/rowset.h"
#include "report/realamount.h"
#include "report/resultcolumn.h"
#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

const std::array<std::string_view, ReportTable::ColumnCount> ReportTable::HeaderTexts = {
    "DATE",  "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT",
    "PAYEE", "CODE",   "CATEGORY",    "SUBCATEGORY",  "NOTES"};

namespace {

constexpr std::array<std::string_view, ReportTable::ColumnCount> SourceColumns = {
    "TRANSDATE", "TRANSAMOUNT", "REALAMOUNT", "FROMACCOUNT",  "TOACCOUNT",
    "PAYEENAME", "TRANSCODE",   "CATEGNAME",  "SUBCATEGNAME", "NOTES"};
constexpr int AmountColumn = 1;
constexpr int RealAmountColumn = 2;

} // namespace

int ReportTable::rowCount() const
{
    if (m_partialRow)
        return static_cast<int>(m_completeRows) + 2;
    return static_cast<int>(std::max<std::size_t>(m_completeRows, 1)) + 1;
}

std::string_view ReportTable::cellText(int row, int column) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (row == 0)
        return HeaderTexts[column];
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    const bool reached =
        index < m_completeRows || (m_partialRow && index == m_completeRows && column <= AmountColumn);
    if (!reached)
        return {};
    if (column == AmountColumn || column == RealAmountColumn)
        return moneyText(m_shown[index], column);
    return m_rows->text(m_shown[index], m_sourceColumns[column]);
}

Money ReportTable::fill(std::shared_ptr<const RowSet> rows, std::vector<std::uint32_t> shown)
{
    std::array<int, ColumnCount> sourceColumns{};
    for (int column = 0; column < ColumnCount; ++column)
        sourceColumns[column] = ResultColumn(*rows, SourceColumns[column]);

    m_rows = std::move(rows);
    m_sourceColumns = sourceColumns;
    m_shown = std::move(shown);
    m_format = MoneyFormat;
    m_completeRows = 0;
    m_partialRow = false;

    Money total = 0;
    const int realAmountColumn = m_sourceColumns[RealAmountColumn];
    for (const std::uint32_t row : m_shown) {
        m_partialRow = true;
        total += ReadRealAmount(m_rows->text(row, realAmountColumn));
        m_partialRow = false;
        ++m_completeRows;
    }
    return total;
}

std::string_view ReportTable::moneyText(std::uint32_t row, int column) const
{
    const std::string_view text = m_rows->text(row, m_sourceColumns[column]);
    std::string& made = m_moneyTexts[column - AmountColumn];
    try {
        // An engine's real reads the same under any decimal mark, so a changed
        // mark finds the value of the fill; the text keeps the fill's settings.
        const Money value = column == AmountColumn ? MoneyFromField(text) : ReadRealAmount(text);
        made = MoneyText(m_format, value);
    } catch (const EConvertError&) {
        made.clear();
    }
    return made;
}

} // namespace quillet
