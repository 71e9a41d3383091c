/*
 * Builds the report's SQL as text: templates with colon marks are filled by string replacement
 * with account conditions, quoted dates and the pieces the file's layout calls for. The selected
 * accounts first become two conditions, one for each side of a transaction. A file without splits,
 * nested categories or tags gets the fixed template; the others get one put together from pieces.
 * The finished text is edited again later, to add account columns or to swap its date range for a
 * part's bounds. Those steps search for exact wording, so the templates and the constants searched
 * for must change together.
 */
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

// FindDateRange recognises the range by this qualified spelling, so a statement that is to be cut
// into parts must name the column exactly so in its date condition.
constexpr std::string_view DateColumn = "CHECKINGACCOUNT_V1.TRANSDATE";
// Must match the status test in ReportStatementTemplate letter for letter, as ReportStatement
// finds it by text; a mismatch would leave the test in place without any error.
constexpr std::string_view ReconciledCondition = "CHECKINGACCOUNT_V1.STATUS=\"R\"";

constexpr std::string_view Separator = " OR ";
// Each list is one chain of ORs, and the statement joins both into one chain a
// few levels below its top: 2 levels per account and 9 more (a negative id included).
constexpr int StatementDepthPerAccount = 2;
constexpr int StatementDepthAround = 9;

void ReplaceAll(std::string& text, std::string_view mark, std::string_view replacement)
{
    // The search goes on behind the inserted text. That matters when the replacement holds the
    // mark itself, as when the reconciled condition is replaced by itself plus a deletion test;
    // searching from the same place would never end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size()))
        text.replace(at, mark.size(), replacement);
}

// Cuts by length alone without looking at what it cuts, so the list must end in a separator; a
// shorter text stays as it is.
void CutLastSeparator(std::string& list)
{
    if (list.size() >= Separator.size())
        list.resize(list.size() - Separator.size());
}

std::string QuotedDate(DateValue date)
{
    return '"' + DateText(date, "yyyy-mm-dd") + '"';
}

// "~" sorts after any time of the day, so a date with a time on the last day is in.
std::string QuotedLastDay(DateValue date)
{
    return '"' + DateText(date, "yyyy-mm-dd") + "~\"";
}

// With a depth limit of 1000, 495 accounts need 2 * 495 + 9 = 999 levels and fit, while 496 need
// 1001 and do not.
bool FitsAsOrChains(std::size_t accountCount)
{
    return static_cast<long long>(accountCount) * StatementDepthPerAccount + StatementDepthAround <=
           ExpressionDepthLimit();
}

} // namespace

// Gives the same selected ids twice, as a condition on the paying account and one on the receiving
// account. With nothing selected the lists stay unfilled; a template would then read "( OR )",
// which is no SQL, so a statement needs at least one selected account.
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
    // Ids 3 and 7 give "...ACCOUNTID=3 OR ...ACCOUNTID=7 OR ", and the separator left at the end
    // is cut after the loop.
    for (const std::string& id : ids) {
        lists.from += "CHECKINGACCOUNT_V1.ACCOUNTID=" + id + std::string(Separator);
        lists.to += "CHECKINGACCOUNT_V1.TOACCOUNTID=" + id + std::string(Separator);
    }
    CutLastSeparator(lists.from);
    CutLastSeparator(lists.to);
    return lists;
}

