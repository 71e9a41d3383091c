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
#include <string_view>
#include <utility>

namespace quillet {

namespace {

// Transactions looked at per part to find where to cut.
constexpr unsigned SamplesPerPart = 64;
// Below this many transactions one connection is as quick as several; above
// it a part of fewer transactions costs more to start than it saves.
constexpr std::size_t SplitFromTransactions = 8'000;
constexpr std::size_t TransactionsPerPart = 4'000;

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
        // Counted on the report's own connection: a small file then opens no other.
        rows = static_cast<std::uint64_t>(
            SingleInteger(connection.handle(), "SELECT count(*) FROM CHECKINGACCOUNT_V1"));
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

// The parts of statement between the boundaries, and the same parts of the count beside it (none without
// one).
std::pair<std::vector<ReadPart>, std::vector<std::string>>
PartsOf(const std::string& statement, const std::vector<std::string>& boundaries, const RangeCount* alongside)
{
    std::vector<ReadPart> parts;
    std::vector<std::string> counts;
    for (std::size_t i = 0; i <= boundaries.size(); ++i) {
        ReadPart part;
        const bool withFrom = i > 0;
        const bool withBefore = i < boundaries.size();
        part.sql = ReportPartStatement(statement, withFrom, withBefore);
        if (alongside)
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
    auto [parts, counts] = PartsOf(statement, range.boundaries, alongside);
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
