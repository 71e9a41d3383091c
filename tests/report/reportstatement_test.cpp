/*
 * Pins the SQL text of a report, from the list of accounts to the statement a part of the rows is
 * read with. SelectedAccountLists turns the selected accounts into two OR-joined conditions, one
 * on the paying and one on the receiving account, and ReportStatement sets them and two dates into
 * the query. ReportPartStatement takes a finished statement and swaps its date range, located by
 * FindDateRange, for bounds marked :PartFrom and :PartBefore. Nothing is run on a database here,
 * so the tests compare strings.
 */
#include "report/entities.h"
#include "report/reportstatement.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillet {
namespace {

// Accounts are added in the order given, which the order tests rely on, since the conditions
// follow the list.
TQVRAccounts AccountsWithIds(std::initializer_list<std::pair<int, bool>> idsAndSelected)
{
    TQVRAccounts accounts;
    for (const auto& [id, selected] : idsAndSelected) {
        auto account = std::make_unique<TQVRAccount>();
        account->AccountId = id;
        account->AccountName = "Account " + std::to_string(id);
        account->Selected = selected;
        accounts.AddAccount(std::move(account));
    }
    return accounts;
}

TEST(ReportStatementTest, StatementForAccounts4And7IsByteExact)
{
    const TQVRAccounts accounts = AccountsWithIds({{4, true}, {5, false}, {7, true}});
    // With 4 and 7 selected, a transfer of 50 from 4 to 7 counts 0.0, from 4 to 5 it counts -50,
    // and from 5 to 7 it counts 50. The parentheses around the account conditions in WHERE matter:
    // AND binds tighter than OR, so without them a row of account 7 would pass whatever its status
    // and date.
    const std::string expected =
        "SELECT "
        "CHECKINGACCOUNT_V1.TRANSDATE,CHECKINGACCOUNT_V1.TRANSAMOUNT,CHECKINGACCOUNT_V1.TRANSCODE,"
        "ACCOUNTLIST_V1.ACCOUNTNAME AS FROMACCOUNT,A.ACCOUNTNAME AS TOACCOUNT,PAYEE_V1.PAYEENAME"
        ",CATEGORY_V1.CATEGNAME,SUBCATEGORY_V1.SUBCATEGNAME,CHECKINGACCOUNT_V1.NOTES"
        ",CASE TRANSCODE"
        " WHEN \"Withdrawal\" THEN ROUND(-TRANSAMOUNT,2)"
        " WHEN \"Transfer\""
        " THEN CASE WHEN CHECKINGACCOUNT_V1.ACCOUNTID=4 OR CHECKINGACCOUNT_V1.ACCOUNTID=7"
        " THEN CASE WHEN CHECKINGACCOUNT_V1.TOACCOUNTID=4 OR CHECKINGACCOUNT_V1.TOACCOUNTID=7 THEN 0.0 ELSE "
        "ROUND(-TRANSAMOUNT,2) END ELSE ROUND(TRANSAMOUNT,2) END"
        " ELSE ROUND(TRANSAMOUNT,2) END AS REALAMOUNT"
        " FROM CHECKINGACCOUNT_V1"
        " LEFT JOIN ACCOUNTLIST_V1 ON CHECKINGACCOUNT_V1.ACCOUNTID=ACCOUNTLIST_V1.ACCOUNTID"
        " LEFT JOIN ACCOUNTLIST_V1 AS A ON CHECKINGACCOUNT_V1.TOACCOUNTID=A.ACCOUNTID"
        " LEFT JOIN PAYEE_V1 ON CHECKINGACCOUNT_V1.PAYEEID=PAYEE_V1.PAYEEID"
        " LEFT JOIN CATEGORY_V1 ON CATEGORY_V1.CATEGID=CHECKINGACCOUNT_V1.CATEGID"
        " LEFT JOIN SUBCATEGORY_V1 ON SUBCATEGORY_V1.SUBCATEGID=CHECKINGACCOUNT_V1.SUBCATEGID"
        " WHERE CHECKINGACCOUNT_V1.STATUS=\"R\" AND CHECKINGACCOUNT_V1.TRANSDATE BETWEEN \"2009-01-01\" AND "
        "\"2009-12-31\""
        " AND (CHECKINGACCOUNT_V1.ACCOUNTID=4 OR CHECKINGACCOUNT_V1.ACCOUNTID=7 OR "
        "CHECKINGACCOUNT_V1.TOACCOUNTID=4 OR CHECKINGACCOUNT_V1.TOACCOUNTID=7)"
        " ORDER BY TRANSDATE";
    EXPECT_EQ(
        ReportStatement(SelectedAccountLists(accounts), EncodeDate(2009, 1, 1), EncodeDate(2009, 12, 31)),
        expected);
}

TEST(ReportStatementTest, AccountListsFollowListOrder)
{
    // The ids run downwards, so sorting by id would fail here.
    const AccountLists lists = SelectedAccountLists(AccountsWithIds({{7, true}, {4, true}}));
    EXPECT_EQ(lists.from, "CHECKINGACCOUNT_V1.ACCOUNTID=7 OR CHECKINGACCOUNT_V1.ACCOUNTID=4");
    EXPECT_EQ(lists.to, "CHECKINGACCOUNT_V1.TOACCOUNTID=7 OR CHECKINGACCOUNT_V1.TOACCOUNTID=4");
}

TEST(ReportStatementTest, NoSelectedAccountGivesEmptyLists)
{
    // Selecting nothing yields empty text, not a condition that is false for all rows.
    const AccountLists lists = SelectedAccountLists(AccountsWithIds({{4, false}, {7, false}}));
    EXPECT_EQ(lists.from, "");
    EXPECT_EQ(lists.to, "");
}

TEST(ReportStatementTest, EveryMarkIsReplaced)
{
    // A single negative id leaves one OR, the one that joins the two lists. Both dates are the
    // same day, a valid range because BETWEEN includes both ends.
    const std::string statement = ReportStatement(SelectedAccountLists(AccountsWithIds({{-3, true}})),
                                                  EncodeDate(2008, 8, 14), EncodeDate(2008, 8, 14));
    EXPECT_NE(statement.find("BETWEEN \"2008-08-14\" AND \"2008-08-14\""), std::string::npos);
    EXPECT_NE(statement.find("(CHECKINGACCOUNT_V1.ACCOUNTID=-3 OR CHECKINGACCOUNT_V1.TOACCOUNTID=-3)"),
              std::string::npos);
    // The ids and dates hold no colon, so one found here would be a mark left in the text.
    EXPECT_EQ(statement.find(':'), std::string::npos);
}

// The two flags say which end of the range becomes a mark. The upper mark is exclusive and the
// lower one inclusive, so a row dated exactly on the border of two parts is read once, by the
// later part.
TEST(ReportStatementTest, PartsReplaceTheDateRangeWhereverTheStatementGivesIt)
{
    struct RangeCase
    {
        const char* name;
        std::string statement;
        std::string firstPart;
    };
    const std::string column = "CHECKINGACCOUNT_V1.TRANSDATE";
    // In the second case the date column also stands in the select list and in ORDER BY, and both
    // must survive. The "~" sorts after a blank, a "T" and the digits, so a text such as
    // "2024-12-31 10:00" still falls within the last day.
    const RangeCase cases[] = {
        {"between two texts",
         "SELECT 1 WHERE S='R' AND " + column + " BETWEEN \"2024-01-01\" AND \"2024-12-31\" ORDER BY 1",
         "SELECT 1 WHERE S='R' AND " + column + ">=\"2024-01-01\" AND " + column + "<:PartBefore ORDER BY 1"},
        {"from and to, a time's mark after the last day",
         "WITH X AS (SELECT 1) SELECT " + column + " FROM X WHERE " + column + ">='2024-01-01' AND " +
             column + "<='2024-12-31~' ORDER BY " + column,
         "WITH X AS (SELECT 1) SELECT " + column + " FROM X WHERE " + column + ">='2024-01-01' AND " +
             column + "<:PartBefore ORDER BY " + column},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportPartStatement(c.statement, false, true), c.firstPart);
        // The last part keeps the statement's own upper bound, quotes included, and BETWEEN's
        // inclusive end becomes "<=".
        const std::string last = ReportPartStatement(c.statement, true, false);
        EXPECT_NE(
            last.find(column + ">=:PartFrom AND " + column + "<=" + FindDateRange(c.statement)->toLiteral),
            std::string::npos)
            << last;
    }
    EXPECT_EQ(Unquoted(FindDateRange(cases[1].statement)->toLiteral), "2024-12-31~");
    // Placeholders are no literals, so no range is found. Asking for a part of a statement without
    // a range throws instead of returning it unchanged.
    EXPECT_FALSE(FindDateRange("SELECT 1 WHERE " + column + " BETWEEN ? AND ?"));
    EXPECT_THROW(ReportPartStatement("SELECT 1 ORDER BY 1", true, true), std::logic_error);
}

} // namespace
} // namespace quillet
