#include "report/reporttable.h"

#include "db/query.h"
#include "db/rowset.h"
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

// The engine writes a real with "."; ParseMoney wants the DecimalMark. With no
// mark the NUL ends the reading there, as it ends any text ParseMoney reads.
std::string WithDecimalMark(std::string_view text)
{
    const std::string mark = MoneyFormat.DecimalMark.empty() ? std::string(1, '\0') : MoneyFormat.DecimalMark;
    std::string result;
    result.reserve(text.size() + mark.size());
    for (const char c : text) {
        if (c == '.')
            result += mark;
        else
            result += c;
    }
    return result;
}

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
        return moneyText(2 * index + (column - AmountColumn));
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
    m_moneyTexts.clear();
    m_moneyTextEnds.clear();
    m_moneyTextEnds.reserve(2 * m_shown.size());
    m_realAmounts.clear();
    m_realAmounts.reserve(m_shown.size());
    m_completeRows = 0;
    m_partialRow = false;

    Money total = 0;
    for (const std::uint32_t row : m_shown) {
        appendMoneyText(MoneyFromField(m_rows->text(row, m_sourceColumns[AmountColumn])));
        m_partialRow = true;
        const Money realAmount =
            ParseMoney(WithDecimalMark(m_rows->text(row, m_sourceColumns[RealAmountColumn])));
        m_partialRow = false;
        appendMoneyText(realAmount);
        m_realAmounts.push_back(realAmount);
        total += realAmount;
        ++m_completeRows;
    }
    return total;
}

void ReportTable::appendMoneyText(Money value)
{
    m_moneyTexts += MoneyText(value);
    m_moneyTextEnds.push_back(m_moneyTexts.size());
}

std::string_view ReportTable::moneyText(std::size_t index) const
{
    const std::size_t begin = index == 0 ? 0 : m_moneyTextEnds[index - 1];
    return std::string_view(m_moneyTexts).substr(begin, m_moneyTextEnds[index] - begin);
}

} // namespace quillet