namespace {

// The date texts must come with their quotes. The lists land both in the WHERE clause and in the
// CASE that signs transfers: 50 moved out of a selected account to one not selected counts as -50,
// the other way round as 50, and between two selected accounts as 0.
std::string FilledIn(std::string statement, const AccountLists& lists, const std::string& startText,
                     const std::string& endText)
{
    ReplaceAll(statement, ":FromAccIds", lists.from);
    ReplaceAll(statement, ":ToAccIds", lists.to);
    ReplaceAll(statement, ":StartDate", startText);
    ReplaceAll(statement, ":EndDate", endText);
    return statement;
}

// Every category with the name of the top category above it and the names
// below that, down to itself, joined by :Delimiter. The walk goes up the
// parents and ends at a top (PARENTID 0 or less), a missing parent or one it
// has passed already, so a loop ends too.
constexpr std::string_view CategoryPathsClause =
    "WITH RECURSIVE QVCATWALK(CATEGID,PARENTID,TOPNAME,SUBNAME,DEPTH,SEEN) AS ("
    "SELECT CATEGID,PARENTID,CATEGNAME,'',0,','||CATEGID||',' FROM CATEGORY_V1"
    " UNION ALL SELECT W.CATEGID,P.PARENTID,P.CATEGNAME,"
    "CASE WHEN W.DEPTH=0 THEN W.TOPNAME ELSE W.TOPNAME||:Delimiter||W.SUBNAME END,W.DEPTH+1,"
    "W.SEEN||P.CATEGID||','"
    " FROM QVCATWALK AS W JOIN CATEGORY_V1 AS P ON P.CATEGID=W.PARENTID"
    " WHERE W.PARENTID>0 AND instr(W.SEEN,','||P.CATEGID||',')=0),"
    "QVCATEGORY AS (SELECT CATEGID,TOPNAME,SUBNAME,MAX(DEPTH) FROM QVCATWALK GROUP BY CATEGID) ";

// The statement of files with split parts or nested categories; :Amount,
// :CategId, :SubCategId and :Notes are the row's own, a part's where it is one.
constexpr std::string_view OwnStatementTemplate =
    "SELECT substr(CHECKINGACCOUNT_V1.TRANSDATE,1,10) AS TRANSDATE,:Amount AS TRANSAMOUNT,"
    "CHECKINGACCOUNT_V1.TRANSCODE,ACCOUNTLIST_V1.ACCOUNTNAME AS FROMACCOUNT,A.ACCOUNTNAME AS TOACCOUNT,"
    "PAYEE_V1.PAYEENAME,:CategName AS CATEGNAME,:SubCategName AS SUBCATEGNAME,:Notes AS NOTES,:Tags"
    "CASE CHECKINGACCOUNT_V1.TRANSCODE"
    " WHEN \"Withdrawal\" THEN ROUND(-:Amount,2)"
    " WHEN \"Transfer\" THEN CASE WHEN :FromAccIds THEN CASE WHEN :ToAccIds THEN 0.0"
    " ELSE ROUND(-:Amount,2) END ELSE ROUND(:Amount,2) END"
    " ELSE ROUND(:Amount,2) END AS REALAMOUNT"
    " FROM CHECKINGACCOUNT_V1"
    ":SplitJoin"
    " LEFT JOIN ACCOUNTLIST_V1 ON CHECKINGACCOUNT_V1.ACCOUNTID=ACCOUNTLIST_V1.ACCOUNTID"
    " LEFT JOIN ACCOUNTLIST_V1 AS A ON CHECKINGACCOUNT_V1.TOACCOUNTID=A.ACCOUNTID"
    " LEFT JOIN PAYEE_V1 ON CHECKINGACCOUNT_V1.PAYEEID=PAYEE_V1.PAYEEID"
    ":CategoryJoins"
    " WHERE :Counted AND CHECKINGACCOUNT_V1.TRANSDATE BETWEEN :StartDate AND :EndDate"
    " AND (:FromAccIds OR :ToAccIds)"
    " ORDER BY CHECKINGACCOUNT_V1.TRANSDATE:PartOrder";

// The part's value where the row is a split part, else the transaction's.
std::string PartOr(std::string_view part, std::string_view transaction)
{
    // The test is on the joined row's key, not on the value, so a part whose own value is NULL
    // yields NULL and does not fall back to the transaction's. The text names QVSPLIT and so works
    // only in a statement that joins it.
    return "CASE WHEN QVSPLIT.SPLITTRANSID IS NULL THEN " + std::string(transaction) + " ELSE " +
           std::string(part) + " END";
}

// A scalar subquery, so tags add no rows to the report; a row without tags gets NULL. A tag linked
// to both the transaction and its part is named once.
std::string TagsSelection(bool splits)
{
    std::string links = "SELECT TAGID FROM TAGLINK_V1 WHERE REFTYPE='Transaction' AND REFID=CHECKINGACCOUNT_V1.TRANSID";
    if (splits)
        links += " UNION SELECT TAGID FROM TAGLINK_V1 WHERE REFTYPE='TransactionSplit' AND REFID=QVSPLIT.SPLITTRANSID";
    return "(SELECT group_concat(TAGNAME,', ') FROM (SELECT TAGNAME FROM TAG_V1 WHERE TAGID IN (" + links +
           ") ORDER BY TAGNAME COLLATE NOCASE,TAGNAME))";
}

// Settles the marks that depend on the layout and leaves the account and date marks to FilledIn. A
// transaction with three parts gives three rows, one without parts a single row.
std::string OwnStatement(const StatementChoice& choice)
{
    const FileLayout& layout = choice.layout;
    // Without splits QVSPLIT is not joined, so its columns must not be named at all.
    const auto own = [&](std::string_view part, std::string_view transaction) {
        return layout.splits ? PartOr(part, transaction) : std::string(transaction);
    };
    std::string statement(OwnStatementTemplate);
    // The parentheses make the minus in ROUND(-:Amount,2) apply to the whole CASE expression.
    ReplaceAll(statement, ":Amount", "(" + own("QVSPLIT.SPLITTRANSAMOUNT", "CHECKINGACCOUNT_V1.TRANSAMOUNT") + ")");
    const std::string categId = own("QVSPLIT.CATEGID", "CHECKINGACCOUNT_V1.CATEGID");
    std::string categoryJoins;
    if (layout.nestedCategories) {
        ReplaceAll(statement, ":CategName", "QVCATEGORY.TOPNAME");
        ReplaceAll(statement, ":SubCategName", "QVCATEGORY.SUBNAME");
        categoryJoins = " LEFT JOIN QVCATEGORY ON QVCATEGORY.CATEGID=" + categId;
    } else {
        ReplaceAll(statement, ":CategName", "CATEGORY_V1.CATEGNAME");
        ReplaceAll(statement, ":SubCategName", "SUBCATEGORY_V1.SUBCATEGNAME");
        // Where parts have no subcategory column, a part gets NULL and so no subcategory name,
        // rather than the transaction's, which belongs to another category choice.
        categoryJoins = " LEFT JOIN CATEGORY_V1 ON CATEGORY_V1.CATEGID=" + categId +
                        " LEFT JOIN SUBCATEGORY_V1 ON SUBCATEGORY_V1.SUBCATEGID=" +
                        own(layout.splitSubCategories ? "QVSPLIT.SUBCATEGID" : "NULL",
                            "CHECKINGACCOUNT_V1.SUBCATEGID");
    }
    ReplaceAll(statement, ":CategoryJoins", categoryJoins);
    // A part's notes follow the transaction's on a line of their own.
    ReplaceAll(statement, ":Notes",
               layout.splitNotes ? PartOr("CASE WHEN IFNULL(QVSPLIT.NOTES,'')='' THEN CHECKINGACCOUNT_V1.NOTES"
                                          " WHEN IFNULL(CHECKINGACCOUNT_V1.NOTES,'')='' THEN QVSPLIT.NOTES"
                                          " ELSE CHECKINGACCOUNT_V1.NOTES||char(10)||QVSPLIT.NOTES END",
                                          "CHECKINGACCOUNT_V1.NOTES")
                                 : "CHECKINGACCOUNT_V1.NOTES");
    // The mark stands ahead of the category joins in the template because their conditions refer
    // to QVSPLIT.
    ReplaceAll(statement, ":SplitJoin",
               layout.splits ? " LEFT JOIN SPLITTRANSACTIONS_V1 AS QVSPLIT ON QVSPLIT.TRANSID=CHECKINGACCOUNT_V1.TRANSID"
                             : "");
    // Keeps the parts of one transaction together and gives the rows of one date a fixed order,
    // whichever date range they are read through.
    ReplaceAll(statement, ":PartOrder", layout.splits ? ",CHECKINGACCOUNT_V1.TRANSID,QVSPLIT.SPLITTRANSID" : "");
    ReplaceAll(statement, ":Counted", CountedRowsCondition(choice));
    // The mark is followed directly by CASE in the template, so the replacement has to bring its
    // own comma or be empty.
    ReplaceAll(statement, ":Tags", layout.tags ? TagsSelection(layout.splits) + " AS " + std::string(TagsColumnName) + ","
                                               : std::string());
    return statement;
}

// Put in front once the marks are filled in, so that no delimiter is read as a mark.
std::string CategoryPaths(const FileLayout& layout)
{
    if (!layout.nestedCategories)
        return {};
    // For Diesel under Fuel under Car the walk yields (Diesel, ''), (Fuel, 'Diesel') and (Car,
    // 'Fuel' + delimiter + 'Diesel'). Grouping keeps the last, since SQLite takes the plain
    // columns beside MAX from the row that holds the maximum.
    std::string paths(CategoryPathsClause);
    ReplaceAll(paths, ":Delimiter", QuoteText(layout.categoryDelimiter));
    return paths;
}

} // namespace

