/*
 * Decides for one row at a time whether it belongs to a figure, and builds the narrowing for the
 * rows up to a given day. matches() joins the criteria by AND: the first that fails rejects the
 * row, and one left unset rejects nothing. MovesAccount and SignHolds answer the account and sign
 * questions for it.
 */
#include "report/rownarrowing.h"

#include "report/categorytree.h"
#include "report/morefilters.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowcurrencies.h"
#include "text/moneytext.h"

namespace quillet {

// fromDate stays empty, so the rows reach back without a bound. toDate must be in the stored
// yyyy-mm-dd form because matches() compares it as text.
RowNarrowing RowsUpToDay(const std::string& name, DateValue day, const std::optional<std::string>& account)
{
    RowNarrowing rows;
    rows.toDate = DateText(day, "yyyy-mm-dd");
    rows.label = name + ", up to " + ShortDateText(day);
    if (account)
        rows.flow = RowNarrowing::AccountFlow{*account, RowNarrowing::AccountFlow::Side::Both};
    return rows;
}

bool SignHolds(RowNarrowing::Sign sign, Money amount)
{
    switch (sign) {
    case RowNarrowing::Sign::Any:
        return true;
    case RowNarrowing::Sign::In:
        return amount > 0;
    case RowNarrowing::Sign::Out:
        // Zero counts as Out, so In and Out together cover every amount without overlap.
        return amount <= 0;
    }
    return true;
}

namespace {

bool MovesAccount(const RowNarrowing::AccountFlow& flow, const RowSet& rows, const ReportColumns& columns,
                  std::uint32_t row)
{
    const std::string_view code = columns.text(rows, row, ReportColumns::CodeColumn);
    // The from account alone does not tell the direction; the code does. With the account there, a
    // Withdrawal or Transfer takes money out and any other code brings it in. A Transfer from
    // Checking to Savings is thus out for Checking and in for Savings.
    const bool paysOut = code == "Withdrawal" || code == "Transfer";
    const bool source = columns.text(rows, row, ReportColumns::FromAccountColumn) == flow.account;
    const bool out = source && paysOut;
    const bool in =
        (source && !paysOut) ||
        (code == "Transfer" && columns.text(rows, row, ReportColumns::ToAccountColumn) == flow.account);
    switch (flow.side) {
    case RowNarrowing::AccountFlow::Side::In:
        return in;
    case RowNarrowing::AccountFlow::Side::Out:
        return out;
    case RowNarrowing::AccountFlow::Side::Both:
        break;
    }
    return in || out;
}

} // namespace

bool RowNarrowing::matches(const RowSet& rows, const ReportColumns& columns, const RealAmounts& amounts,
                           const RowCurrencies* ownCurrencies, std::uint32_t row) const
{
    // A figure of one currency holds no row of another, nor any once the amounts share one format.
    if (currency && (!ownCurrencies || ownCurrencies->shownCurrency(row) != *currency))
        return false;
    for (const auto& [column, value] : equalCells)
        if (columns.text(rows, row, column) != value)
            return false;
    if (flow && !MovesAccount(*flow, rows, columns, row))
        return false;
    for (const auto& [column, path] : cellsAtOrBelow)
        if (!AtOrBelow(columns.text(rows, row, column), path, pathDelimiter))
            return false;
    // A result too narrow to have the TAGS column is treated as having an empty tag list, instead
    // of being read past its last column.
    if (tag && !TagListHolds(columns.count() > ReportColumns::TagsColumn
                                 ? columns.text(rows, row, ReportColumns::TagsColumn)
                                 : std::string_view(),
                             *tag))
        return false;
    if (!fromDate.empty() || !toDate.empty()) {
        // Cutting to ten characters drops anything after the day: "2024-03-31 18:00" would
        // otherwise compare greater than a toDate of "2024-03-31" and lose the last day's rows.
        const std::string_view date = columns.text(rows, row, ReportColumns::DateColumn).substr(0, 10);
        if ((!fromDate.empty() && date < fromDate) || (!toDate.empty() && date > toDate))
            return false;
    }
    if (sign == Sign::Any)
        return true;
    // An amount that does not read stays, so that the fill stops at it as without the narrowing.
    const std::optional<Money> amount = amounts.at(row);
    return !amount || SignHolds(sign, *amount);
}

} // namespace quillet
