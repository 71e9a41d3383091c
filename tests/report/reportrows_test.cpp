/*
 * Checks that a report read in parts over several date ranges gives the same rows, in the same
 * order, as one plain query. PartBoundaries picks the dates to cut at, ReportPartStatement narrows
 * the statement to one part, and ReadReportRows joins what the parts read while a ReadWait follows
 * along. The tests compare the joined rows with an unsplit query, look into SQLite's program for
 * the range a part walks, and hold the row estimate against the true count. The last test reads
 * beside a writing process to show that the parts see one committed state.
 */
#include "reporttesting.h"

#include "db/query.h"
#include "db/rowset.h"
#include "db/statementrows.h"
#include "report/readwait.h"
#include "report/reportrows.h"
#include "report/reportstatement.h"
#include "support/filestates.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>

#include <sqlite3.h>

namespace quillet::test {
namespace {

constexpr std::array<std::string_view, 10> ReportColumns = {
    "TRANSDATE", "TRANSAMOUNT", "TRANSCODE",    "FROMACCOUNT", "TOACCOUNT",
    "PAYEENAME", "CATEGNAME",   "SUBCATEGNAME", "NOTES",       "REALAMOUNT"};

// Every cell of every row, a NULL told apart from the empty text.
std::string DumpRows(const RowSet& rows)
{
    // Two reads are compared through this text, so a row in another place makes a difference just
    // as a changed cell does.
    std::string dump;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        for (const std::string_view name : ReportColumns) {
            const int column = rows.columnIndex(name);
            dump += rows.isNull(row, column) ? std::string("<null>") : std::string(rows.text(row, column));
            dump += '|';
        }
        dump += '\n';
    }
    return dump;
}

class ReportRowsTest : public ReportDataTest
{
protected:
    std::string AllAccountsStatement(DateValue start, DateValue end)
    {
        // The statement is built from the accounts selected in m_report, so the selection has to
        // come first, and a test must make its report before calling this.
        Select({"Cash", "Bank", "Savings"});
        return ReportStatement(SelectedAccountLists(m_report->accounts()), start, end);
    }

