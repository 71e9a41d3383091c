#include "report/reportrows.h"

#include "db/busycounter.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/partedread.h"
#include "db/readonlyopen.h"
#include "db/rowset.h"
#include "db/statementrows.h"
#include "report/readwait.h"
#include "report/reportstatement.h"
#include "report/usablecores.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace quillet {

namespace {

// Below this size a file's count maps little enough to stay on the report's connection.
constexpr std::int64_t SmallFileBytes = 16 << 20;
constexpr const char* CountSql = "SELECT count(*) FROM CHECKINGACCOUNT_V1";
// Transactions looked at per part to find where to cut.
constexpr unsigned SamplesPerPart = 64;
// Below this many transactions one connection is as quick as several; above
// it a part of fewer transactions costs more to start than it saves.
constexpr std::size_t SplitFromTransactions = 8'000;
constexpr std::size_t TransactionsPerPart = 4'000;

// Gives 0 for a missing row and also for NULL, which MIN and MAX return on an empty table. Such a
// table then seems to span one row number.
std::int64_t SingleInteger(sqlite3* db, const std::string& sql)
{
    const Statement statement = PrepareReading(db, sql);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

// A transaction looked at to find where to cut and how many rows there are.
struct Sample
{
    std::string date;
    // Counted by the statement, and from or to one of the accounts asked for.
    bool reported = false;
};

bool IsOneOf(sqlite3_stmt* statement, int column, const std::vector<std::int64_t>& ids)
{
    return std::find(ids.begin(), ids.end(), sqlite3_column_int64(statement, column)) != ids.end();
}

// part * whole / parts without the product, which can overflow.
std::uint64_t ShareOf(std::uint64_t whole, std::uint64_t part, std::uint64_t parts)
{
    return whole / parts * part + whole % parts * part / parts;
}

struct Samples
{
    std::vector<Sample> dated;
    // Every transaction looked at, a dated one or not.
    std::uint64_t looked = 0;
    // The rowids of those, in the table's order.
    std::vector<std::int64_t> rowids;
};

// Transactions at evenly spaced ranks of the table's row order, so that they
// follow the rows wherever the ids lie: time-based ids jump by billions. Each
// walks on from the one before, so the table is walked once for all of them.
Samples SampleTransactions(sqlite3* db, std::uint64_t rows, unsigned count,
                           const CountedTransactions& counted)
{
    const Statement statement = PrepareReading(db, "SELECT rowid, TRANSDATE, (" + counted.condition +
                                                       "), ACCOUNTID, TOACCOUNTID FROM CHECKINGACCOUNT_V1 "
                                                       "WHERE rowid>=?1 ORDER BY rowid LIMIT 1 OFFSET ?2");
    const std::vector<std::int64_t>& ids = counted.accountIds;
    const std::uint64_t taken = std::min<std::uint64_t>(count, rows);
    Samples samples;
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    std::uint64_t rankOfFrom = 0;
    for (std::uint64_t i = 0; i < taken; ++i) {
        const std::uint64_t rank = ShareOf(rows, i, taken);
        sqlite3_bind_int64(statement.get(), 1, from);
        sqlite3_bind_int64(statement.get(), 2, static_cast<std::int64_t>(rank - rankOfFrom));
        const bool found = sqlite3_step(statement.get()) == SQLITE_ROW;
        const std::int64_t rowid = found ? sqlite3_column_int64(statement.get(), 0) : 0;
        if (found && sqlite3_column_type(statement.get(), 1) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
            Sample sample{std::string(text, sqlite3_column_bytes(statement.get(), 1))};
            sample.reported =
                sqlite3_column_int(statement.get(), 2) != 0 &&
                (ids.empty() || IsOneOf(statement.get(), 3, ids) || IsOneOf(statement.get(), 4, ids));
            samples.dated.push_back(std::move(sample));
        }
        sqlite3_reset(statement.get());
        if (!found)
            break;
        ++samples.looked;
        samples.rowids.push_back(rowid);
        if (rowid == std::numeric_limits<std::int64_t>::max())
            break;
        from = rowid + 1;
        rankOfFrom = rank + 1;
    }
    return samples;
}

// Where to cut the range, and about how many rows it holds (0 when not sampled).
struct SampledRange
{
    std::vector<std::string> boundaries;
    std::size_t expectedRows = 0;
    // Sampled rowids in the table's order, where a count over the range is
    // cheaper by slices of the table than by the parts' dates; else empty.
    std::vector<std::int64_t> countSlices;
};

SampledRange SampleRange(Connection& connection, const std::string& startText, const std::string& endText,
                         const ReportSplit& split, const CountedTransactions& counted)
{
    if (split.parts < 2 || !connection.file())
        return {};
    Samples samples;
    std::uint64_t rows = 0;
    unsigned parts = split.parts;
    try {
        // A small file is counted on the report's own connection and then opens no
        // other; a large one on a connection of its own, as the pages the count
        // maps would stay with the report's connection.
        const bool small = SingleInteger(connection.handle(), "SELECT page_count * page_size FROM "
                                                              "pragma_page_count(), pragma_page_size()") <
                           SmallFileBytes;
        rows = static_cast<std::uint64_t>(
            small ? SingleInteger(connection.handle(), CountSql)
                  : SingleInteger(connection.file()->openConnection().get(), CountSql));
        if (rows < split.minimumTransactions)
            return {};
        if (split.transactionsPerPart > 0)
            parts = static_cast<unsigned>(
                std::min<std::uint64_t>(parts, std::max<std::uint64_t>(1, rows / split.transactionsPerPart)));
        if (parts < 2)
            return {};
        // The walk maps the whole table; on a connection of its own, closed before
        // the parts map their ranges, those pages count once in the resident size.
        const SqliteHandle sampler = connection.file()->openConnection();
        sqlite3* db = sampler.get();
        samples = SampleTransactions(db, rows, SamplesPerPart * parts, counted);
    } catch (const EDatabaseError&) {
        // A table the samples cannot be taken from is read in one piece, and the
        // statement itself reports what is wrong with it.
        return {};
    }
    std::vector<Sample>& dated = samples.dated;
    std::erase_if(dated,
                  [&](const Sample& sample) { return sample.date < startText || sample.date > endText; });
    SampledRange range;
    // A look-up through the date index costs about three rows of a walk of the table.
    if (samples.looked > 0 && 3 * dated.size() >= samples.looked)
        range.countSlices = std::move(samples.rowids);
    if (samples.looked > 0) {
        const auto reported =
            std::count_if(dated.begin(), dated.end(), [](const Sample& s) { return s.reported; });
        range.expectedRows =
            static_cast<std::size_t>(ShareOf(rows, static_cast<std::uint64_t>(reported), samples.looked));
    }
    std::vector<std::string> dates;
    dates.reserve(dated.size());
    for (Sample& sample : dated)
        dates.push_back(std::move(sample.date));
    std::sort(dates.begin(), dates.end());
    for (unsigned part = 1; part < parts && !dates.empty(); ++part) {
        const std::string& date = dates[dates.size() * part / parts];
        if (date > dates.front() && (range.boundaries.empty() || date > range.boundaries.back()))
            range.boundaries.push_back(date);
    }
    return range;
}

constexpr std::string_view CountedTable = " FROM CHECKINGACCOUNT_V1 WHERE ";

// The count over the rowids from the sampled rowid at index from up to the one
// at before (either end open for none), walking the table rather than an index.
// Empty for a slice with no rowids.
std::string CountOfSlice(const std::string& count, const std::vector<std::int64_t>& rowids,
                         std::optional<std::size_t> from, std::optional<std::size_t> before)
{
    if (from && before && rowids[*from] >= rowids[*before])
        return {};
    std::string slice = count;
    slice.replace(slice.find(CountedTable), CountedTable.size(),
                  " FROM CHECKINGACCOUNT_V1 NOT INDEXED WHERE ");
    if (from)
        slice += " AND CHECKINGACCOUNT_V1.rowid>=" + std::to_string(rowids[*from]);
    if (before)
        slice += " AND CHECKINGACCOUNT_V1.rowid<" + std::to_string(rowids[*before]);
    return slice;
}

// The parts of statement between the boundaries, and the parts of the count
// beside it (none without one): over the same dates, or over slices of the
// table at the sampled rowids where the range gives them.
std::pair<std::vector<ReadPart>, std::vector<std::string>> PartsOf(const std::string& statement,
                                                                   const SampledRange& range,
                                                                   const RangeCount* alongside)
{
    const std::vector<std::string>& boundaries = range.boundaries;
    const std::vector<std::int64_t>& rowids = range.countSlices;
    const bool sliced = alongside && !rowids.empty() && !boundaries.empty() &&
                        alongside->statement.find(CountedTable) != std::string::npos;
    const std::size_t pieces = boundaries.size() + 1;
    const auto cut = [&](std::size_t i) { return rowids.size() * i / pieces; };
    std::vector<ReadPart> parts;
    std::vector<std::string> counts;
    for (std::size_t i = 0; i <= boundaries.size(); ++i) {
        ReadPart part;
        const bool withFrom = i > 0;
        const bool withBefore = i < boundaries.size();
        part.sql = ReportPartStatement(statement, withFrom, withBefore);
        if (sliced)
            counts.push_back(CountOfSlice(alongside->statement, rowids,
                                          withFrom ? std::optional(cut(i)) : std::nullopt,
                                          withBefore ? std::optional(cut(i + 1)) : std::nullopt));
        else if (alongside)
            counts.push_back(ReportPartStatement(alongside->statement, withFrom, withBefore));
        if (withFrom)
            part.textParams.emplace_back(PartFromParam, boundaries[i - 1]);
        if (withBefore)
            part.textParams.emplace_back(PartBeforeParam, boundaries[i]);
        parts.push_back(std::move(part));
    }
    return {std::move(parts), std::move(counts)};
}

} // namespace

ReportSplit DefaultReportSplit()
{
    return {UsableCores(), SplitFromTransactions, TransactionsPerPart};
}

std::vector<std::string> PartBoundaries(Connection& connection, const std::string& startText,
                                        const std::string& endText, const ReportSplit& split)
{
    return SampleRange(connection, startText, endText, split, {}).boundaries;
}

std::shared_ptr<RowSet> ReadReportRows(Connection& connection, const std::string& statement, ReadWait& wait,
                                       const ReportSplit& split, const CountedTransactions& counted,
                                       RangeCount* alongside)
{
    connection.Open();
    const std::optional<DateRangeCondition> dates = FindDateRange(statement);
    // A private temporary database cannot be opened a second time.
    const SampledRange range = dates && !connection.path().empty()
                                   ? SampleRange(connection, Unquoted(dates->fromLiteral),
                                                 Unquoted(dates->toLiteral), split, counted)
                                   : SampledRange{};
    auto [parts, counts] = PartsOf(statement, range, alongside);
    if (connection.path().empty()) {
        BusyCounter busy;
        std::shared_ptr<RowSet> rows = ReadPartRows(connection.handle(), parts.front());
        if (alongside)
            alongside->total = ReadPartCount(connection.handle(), counts.front(), parts.front());
        return rows;
    }
    PartedRead read(
        connection.file(), std::move(parts), [&wait] { wait.finish(); }, std::move(counts));
    wait.follow([&read, expected = range.expectedRows] { return ReadProgress{read.rowsRead(), expected}; });
    wait.run([&read] { read.cancel(); });
    std::shared_ptr<RowSet> rows = read.take();
    if (alongside && rows)
        alongside->total = read.counted();
    return rows;
}

} // namespace quillet
