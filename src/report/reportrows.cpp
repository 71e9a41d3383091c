/*
 * Reads a report's rows, cutting a large date range into parts for separate reading.
 * PartBoundaries samples transaction dates, sorts them and picks evenly spaced ones as cuts;
 * PartsOf turns the cuts into statements with bound limits, and PartedRead runs them while the
 * caller stays in the wait. A connection without a path is read whole on its own handle instead.
 */
#include "report/reportrows.h"

#include "db/busycounter.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/partedread.h"
#include "db/rowset.h"
#include "db/statementrows.h"
#include "report/readwait.h"
#include "report/reportstatement.h"
#include "text/moneytext.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace quillet {

namespace {

// Transactions looked at per part to find where to cut.
constexpr unsigned SamplesPerPart = 64;
// Below this many transactions one connection is as quick as several.
constexpr std::size_t SplitFromTransactions = 50'000;

// Gives 0 for a missing row and also for NULL, which MIN and MAX return on an empty table. Such a
// table then seems to span one row number.
std::int64_t SingleInteger(sqlite3* db, const std::string& sql)
{
    const Statement statement = PrepareReading(db, sql);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

// The TRANSDATE texts of transactions spread evenly over the table's row numbers.
std::vector<std::string> SampleDates(sqlite3* db, std::int64_t first, std::int64_t last, unsigned count)
{
    const Statement statement =
        PrepareReading(db, "SELECT TRANSDATE FROM CHECKINGACCOUNT_V1 WHERE rowid>=?1 ORDER BY rowid LIMIT 1");
    std::vector<std::string> dates;
    for (unsigned i = 0; i < count; ++i) {
        // With first 1, last 1001 and count 4 the probes are 1, 251, 501 and 751. Each takes the
        // next row at or after its number, so gaps left by deleted rows do no harm.
        sqlite3_bind_int64(statement.get(), 1, first + (last - first) * i / count);
        if (sqlite3_step(statement.get()) == SQLITE_ROW &&
            sqlite3_column_type(statement.get(), 0) == SQLITE_TEXT) {
            // SQLite's text pointer is good only until the next step or reset, so the date is
            // copied out before either.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            dates.emplace_back(text, sqlite3_column_bytes(statement.get(), 0));
        }
        // A stepped statement must be reset before its parameter can be bound again.
        sqlite3_reset(statement.get());
    }
    return dates;
}

// Two cuts give three parts: before the first, from the first to before the second, and from the
// second on. The lower bound is inclusive and the upper exclusive, so a row dated on a cut lands
// in one part only. Without cuts the single part has no bounds.
std::vector<ReadPart> PartsOf(const std::string& statement, const std::vector<std::string>& boundaries)
{
    std::vector<ReadPart> parts;
    for (std::size_t i = 0; i <= boundaries.size(); ++i) {
        ReadPart part;
        const bool withFrom = i > 0;
        const bool withBefore = i < boundaries.size();
        part.sql = ReportPartStatement(statement, withFrom, withBefore);
        if (withFrom)
            part.textParams.emplace_back(PartFromParam, boundaries[i - 1]);
        if (withBefore)
            part.textParams.emplace_back(PartBeforeParam, boundaries[i]);
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace

ReportSplit DefaultReportSplit()
{
    // hardware_concurrency may return 0 when the number is unknown; one part is the least.
    return {std::max(1u, std::thread::hardware_concurrency()), SplitFromTransactions};
}

std::vector<std::string> PartBoundaries(Connection& connection, const std::string& startText,
                                        const std::string& endText, const ReportSplit& split)
{
    if (split.parts < 2)
        return {};
    sqlite3* db = connection.handle();
    std::vector<std::string> dates;
    try {
        const std::int64_t first = SingleInteger(db, "SELECT MIN(rowid) FROM CHECKINGACCOUNT_V1");
        const std::int64_t last = SingleInteger(db, "SELECT MAX(rowid) FROM CHECKINGACCOUNT_V1");
        // The span of row numbers stands in for a count, so deleted rows still weigh in: numbers 1
        // to 60000 count as 60000 even if half are gone.
        if (last - first + 1 < static_cast<std::int64_t>(split.minimumTransactions))
            return {};
        dates = SampleDates(db, first, last, SamplesPerPart * split.parts);
    } catch (const EDatabaseError&) {
        // A table the samples cannot be taken from is read in one piece, and the
        // statement itself reports what is wrong with it.
        return {};
    }
    // Texts in yyyy-mm-dd form sort as their dates do, so plain string comparison is enough here
    // and in the sort below.
    std::erase_if(dates, [&](const std::string& date) { return date < startText || date > endText; });
    std::sort(dates.begin(), dates.end());
    std::vector<std::string> boundaries;
    for (unsigned part = 1; part < split.parts && !dates.empty(); ++part) {
        // With 8 dates and 4 parts the cuts come from positions 2, 4 and 6. When many rows share a
        // date these may repeat; a repeated cut would make an empty part, and one at the earliest
        // sample would leave the first part next to nothing, so both are skipped.
        const std::string& date = dates[dates.size() * part / split.parts];
        if (date > dates.front() && (boundaries.empty() || date > boundaries.back()))
            boundaries.push_back(date);
    }
    return boundaries;
}

std::shared_ptr<RowSet> ReadReportRows(Connection& connection, const std::string& statement,
                                       DateValue startDate, DateValue endDate, ReadWait& wait,
                                       const ReportSplit& split)
{
    connection.Open();
    // A private temporary database cannot be opened a second time.
    if (connection.path().empty()) {
        BusyCounter busy;
        return ReadRows(PrepareReading(connection.handle(), statement).get());
    }
    const std::vector<std::string> boundaries =
        PartBoundaries(connection, DateText(startDate, "yyyy-mm-dd"), DateText(endDate, "yyyy-mm-dd"), split);
    // The two objects can end each other: the read holds a call that finishes the wait, and the
    // wait gets one that cancels the read. The rows are taken only after run has returned.
    PartedRead read(connection.file(), PartsOf(statement, boundaries), [&wait] { wait.finish(); });
    wait.run([&read] { read.cancel(); });
    return read.take();
}

} // namespace quillet
