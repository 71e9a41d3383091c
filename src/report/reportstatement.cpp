#include "report/reportstatement.h"

#include "report/entities.h"
#include "text/moneytext.h"

#include <stdexcept>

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

} // namespace

AccountLists SelectedAccountLists(const TQVRAccounts& accounts)
{
    AccountLists lists;
    for (int i = 0; i < accounts.count(); ++i) {
        const TQVRAccount& account = *accounts.GetAccount(i);
        if (!account.Selected)
            continue;
        const std::string id = IntegerText(account.AccountId);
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