std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate)
{
    return FilledIn(std::string(ReportStatementTemplate), lists, QuotedDate(startDate), QuotedDate(endDate));
}

// Both kinds of report statement take their row test from here. Including unreconciled rows lets
// in every status but V, a NULL one too; otherwise only R passes.
std::string CountedRowsCondition(const StatementChoice& choice)
{
    std::string condition = choice.includeUnreconciled ? "IFNULL(CHECKINGACCOUNT_V1.STATUS,'')<>'V'"
                                                       : std::string(ReconciledCondition);
    // Tested only where the layout has the column, as naming a missing one would make the
    // statement fail to prepare. NULL and empty both mean not deleted.
    if (choice.layout.deletedTime)
        condition += " AND IFNULL(CHECKINGACCOUNT_V1.DELETEDTIME,'')=''";
    return condition;
}

// Counts transactions, not split parts. The wording "FROM CHECKINGACCOUNT_V1 WHERE" with a BETWEEN
// range is what allows the count to be cut by rowid slices or by dates beside the report's rows.
std::string NotReconciledCountStatement(const AccountLists& lists, DateValue startDate, DateValue endDate,
                                        const FileLayout& layout)
{
    std::string statement = "SELECT COUNT(*) AS QVCOUNT FROM CHECKINGACCOUNT_V1 WHERE IFNULL(CHECKINGACCOUNT_V1.STATUS,'')"
                            " NOT IN ('R','V')" +
                            std::string(layout.deletedTime ? " AND IFNULL(CHECKINGACCOUNT_V1.DELETEDTIME,'')=''" : "") +
                            " AND CHECKINGACCOUNT_V1.TRANSDATE BETWEEN :StartDate AND :EndDate"
                            " AND (:FromAccIds OR :ToAccIds)";
    return FilledIn(std::move(statement), lists, QuotedDate(startDate), QuotedLastDay(endDate));
}