    PlainReadWait m_wait;
};

struct SplitCase
{
    const char* name;
    const char* extraSql;
    unsigned parts;
    int lastDay;
};

TEST_F(ReportRowsTest, PartsJoinToTheRowsOfOneConnection)
{
    // The empty extra SQL leaves the date without an index of its own; the third case adds one, so
    // the parts can go along it. The last case ends on the 6th, to check that the range's end
    // holds for the joined parts too.
    const SplitCase cases[] = {
        {"two parts over the table's rows", "", 2, 31},
        {"five parts", "", 5, 31},
        {"three parts along an index on the date", "CREATE INDEX BYDATE ON CHECKINGACCOUNT_V1 (TRANSDATE);",
         3, 31},
        {"a range that ends inside the dates", "", 3, 6},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeReport(ShuffledTransactions(400) + c.extraSql);
        const DateValue start = EncodeDate(2009, 3, 2);
        const DateValue end = EncodeDate(2009, 3, c.lastDay);
        const std::string statement = AllAccountsStatement(start, end);
        Query whole(m_connection);
        whole.setParamCheck(false);
        whole.setSql(statement);
        whole.Open();

        // The second number is the count of transactions below which nothing is cut. With 0 even
        // this small table is split.
        const ReportSplit split{c.parts, 0};
        // A cut lies between two neighbouring parts, so five parts need four dates.
        EXPECT_EQ(PartBoundaries(m_connection, "2009-03-02", DateText(end, "yyyy-mm-dd"), split).size(),
                  c.parts - 1);
        // A count beside the rows, its range up to the end of the last day: over most of the table the
        // parts count slices of its rowids, over a few days their own dates; either way the same total.
        RangeCount deposits{"SELECT COUNT(*) AS N FROM CHECKINGACCOUNT_V1 WHERE TRANSCODE='Deposit' AND "
                            "CHECKINGACCOUNT_V1.TRANSDATE BETWEEN \"2009-03-02\" AND \"" +
                            DateText(end, "yyyy-mm-dd") + "~\""};
        // The same count on one connection gives the number that the parts' counts must add up to.
        // In the text order the ~ comes after digits and letters, so 2009-03-06T10:00:00 would
        // still lie below 2009-03-06~ and be counted.
        Query count(m_connection);
        count.setParamCheck(false);
        count.setSql(deposits.statement);
        count.Open();
        const std::shared_ptr<RowSet> rows =
            ReadReportRows(m_connection, statement, m_wait, split, {}, &deposits);
        ASSERT_NE(rows, nullptr);
        // Guards against a comparison of two nearly empty results, which would say little about
        // how the parts are joined.
        EXPECT_GT(rows->rowCount(), 100u);
        EXPECT_EQ(DumpRows(*rows), DumpRows(*whole.rows()));
        // The total is filled in by the read itself. It must be above zero, or two empty counts
        // would agree.
        EXPECT_GT(deposits.total, 0);
        EXPECT_EQ(deposits.total, count.FieldInt("N"));
    }
}

TEST_F(ReportRowsTest, BoundariesCutWhereTheTransactionsAre)
{
    MakeReport(ShuffledTransactions(400));
    const std::vector<std::string> boundaries =
        PartBoundaries(m_connection, "2009-03-02", "2009-03-05", {4, 0});
    // A boundary is the first date of the part after it. The range's first day can't be one, as
    // the part before it would be empty, but its last day can.
    for (const std::string& date : boundaries) {
        EXPECT_GT(date, "2009-03-02");
        EXPECT_LE(date, "2009-03-05");
    }
    // There are 400 transactions, one fewer than the 401 asked for, so the table is read in one
    // piece. One part has no cut either.
    EXPECT_TRUE(PartBoundaries(m_connection, "2009-03-02", "2009-03-05", {4, 401}).empty());
    EXPECT_TRUE(PartBoundaries(m_connection, "2009-03-02", "2009-03-05", {1, 0}).empty());
}

// Waits until the rows are in, then looks how far the read says it has got.
class ProgressAtTheEnd : public ReadWait
{
public:
    // Keeps the progress function for run. It has to be set before run calls it, since calling an
    // empty std::function throws.
    void follow(std::function<ReadProgress()> progress) override { m_progress = std::move(progress); }
    void run(std::function<void()>) override
    {
        std::unique_lock lock(m_mutex);
        // The flag is checked under the lock, so a finish that came before run is not missed and a
        // wake-up without cause goes back to waiting.
        m_ended.wait(lock, [this] { return m_finished; });
        last = m_progress();
    }
    void finish() override
    {
        {
            // The inner block gives the lock back before the notification, so the woken thread
            // does not run straight into a held mutex.
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_ended.notify_all();
    }

    // Written by run once the rows are in, and read by a test after ReadReportRows has returned.
    ReadProgress last;

private:
    std::function<ReadProgress()> m_progress;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_finished = false;
};

TEST_F(ReportRowsTest, TheReadCountsItsRowsAndEstimatesThemFromTheSamples)
{
    // The names select the accounts for the statement, the ids tell the estimate which rows to
    // count. Both must mean the same accounts, or the estimate would be about other rows than the
    // ones read.
    struct Case
    {
        std::vector<std::string> accounts;
        std::vector<std::int64_t> ids;
    };
    MakeReport(ShuffledTransactions(2000));
    const DateValue start = EncodeDate(2009, 3, 2);
    const DateValue end = EncodeDate(2009, 3, 6);
    // The second case reads one account of three: an estimate that counted the transactions of all
    // accounts would come out too high.
    for (const Case& c : {Case{{"Cash", "Bank", "Savings"}, {1, 2, 4}}, Case{{"Cash"}, {1}}}) {
        SCOPED_TRACE(c.accounts.front() + " and " + std::to_string(c.accounts.size() - 1) + " more");
        Select(c.accounts);
        const std::string statement = ReportStatement(SelectedAccountLists(m_report->accounts()), start, end);
        ProgressAtTheEnd wait;
        const std::shared_ptr<RowSet> rows =
            ReadReportRows(m_connection, statement, wait, {4, 0}, {.accountIds = c.ids});
        ASSERT_NE(rows, nullptr);
        // The count of rows read is exact at the end, whereas the expected number stays an
        // estimate from samples.
        EXPECT_EQ(wait.last.rowsRead, rows->rowCount());
        // 256 samples of 2,000 transactions: near, not exact.
        EXPECT_GT(wait.last.expectedRows, rows->rowCount() * 3 / 4);
        // For 1,000 rows read, the estimate has to lie above 750 and below 1,250.
        EXPECT_LT(wait.last.expectedRows, rows->rowCount() * 5 / 4);
    }
}

// The statement's rows whose date lies in each part's range, part by part.
std::vector<std::size_t> RowsPerPart(const RowSet& rows, const std::vector<std::string>& boundaries)
{
    // One more count than boundaries, because the rows after the last cut form a part as well.
    std::vector<std::size_t> counts(boundaries.size() + 1, 0);
    const int date = rows.columnIndex("TRANSDATE");
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::string_view text = rows.text(row, date);
        // The number of boundaries not later than the date is the index of its part. With cuts at
        // 03-03 and 03-06, a row of 03-02 goes to part 0, one of 03-03 to part 1 and one of 03-06
        // to part 2. The boundaries must be in ascending order for this search.
        ++counts[static_cast<std::size_t>(std::upper_bound(boundaries.begin(), boundaries.end(), text) -
                                          boundaries.begin())];
    }
    return counts;
}

TEST_F(ReportRowsTest, PartsAndTheEstimateFollowTheRowsWhereverTheIdsLie)
{
    struct IdCase
    {
        const char* name;
        std::function<std::int64_t(int)> idOf;
    };
    constexpr int Count = 2000;
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    // Ids say nothing here about where the transactions lie: the widest range does not fit in a
    // signed 64-bit difference, and in the last case half the rows sit on ids 1 to 1000 with a
    // vast gap after them. Cuts or samples placed evenly over the ids would fail there.
    const IdCase cases[] = {
        {"ids near 4e18", [](int i) { return 4'000'000'000'000'000'000 + i; }},
        {"ids from the smallest to the largest 64-bit number",
         [](int i) {
             // The arithmetic is unsigned so that it wraps instead of overflowing. The first id is
             // the smallest number, and each next one lies a step further on.
             const std::uint64_t step = std::numeric_limits<std::uint64_t>::max() / (Count - 1);
             // The division leaves a remainder, so steps alone would stop short of the largest
             // number; the last id is set to it directly.
             return i == Count ? std::numeric_limits<std::int64_t>::max()
                               : static_cast<std::int64_t>(static_cast<std::uint64_t>(Smallest) +
                                                           step * static_cast<std::uint64_t>(i - 1));
         }},
        // Milliseconds since 1970 times 1000 after older small ids, as files of today hold them.
        {"time-based ids after small ones",
         [](int i) { return i <= Count / 2 ? i : 1'735'689'600'000'000 + std::int64_t{i} * 86'400'000'000; }},
    };
    const DateValue start = EncodeDate(2009, 3, 1);
    const DateValue end = EncodeDate(2009, 3, 9);
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeReport(ShuffledTransactions(Count, c.idOf));
        const std::string statement = AllAccountsStatement(start, end);
        Query whole(m_connection);
        whole.setParamCheck(false);
        whole.setSql(statement);
        whole.Open();
        // The rows belong to the query, which therefore has to outlive every use of this
        // reference.
        const RowSet& expected = *whole.rows();
        ASSERT_GT(expected.rowCount(), static_cast<std::size_t>(Count) / 2);

        const ReportSplit split{4, 0};
        const std::vector<std::string> boundaries =
            PartBoundaries(m_connection, "2009-03-01", "2009-03-09", split);
        ASSERT_EQ(boundaries.size(), 3u);
        // Nine dates in four parts: two or three dates each.
        for (const std::size_t rows : RowsPerPart(expected, boundaries)) {
            // Two of nine equally full dates are about 22 percent of the rows and three about 33
            // percent, both between one eighth and three eighths. A part with one date, 11
            // percent, or with four, 44 percent, would fall outside.
            EXPECT_GT(rows, expected.rowCount() / 8);
            EXPECT_LT(rows, expected.rowCount() * 3 / 8);
        }
        ProgressAtTheEnd wait;
        const std::shared_ptr<RowSet> rows = ReadReportRows(m_connection, statement, wait, split);
        ASSERT_NE(rows, nullptr);
        // The cut and the estimate may use samples, but the rows themselves must match exactly,
        // whatever the ids are.
        EXPECT_EQ(DumpRows(*rows), DumpRows(expected));
        EXPECT_GT(wait.last.expectedRows, rows->rowCount() * 3 / 4);
        EXPECT_LT(wait.last.expectedRows, rows->rowCount() * 5 / 4);
    }
}

