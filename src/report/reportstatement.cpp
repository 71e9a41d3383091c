#include "report/reportstatement.h"

#include "db/expressiondepth.h"
#include "report/entities.h"
#include "text/moneytext.h"

#include <stdexcept>
#include <vector>

namespace quillet {

// One line: each line break of the readable form is a single blank.
const std::string_view ReportStatementTemplate =
    "SELECT CHECKINGACCOUNT_V1.TRANSDATE,CHECKINGACCOUNT_V1.TRANSAMOUNT,CHECKINGACCOUNT_V1.TRANSCODE,"
    "ACCOUNTLIST_V1.ACCOUNTNAME AS FROMACCOUNT,A.ACCOUNTNAME AS TOACCOUNT,PAYEE_V1.PAYEENAME,"
    "CATEGORY_V1.CATEGNAME,SUBCATEGORY_V1.SUBCATEGNAME,CHECKINGACCOUNT_V1.NOTES,CASE TRANSCODE"
    " WHEN \"Withdrawal\" THEN ROUND(-TRANSAMOUNT,2)"
    " WHEN \"Transfer\" THEN CASE WHEN :FromAccIds THEN CASE WHEN :ToAccIds THEN 0.0"
    " ELSE ROUND(-TRANSAMOUNT,2) END ELSE ROUND(TRANSAMOUNT,2) END"
    " ELSE ROUND(TRANSAMOUNT,2) END AS REALAMOUNT"
    " FROM CHECKINGACCOUNT_V1"
    " LEFT JOIN ACCOUNTLIST_V1 ON CHECKINGACCOUNT_V1.ACCOUNTID=ACCOUNTLIST_V1.ACCOUNTID"
    " LEFT JOIN ACCOUNTLIST_V1 AS A ON CHECKINGACCOUNT_V1.TOACCOUNTID=A.ACCOUNTID"
    " LEFT JOIN PAYEE_V1 ON CHECKINGACCOUNT_V1.PAYEEID=PAYEE_V1.PAYEEID"
    " LEFT JOIN CATEGORY_V1 ON CATEGORY_V1.CATEGID=CHECKINGACCOUNT_V1.CATEGID"
    " LEFT JOIN SUBCATEGORY_V1 ON SUBCATEGORY_V1.SUBCATEGID=CHECKINGACCOUNT_V1.SUBCATEGID"
    " WHERE CHECKINGACCOUNT_V1.STATUS=\"R\" AND CHECKINGACCOUNT_V1.TRANSDATE BETWEEN :StartDate AND :EndDate"
    " AND (:FromAccIds OR :ToAccIds)"
    " ORDER BY TRANSDATE";

namespace {

constexpr std::string_view DateColumn = "CHECKINGACCOUNT_V1.TRANSDATE";

constexpr std::string_view Separator = " OR ";
// Each list is one chain of ORs, and the statement joins both into one chain a
// few levels below its top: 2 levels per account and 9 more (a negative id included).
constexpr int StatementDepthPerAccount = 2;
constexpr int StatementDepthAround = 9;

void ReplaceAll(std::string& text, std::string_view mark, std::string_view replacement)
{
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size()))
        text.replace(at, mark.size(), replacement);
}

void CutLastSeparator(std::string& list)
{
    if (list.size() >= Separator.size())
        list.resize(list.size() - Separator.size());
}

std::string QuotedDate(DateValue date)
{
    return '"' + DateText(date, "yyyy-mm-dd") + '"';
}

bool FitsAsOrChains(std::size_t accountCount)
{
    return static_cast<long long>(accountCount) * StatementDepthPerAccount + StatementDepthAround <=
           ExpressionDepthLimit();
}

} // namespace

AccountLists SelectedAccountLists(const TQVRAccounts& accounts)
{
    std::vector<std::string> ids;
    for (int i = 0; i < accounts.count(); ++i)
        if (const TQVRAccount& account = *accounts.GetAccount(i); account.Selected)
            ids.push_back(IntegerText(account.AccountId));
    AccountLists lists;
    if (ids.empty())
        return lists;
    if (!FitsAsOrChains(ids.size())) {
        // The same condition as a flat list, which has no depth.
        std::string idList;
        for (const std::string& id : ids)
            idList += (idList.empty() ? "" : ",") + id;
        lists.from = "CHECKINGACCOUNT_V1.ACCOUNTID IN (" + idList + ")";
        lists.to = "CHECKINGACCOUNT_V1.TOACCOUNTID IN (" + idList + ")";
        return lists;
    }
    for (const std::string& id : ids) {
        lists.from += "CHECKINGACCOUNT_V1.ACCOUNTID=" + id + std::string(Separator);
        lists.to += "CHECKINGACCOUNT_V1.TOACCOUNTID=" + id + std::string(Separator);
    }
    CutLastSeparator(lists.from);
    CutLastSeparator(lists.to);
    return lists;
}

