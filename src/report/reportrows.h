#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class Connection;
class ReadWait;
class RowSet;

// How a report's rows are read: the date range is cut into up to `parts` pieces
// of about the same number of transactions, each read on a connection of its
// own, when the file holds at least `minimumTransactions`.
struct ReportSplit
{
    unsigned parts = 1;
    std::size_t minimumTransactions = 0;
    // At most one part per this many transactions; 0 for no such limit.
    std::size_t transactionsPerPart = 0;
};

// One part per core this process may use (UsableCores), for files where that pays.
ReportSplit DefaultReportSplit();

// TRANSDATE texts at which to cut the range between the two date texts into
// about even parts, in ascending order; empty when the range stays whole.
std::vector<std::string> PartBoundaries(Connection& connection, const std::string& startText,
                                        const std::string& endText, const ReportSplit& split);

// The transactions a report statement counts, for the estimate of its rows:
// condition is its test of a transaction's own columns (status, deletion),
// accountIds the accounts asked for (every account when empty).
struct CountedTransactions
{
    std::string condition = "CHECKINGACCOUNT_V1.STATUS=\"R\"";
    std::vector<std::int64_t> accountIds;
};

// A count the parts make beside the rows: statement gives one integer over the
// same TRANSDATE range as the report statement (FindDateRange), in the same read
// as the rows. total is the sum of the parts' counts. Each part counts its own
// dates; where the range holds much of the table and the statement counts
// FROM CHECKINGACCOUNT_V1 alone, each counts a slice of the table by rowid
// instead, which a walk of the table reads at a third of the cost of the date
// index and its look-ups.
struct RangeCount
{
    std::string statement;
    std::int64_t total = 0;
};

// Reads the rows of a report statement on other threads while the caller does
// what wait does, cut into parts along the statement's TRANSDATE range
// (FindDateRange; one part without one). The rows of one date come in the same
// order whichever range holds them, so the parts joined in date order are
// exactly the statement's rows. Null when the wait cancelled the read. The wait
// follows the rows read against an estimate from the transactions sampled for
// the cut that counted counts. alongside, when given, gets its total once the
// rows are in. Throws EDatabaseError.
std::shared_ptr<RowSet> ReadReportRows(Connection& connection, const std::string& statement, ReadWait& wait,
                                       const ReportSplit& split = DefaultReportSplit(),
                                       const CountedTransactions& counted = {},
                                       RangeCount* alongside = nullptr);

} // namespace quillet