// The instruction of an EXPLAIN listing.
struct Instruction
{
    // For the instructions looked at here, p2 of a load is the register it writes, p3 of a seek or
    // an index comparison is the register of its key, and p4 is the loaded text or parameter name.
    std::string opcode;
    int p2 = 0;
    int p3 = 0;
    std::string p4;
};

std::vector<Instruction> Program(sqlite3* db, const std::string& sql)
{
    // EXPLAIN lists the program without running the statement, so the parameters of a part need no
    // values.
    const Statement explain = PrepareReading(db, "EXPLAIN " + sql);
    std::vector<Instruction> program;
    while (sqlite3_step(explain.get()) == SQLITE_ROW) {
        // The p4 column can be NULL, and a std::string must not be made from a null pointer. The
        // texts are copied because SQLite's pointers end with the next step.
        const auto* p4 = reinterpret_cast<const char*>(sqlite3_column_text(explain.get(), 5));
        program.push_back({reinterpret_cast<const char*>(sqlite3_column_text(explain.get(), 1)),
                           sqlite3_column_int(explain.get(), 3), sqlite3_column_int(explain.get(), 4),
                           p4 ? p4 : ""});
    }
    return program;
}

// What the key register of the first instruction named one of opcodes was loaded
// with before it: a text constant or a parameter's name.
std::string KeyOf(const std::vector<Instruction>& program, std::initializer_list<std::string_view> opcodes)
{
    // Takes the first match in program order. At least one opcode must be given, since the first
    // is named in the answer when none is found.
    const auto at = std::find_if(program.begin(), program.end(), [&](const Instruction& instruction) {
        return std::find(opcodes.begin(), opcodes.end(), instruction.opcode) != opcodes.end();
    });
    if (at == program.end())
        return "(no " + std::string(*opcodes.begin()) + ")";
    // Going backwards from the instruction finds the nearest earlier load of its key register, not
    // an older value of the same register. The reverse iterator starts at the instruction just
    // before it.
    for (auto load = std::make_reverse_iterator(at); load != program.rend(); ++load)
        if ((load->opcode == "String8" || load->opcode == "Variable") && load->p2 == at->p3)
            return load->p4;
    // This text and the one for a missing opcode equal no expected key, so a failed check prints
    // what went wrong.
    return "(not loaded)";
}