std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate,
                            const StatementChoice& choice)
{
    // A deletion column alone does not need the assembled statement; the replaced condition below
    // covers it.
    if (choice.layout.nestedCategories || choice.layout.splits || choice.layout.tags)
        return CategoryPaths(choice.layout) +
               FilledIn(OwnStatement(choice), lists, QuotedDate(startDate), QuotedLastDay(endDate));
    std::string statement = ReportStatement(lists, startDate, endDate);
    ReplaceAll(statement, ReconciledCondition, CountedRowsCondition(choice));
    return statement;
}

std::string WithAccountColumns(std::string statement, bool holdsReceived)
{
    // Only a transfer has a receiving side; the other rows keep a NULL, the smallest cell.
    const auto ofTransfers = [](const std::string& value) {
        return "CASE WHEN CHECKINGACCOUNT_V1.TRANSCODE='Transfer' THEN " + value + " END";
    };
    // The columns go last in the select list, so the positions of those before them do not move.
    // Without received amounts a NULL column holds the place, which keeps the column count the
    // same.
    const std::string columns =
        ",CHECKINGACCOUNT_V1.ACCOUNTID AS " + std::string(FromIdColumn) + "," +
        ofTransfers("CHECKINGACCOUNT_V1.TOACCOUNTID") + " AS " + std::string(ToIdColumn) + "," +
        (holdsReceived ? ofTransfers("ROUND(CHECKINGACCOUNT_V1.TOTRANSAMOUNT,2)") : "NULL") + " AS " +
        std::string(ReceivedColumn);
    // The first match is the main FROM: the category walk in front and the tags subquery read
    // other tables.
    const std::size_t from = statement.find(" FROM CHECKINGACCOUNT_V1");
    if (from == std::string::npos)
        throw std::logic_error("not a report statement");
    statement.insert(from, columns);
    return statement;
}

// Accepts BETWEEN with two quoted texts, or >= and <= joined by AND. Mentions of the column
// elsewhere, as in the select list, fail the test and the search moves on.
std::optional<DateRangeCondition> FindDateRange(std::string_view statement)
{
    // A quoted text at the start of text, its quotes included; dates hold no quotes.
    const auto quotedLength = [](std::string_view text) -> std::size_t {
        // Zero stands for no quoted text, whether the opening or the closing quote is lacking;
        // "2024-01-01" with its quotes gives 12.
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
        // The length runs from the column name to the closing quote. BETWEEN "2024-01-01" AND
        // "2024-01-31~" gives 28 + 9 + 12 + 5 + 13 = 67, so replacing that stretch swaps the
        // entire condition.
        return DateRangeCondition{at, upperAt + upper - at, std::string(statement.substr(end, lower)),
                                  std::string(statement.substr(upperAt, upper))};
    }
    return std::nullopt;
}

// Drops the first and last character whatever they are, so it expects a literal as FindDateRange
// returns it.
std::string Unquoted(std::string_view literal)
{
    return std::string(literal.size() >= 2 ? literal.substr(1, literal.size() - 2) : literal);
}

std::string ReportPartStatement(const std::string& statement, bool withFrom, bool withBefore)
{
    // An uncut statement passes before the range is looked for, so one without a date range can
    // still be read whole.
    if (!withFrom && !withBefore)
        return statement;
    const std::optional<DateRangeCondition> range = FindDateRange(statement);
    if (!range)
        throw std::logic_error("not a report statement");
    const std::string column(DateColumn);
    // A part includes its lower bound and excludes its upper one, so rows dated exactly on a
    // boundary fall into the later part alone. Only the last part keeps the statement's own end,
    // which is inclusive. Each parameter written here must be bound by the caller.
    const std::string bounds =
        column + ">=" + (withFrom ? std::string(PartFromParam) : range->fromLiteral) + " AND " + column +
        (withBefore ? "<" + std::string(PartBeforeParam) : "<=" + range->toLiteral);
    std::string part = statement;
    part.replace(range->at, range->length, bounds);
    return part;
}

} // namespace quillet
