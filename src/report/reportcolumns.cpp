/*
 * Maps the report table's columns to the columns of a result and reads cells and amounts through
 * that map. The constructor looks the positions up once by name, so later reads only index
 * m_sources.
 */
#include "report/reportcolumns.h"

#include "db/query.h"
#include "db/rowset.h"
#include "report/realamount.h"
#include "report/reportstatement.h"
#include "report/resultcolumn.h"
#include "text/moneytext.h"

#include <string>

namespace quillet {

const std::array<std::string_view, ReportColumns::Count> ReportColumns::HeaderTexts = {
    "DATE",  "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT",
    "PAYEE", "CODE",   "CATEGORY",    "SUBCATEGORY",  "NOTES"};

namespace {

// In the order of the column constants and of HeaderTexts; the three must change together.
constexpr std::array<std::string_view, ReportColumns::Count> SourceColumns = {
    "TRANSDATE", "TRANSAMOUNT", "REALAMOUNT", "FROMACCOUNT",  "TOACCOUNT",
    "PAYEENAME", "TRANSCODE",   "CATEGNAME",  "SUBCATEGNAME", "NOTES"};

} // namespace

ReportColumns::ReportColumns(const RowSet& rows)
{
    for (int column = 0; column < Count; ++column)
        m_sources[column] = ResultColumn(rows, SourceColumns[column]);
    // Tags are optional, so a missing column is no error here. Without it the TAGS source stays 0,
    // which is no real mapping: go by count() before using it.
    if (const int tags = rows.columnIndex(TagsColumnName); tags >= 0) {
        m_sources[TagsColumn] = tags;
        m_count = MaxCount;
    }
}

std::string_view ReportColumns::headerText(int column)
{
    // HeaderTexts has no TAGS entry; at() throws std::out_of_range for other columns outside it.
    return column == TagsColumn ? std::string_view("TAGS") : HeaderTexts.at(static_cast<std::size_t>(column));
}

std::string_view ReportColumns::text(const RowSet& rows, std::size_t row, int column) const
{
    return rows.text(row, m_sources[column]);
}

Money ReportColumns::amount(const RowSet& rows, std::size_t row) const
{
    return MoneyFromField(text(rows, row, AmountColumn));
}

std::optional<Money> ReportColumns::tryAmount(const RowSet& rows, std::size_t row) const
{
    return TryMoneyFromField(text(rows, row, AmountColumn));
}

Money ReportColumns::realAmount(const RowSet& rows, std::size_t row) const
{
    return ReadRealAmount(text(rows, row, RealAmountColumn));
}

} // namespace quillet
