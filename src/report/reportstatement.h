#pragma once

#include "report/filelayout.h"
#include "text/money.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class TQVRAccounts;

// The statement that lists a report's transactions; ":FromAccIds", ":ToAccIds",
// ":StartDate" and ":EndDate" are filled in by ReportStatement.
extern const std::string_view ReportStatementTemplate;

// The account conditions of the selected accounts, in list order, joined by " OR ";
// both empty when no account is selected. Too many accounts for SQLite's
// expression depth give the same conditions as one IN list each.
struct AccountLists
{
    std::string from;
    std::string to;
};

AccountLists SelectedAccountLists(const TQVRAccounts& accounts);

// The template with its four marks replaced, in that order and at every occurrence.
std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate);

// Which rows a report counts, and from which layout of the file.
struct StatementChoice
{
    FileLayout layout;
    // Every transaction that is not void, not only the reconciled ones.
    bool includeUnreconciled = false;
};

// The statement of the file's layout. An older file without split parts runs
// the template, without its deleted rows and, with includeUnreconciled, with
// every status but void; the others run a statement of the same ten columns
// that gives one row per split part and reads nested categories and dates
// with times. Its rows are ordered by the whole TRANSDATE.
std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate,
                            const StatementChoice& choice);

// Counts the transactions of the accounts and dates that are neither reconciled,
// void nor deleted: those a report of reconciled rows leaves out.
std::string NotReconciledCountStatement(const AccountLists& lists, DateValue startDate, DateValue endDate,
                                        const FileLayout& layout);

// The condition on CHECKINGACCOUNT_V1 of the rows a report counts: their status
// and, where the file keeps deleted rows, not deleted.
std::string CountedRowsCondition(const StatementChoice& choice);

// The column of a file with tags: each row's tag names in name order, letter
// case aside, joined by ", "; a split part holds its own and its transaction's.
inline constexpr std::string_view TagsColumnName = "QVTAGS";

// The columns that WithAccountColumns adds: the transaction's account id and, for
// a transfer, its target account's id and the amount the target received, rounded
// as REALAMOUNT is (both NULL on any other row, which has no receiving side).
inline constexpr std::string_view FromIdColumn = "QVFROMID";
inline constexpr std::string_view ToIdColumn = "QVTOID";
inline constexpr std::string_view ReceivedColumn = "QVTOAMOUNT";

// A report statement that also gives every row's accounts, for files whose
// accounts keep several currencies. Without holdsReceived the received amount is NULL.
std::string WithAccountColumns(std::string statement, bool holdsReceived);

// Names of the bounds of a part statement, bound as texts.
inline constexpr std::string_view PartFromParam = ":PartFrom";
inline constexpr std::string_view PartBeforeParam = ":PartBefore";

// Where a report statement limits TRANSDATE to its range, "TRANSDATE BETWEEN A AND B"
// or "TRANSDATE>=A AND TRANSDATE<=B" (the column named with its table), A and B
// quoted texts: the condition's place in the statement and both texts as written.
struct DateRangeCondition
{
    std::size_t at = 0;
    std::size_t length = 0;
    std::string fromLiteral;
    std::string toLiteral;
};

std::optional<DateRangeCondition> FindDateRange(std::string_view statement);

// A quoted text without its quotes.
std::string Unquoted(std::string_view literal);

// A report statement limited to the TRANSDATE texts from PartFromParam on
// (when withFrom) and before PartBeforeParam (when withBefore). Its date range
// condition becomes the part's own, so that an index on the date is walked over
// the part's dates only; the bounds bound must lie inside the report's range.
// Without either bound it is the statement itself.
std::string ReportPartStatement(const std::string& statement, bool withFrom, bool withBefore);

} // namespace quillet