std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate)
{
    std::string statement(ReportStatementTemplate);
    ReplaceAll(statement, ":FromAccIds", lists.from);
    ReplaceAll(statement, ":ToAccIds", lists.to);
    ReplaceAll(statement, ":StartDate", QuotedDate(startDate));
    ReplaceAll(statement, ":EndDate", QuotedDate(endDate));
    return statement;
}

std::string WithAccountColumns(std::string statement, bool holdsReceived)
{
    // Only a transfer has a receiving side; the other rows keep a NULL, the smallest cell.
    const auto ofTransfers = [](const std::string& value) {
        return "CASE WHEN CHECKINGACCOUNT_V1.TRANSCODE='Transfer' THEN " + value + " END";
    };
    const std::string columns =
        ",CHECKINGACCOUNT_V1.ACCOUNTID AS " + std::string(FromIdColumn) + "," +
        ofTransfers("CHECKINGACCOUNT_V1.TOACCOUNTID") + " AS " + std::string(ToIdColumn) + "," +
        (holdsReceived ? ofTransfers("ROUND(CHECKINGACCOUNT_V1.TOTRANSAMOUNT,2)") : "NULL") + " AS " +
        std::string(ReceivedColumn);
    const std::size_t from = statement.find(" FROM CHECKINGACCOUNT_V1");
    if (from == std::string::npos)
        throw std::logic_error("not a report statement");
    statement.insert(from, columns);
    return statement;
}

std::optional<DateRangeCondition> FindDateRange(std::string_view statement)
{
    // A quoted text at the start of text, its quotes included; dates hold no quotes.
    const auto quotedLength = [](std::string_view text) -> std::size_t {
        if (text.empty() || (text.front() != '"' && text.front() != '\''))
            return 0;
        const auto close = text.find(text.front(), 1);
        return close == std::string_view::npos ? 0 : close + 1;
    };
    const std::string between = std::string(DateColumn) + " BETWEEN ";
    const std::string from = std::string(DateColumn) + ">=";
    const std::string betweenAnd = " AND ";
    const std::string fromAnd = " AND " + std::string(DateColumn) + "<=";
    for (auto at = statement.find(DateColumn); at != std::string_view::npos;
         at = statement.find(DateColumn, at + 1)) {
        const bool isBetween = statement.substr(at).starts_with(between);
        if (!isBetween && !statement.substr(at).starts_with(from))
            continue;
        std::size_t end = at + (isBetween ? between : from).size();
        const std::size_t lower = quotedLength(statement.substr(end));
        const std::string& middle = isBetween ? betweenAnd : fromAnd;
        if (lower == 0 || !statement.substr(end + lower).starts_with(middle))
            continue;
        const std::size_t upperAt = end + lower + middle.size();
        const std::size_t upper = quotedLength(statement.substr(upperAt));
        if (upper == 0)
            continue;
        return DateRangeCondition{at, upperAt + upper - at, std::string(statement.substr(end, lower)),
                                  std::string(statement.substr(upperAt, upper))};
    }
    return std::nullopt;
}

std::string Unquoted(std::string_view literal)
{
    return std::string(literal.size() >= 2 ? literal.substr(1, literal.size() - 2) : literal);
}

std::string ReportPartStatement(const std::string& statement, bool withFrom, bool withBefore)
{
    if (!withFrom && !withBefore)
        return statement;
    const std::optional<DateRangeCondition> range = FindDateRange(statement);
    if (!range)
        throw std::logic_error("not a report statement");
    const std::string column(DateColumn);
    const std::string bounds =
        column + ">=" + (withFrom ? std::string(PartFromParam) : range->fromLiteral) + " AND " + column +
        (withBefore ? "<" + std::string(PartBeforeParam) : "<=" + range->toLiteral);
    std::string part = statement;
    part.replace(range->at, range->length, bounds);
    return part;
}

} // namespace quillet
