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

constexpr std::string_view OrderClause = " ORDER BY TRANSDATE";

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

std::string ReportPartStatement(const std::string& statement, bool withFrom, bool withBefore)
{
    if (!statement.ends_with(OrderClause))
        throw std::logic_error("not a report statement");
    std::string bounds;
    if (withFrom)
        bounds += " AND CHECKINGACCOUNT_V1.TRANSDATE>=" + std::string(PartFromParam);
    if (withBefore)
        bounds += " AND CHECKINGACCOUNT_V1.TRANSDATE<" + std::string(PartBeforeParam);
    std::string part = statement;
    part.insert(part.size() - OrderClause.size(), bounds);
    return part;
}

} // namespace quillet