TEST_F(ReportRowsTest, EachPartWalksTheDateIndexOverItsOwnDatesOnly)
{
    MakeReport(ShuffledTransactions(400) + "CREATE INDEX BYDATE ON CHECKINGACCOUNT_V1 (TRANSDATE);");
    const std::string statement = AllAccountsStatement(EncodeDate(2009, 3, 2), EncodeDate(2009, 3, 6));
    struct PartCase
    {
        bool withFrom;
        bool withBefore;
        const char* seekFrom;
        const char* endAt;
    };
    // These are the first, a middle and the last part, then the whole range. An outer part keeps
    // the report's own date on its outer side and has a parameter at the cut.
    const PartCase cases[] = {
        {false, true, "2009-03-02", ":PartBefore"},
        {true, true, ":PartFrom", ":PartBefore"},
        {true, false, ":PartFrom", "2009-03-06"},
        {false, false, "2009-03-02", "2009-03-06"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(std::string(c.seekFrom) + " to " + c.endAt);
        const std::vector<Instruction> program =
            Program(m_connection.handle(), ReportPartStatement(statement, c.withFrom, c.withBefore));
        // The seek shows where the walk through the index begins. A key of 2009-03-02 for a later
        // part would mean that it passes over the dates of the parts before it.
        EXPECT_EQ(KeyOf(program, {"SeekGE", "SeekGT"}), c.seekFrom);
        // SQLite ends an inclusive range with IdxGT and an exclusive one with IdxGE, so either may
        // stand at the end of a part.
        EXPECT_EQ(KeyOf(program, {"IdxGT", "IdxGE"}), c.endAt);
    }
    // One part is the statement itself.
    EXPECT_EQ(ReportPartStatement(statement, false, false), statement);
}

struct WriterCase
{
    const char* journalMode;
    // Pairs the writer is fed at a time: enough to keep it committing while the
    // reports are read; in rollback mode each commit waits for the readers.
    int pairsAtATime;
};

// Another program commits a January and a December transaction together, and
// then removes them together, again and again, while reports of the year are
// read in two parts cut in June: each report holds both of a pair or neither.
TEST(ReportRowsBesideAWriter, PartsReadOneCommittedState)
{
    // The two rows lie on either side of the cut and are committed together. Their ids are NULL,
    // so SQLite numbers them after the 400 rows of June.
    const std::string pair =
        "BEGIN;" +
        Transactions("(NULL, 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, NULL, '2024-01-15'),"
                     "(NULL, 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, NULL, '2024-12-15')") +
        "COMMIT;\n";
    // June holds the ids 1 to 400, so this removes the pair and nothing else, again in one commit.
    const std::string pairAddedAndRemoved =
        pair + "BEGIN; DELETE FROM CHECKINGACCOUNT_V1 WHERE TRANSID > 400; COMMIT;\n";
    std::string june;
    // The days run from 10 to 29, twenty rows each: i = 1 gives the 11th, i = 19 the 29th and i =
    // 20 the 10th. They always have two digits, as the text order of dates needs.
    for (int i = 1; i <= 400; ++i)
        june += (i > 1 ? ",(" : "(") + std::to_string(i) +
                ", 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, NULL, "
                "'2024-06-" +
                std::to_string(10 + i % 20) + "')";
    const AccountLists cash{"CHECKINGACCOUNT_V1.ACCOUNTID=1", "CHECKINGACCOUNT_V1.TOACCOUNTID=1"};
    const DateValue start = EncodeDate(2024, 1, 1);
    const DateValue end = EncodeDate(2024, 12, 31);
    const std::string statement = ReportStatement(cash, start, end);
    const ReportSplit split{2, 0};
    for (const WriterCase& c : {WriterCase{"WAL", 200}, WriterCase{"DELETE", 50}}) {
        SCOPED_TRACE(c.journalMode);
        std::string pairs;
        for (int i = 0; i < c.pairsAtATime; ++i)
            pairs += pairAddedAndRemoved;
        const std::string path = MakeFinanceDb(std::string(AccountsSql) + Transactions(june));
        WriterProcess writer(path);
        // The first commit makes the log and its index, so the file is read in place.
        writer.run(std::string("PRAGMA journal_mode=") + c.journalMode + "; PRAGMA synchronous=OFF;" +
                   pairAddedAndRemoved);
        Connection connection;
        connection.setPath(path);
        connection.Open();
        // A snapshot would not change under the reads, and then the test would prove nothing about
        // a file that is being written.
        ASSERT_FALSE(connection.file()->isSnapshot());
        // Without a cut one part would read everything, and a single statement sees one state
        // anyway.
        ASSERT_EQ(PartBoundaries(connection, "2024-01-01", "2024-12-31", split).size(), 1u);
        PlainReadWait wait;
        for (int read = 0; read < 300; ++read) {
            // Fed before each read, so that commits are likely to fall between the starts of the
            // two parts.
            writer.feed(pairs);
            const std::shared_ptr<RowSet> rows = ReadReportRows(connection, statement, wait, split);
            ASSERT_NE(rows, nullptr);
            // A count of 401 would mean that one part saw the pair and the other did not.
            ASSERT_TRUE(rows->rowCount() == 400 || rows->rowCount() == 402) << "read " << read;
        }
        // Closed before the writer is told to finish, so that this connection can hold no lock in
        // the way of commits still waiting.
        connection.Close();
        EXPECT_EQ(writer.finish(), "");
    }
}

} // namespace
} // namespace quillet::test
