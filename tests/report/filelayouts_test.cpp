// Files of the companion application's older and current layouts: the rows a
// report gets from each, and which rows count.
#include "reporttesting.h"

#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/filelayout.h"
#include "report/readwait.h"
#include "report/reportrows.h"
#include "report/reportstatement.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

namespace quillet::test {
namespace {

// Three levels under Food, the delimiter " : ", a category whose parent is
// missing, one that is its own parent, two that are each other's parent (the
// walk up from Ping ends at Pong, the last one reached), and 64-bit time-based ids.
const char* const CurrentFile = R"sql(
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('CATEG_DELIMITER', ' : ');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1736000000000001, 'Cash', 'Cash', 'Open', 0, 1), (2, 'Bank', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Employer');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES
  (1, 'Food', 1, -1), (2, 'Groceries', 1, 1), (3, 'Organic', 0, 2), (4, 'Income', 1, -1),
  (5, 'Self', 1, 5), (6, 'Orphan', 1, 99), (7, 'Dining', 1, 1), (8, 'Ping', 1, 9), (9, 'Pong', 1, 8);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, TRANSDATE, DELETEDTIME) VALUES
  (1736000000000900, 1736000000000001, -1, 1, 'Withdrawal', 12.5, 'R', 'organic', 3, '2025-01-05T12:00:00', NULL),
  (1736000000000101, 1736000000000001, -1, 2, 'Deposit', 1000, '', 'pay', 4, '2025-01-05T00:00:00', NULL),
  (1736000000000102, 1736000000000001, -1, 1, 'Withdrawal', 99, 'R', 'deleted', 2, '2025-01-07', '2025-01-08T10:00:00'),
  (1736000000000103, 1736000000000001, -1, 1, 'Withdrawal', 50, 'R', 'split', -1, '2025-01-31T18:30:00', ''),
  (1736000000000104, 1736000000000001, -1, 1, 'Withdrawal', 5, 'V', 'void', 5, '2025-01-10', NULL),
  (1736000000000105, 1736000000000001, 2, -1, 'Transfer', 20, 'F', 'to bank', -1, '2025-01-15', ''),
  (1736000000000106, 1736000000000001, -1, 1, 'Withdrawal', 7, 'R', '', 6, '2025-01-31T08:00:00', NULL),
  (1736000000000107, 1736000000000001, -1, 1, 'Withdrawal', 3, 'D', 'self', 5, '2025-01-20', NULL),
  (1736000000000108, 2, -1, 1, 'Withdrawal', 4, 'X', 'loop', 8, '2025-01-21T09:15:00', NULL),
  (1736000000000109, 1736000000000001, -1, 1, 'Withdrawal', 8, 'R', 'next month', 2, '2025-02-01T00:00:00', NULL);
INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, SPLITTRANSAMOUNT, NOTES) VALUES
  (1736000000000211, 1736000000000103, 7, -10, ''), (1736000000000210, 1736000000000103, 2, 60, 'food part');
)sql";

// The titles DumpTable puts before the rows. Expected texts in this file are this line followed by
// the case's own rows, so a column added to or renamed in these reports changes every dump
// compared here.
const char* const Header =
    "DATE|AMOUNT|REAL AMOUNT|FROM ACCOUNT|TO ACCOUNT|PAYEE|CODE|CATEGORY|SUBCATEGORY|NOTES\n";

// A setting and the rows it should give, without the titles. Rows are in the dump's form: cells
// parted by |, one line per row, except where a cell's own text holds a line break, as in the
// notes "split\nfood part".
struct Counted
{
    const char* name;
    bool includeUnreconciled;
    const char* rows;
};

// Each test gets its own fixture, hence its own connection and report. Open has to come before
// Run, because Run uses the report that Open makes.
class FileLayoutsTest : public ::testing::Test
{
protected:
    // Points the connection at the file, opens it and builds a new report on it. The returned
    // reference is to the object held in m_report, so it is good only until the next call of Open,
    // which replaces that object.
    ReportData& Open(const std::string& path)
    {
        m_connection.setPath(path);
        m_connection.Open();
        m_report = std::make_unique<ReportData>(m_connection);
        // Both accounts of CurrentFile are chosen, which makes the transfer from Cash to Bank one
        // within the report: its AMOUNT is $20.00 and its REAL AMOUNT $0.00.
        for (int i = 0; i < m_report->accounts().count(); ++i)
            m_report->accounts().GetAccount(i)->Selected = true;
        return *m_report;
    }

    // Runs the open report over both days inclusive and returns the table as text. The outcome is
    // checked with EXPECT, so a run that fails is noted and the dump is still compared, which
    // shows what the table held.
    std::string Run(DateValue from, DateValue to)
    {
        PlainReadWait wait;
        EXPECT_EQ(m_report->RunReport(from, to, wait), ReportData::RunOutcome::Filled);
        return DumpTable(ReportTable(m_report->result()));
    }

    // The expected texts hold dollar signs and thousands commas, so the format is set for as long
    // as the fixture lives. Members are destroyed from the last to the first: the report goes
    // before the connection it was built on, and the format last.
    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

TEST_F(FileLayoutsTest, CurrentFileGivesTheTenColumnsOfEveryCountedRowAndPart)
{
    // Rows follow the full date text, then the transaction's id, then the part's id. On 31 January
    // the $7.00 row of 08:00 therefore precedes the split one of 18:30 despite its larger id, and
    // part 210 precedes 211. The split transaction of 50 gives its parts, 60 and -10, in place of
    // its own amount; a negative part of a withdrawal has a positive REAL AMOUNT. A part's note is
    // added below the transaction's, and an empty one adds no line.
    const Counted cases[] = {
        {"reconciled only", false,
         "2025-01-05|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries : Organic|organic\n"
         "2025-01-31|$7.00|-$7.00|Cash||Shop|Withdrawal|Orphan||\n"
         "2025-01-31|$60.00|-$60.00|Cash||Shop|Withdrawal|Food|Groceries|split\nfood part\n"
         "2025-01-31|-$10.00|$10.00|Cash||Shop|Withdrawal|Food|Dining|split\n"},
        {"every status but void", true,
         "2025-01-05|$1,000.00|$1,000.00|Cash||Employer|Deposit|Income||pay\n"
         "2025-01-05|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries : Organic|organic\n"
         "2025-01-15|$20.00|$0.00|Cash|Bank||Transfer|||to bank\n"
         "2025-01-20|$3.00|-$3.00|Cash||Shop|Withdrawal|Self||self\n"
         "2025-01-21|$4.00|-$4.00|Bank||Shop|Withdrawal|Pong|Ping|loop\n"
         "2025-01-31|$7.00|-$7.00|Cash||Shop|Withdrawal|Orphan||\n"
         "2025-01-31|$60.00|-$60.00|Cash||Shop|Withdrawal|Food|Groceries|split\nfood part\n"
         "2025-01-31|-$10.00|$10.00|Cash||Shop|Withdrawal|Food|Dining|split\n"},
    };
    for (const Counted& counted : cases) {
        SCOPED_TRACE(counted.name);
        ReportData& report = Open(MakeCurrentFinanceDb(CurrentFile));
        // Set before the run, because the status condition is part of the SQL the rows are read
        // with. Turning it on adds the empty status, F, D and X, but not V.
        report.setIncludeUnreconciled(counted.includeUnreconciled);
        EXPECT_EQ(Run(EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31)), std::string(Header) + counted.rows);
        // The next case opens a file of its own through the same connection, so this one is closed
        // first.
        m_connection.Close();
    }
}

// The count covers the chosen range and accounts, and depends on the setting at the time of the
// run.
TEST_F(FileLayoutsTest, ReconciledOnlyCountsWhatItLeavesOut)
{
    ReportData& report = Open(MakeCurrentFinanceDb(CurrentFile));
    Run(EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31));
    // The deposit, the transfer, the duplicate and the loop; not the void or the deleted one.
    EXPECT_EQ(report.notReconciledLeftOut(), 4);
    // The count is zero once unreconciled rows are in the report. The report is run again after
    // the change, and the void and deleted rows, still absent, are not counted as left out for
    // their status.
    report.setIncludeUnreconciled(true);
    Run(EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31));
    EXPECT_EQ(report.notReconciledLeftOut(), 0);
}

// Read in parts, the count of what a reconciled report leaves out is the sum of
// the parts' counts: the same rows as the statement read whole, and each
// transaction counted once, however many split parts it has, the void and the
// deleted ones never.
TEST_F(FileLayoutsTest, PartsCountWhatAReconciledReportLeavesOut)
{
    // No call of Run here: the test builds the statement itself and hands it to ReadReportRows, so
    // that it can choose the number of parts.
    ReportData& report = Open(MakeCurrentFinanceDb(CurrentFile));
    const AccountLists lists = SelectedAccountLists(report.accounts());
    const DateValue from = EncodeDate(2025, 1, 1);
    const DateValue to = EncodeDate(2025, 1, 31);
    // With false as the last value the statement keeps to STATUS="R", the kind of report that has
    // something to leave out.
    const std::string statement = ReportStatement(lists, from, to, {report.layout(), false});
    for (const unsigned parts : {2u, 3u, 5u}) {
        SCOPED_TRACE(parts);
        // Starts with the statement that counts, and is passed by address: the read fills in
        // total, which is checked after the rows.
        RangeCount leftOut{NotReconciledCountStatement(lists, from, to, report.layout())};
        PlainReadWait wait;
        // A null result would be dereferenced below, so the check after this call is an ASSERT,
        // which ends the test.
        const std::shared_ptr<RowSet> rows =
            ReadReportRows(m_connection, statement, wait, {parts, 0}, {}, &leftOut);
        ASSERT_NE(rows, nullptr);
        PlainReadWait wholeWait;
        // The yardstick is the same statement read as one part, without a count.
        const std::shared_ptr<RowSet> whole = ReadReportRows(m_connection, statement, wholeWait, {1, 0});
        ASSERT_EQ(rows->rowCount(), whole->rowCount());
        // Rows are compared by position, so this checks order as well as content: parts put
        // together in the wrong sequence fail even when no row is lost. The number of columns is
        // taken from the first store.
        for (std::size_t row = 0; row < rows->rowCount(); ++row)
            for (int column = 0; column < static_cast<int>(rows->store(0).columnCount()); ++column)
                ASSERT_EQ(rows->text(row, column), whole->text(row, column)) << row << ", " << column;
        // The deposit, the transfer, the duplicate and the loop.
        EXPECT_EQ(leftOut.total, 4);
    }
}

// The first and last day are the same, so both bounds fall on 5 January. Midnight (T00:00:00) and
// noon (T12:00:00) must both lie between them, and the midnight row comes first although it was
// inserted second.
TEST_F(FileLayoutsTest, ARangeOfOneDayHoldsItsRowsWithAndWithoutTimes)
{
    Open(MakeCurrentFinanceDb(CurrentFile)).setIncludeUnreconciled(true);
    EXPECT_EQ(Run(EncodeDate(2025, 1, 5), EncodeDate(2025, 1, 5)),
              std::string(Header) +
                  "2025-01-05|$1,000.00|$1,000.00|Cash||Employer|Deposit|Income||pay\n"
                  "2025-01-05|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries : Organic|organic\n");
}

// The layout is read from what the file holds, with no version given. A single added column turns
// on deletedTime alone.
TEST_F(FileLayoutsTest, LayoutIsToldByTablesAndColumns)
{
    // The two current files differ only in their rows. The empty one has no splits, although the
    // inserts of CurrentFile go into a parts table it did not have to create: the flag needs
    // parts, not just their table. The delimiter likewise comes from the INFOTABLE_V1 row.
    const std::string described = MakeFinanceDb("");
    const std::string deleting = MakeFinanceDb("ALTER TABLE CHECKINGACCOUNT_V1 ADD COLUMN DELETEDTIME TEXT;");
    const std::string current = MakeCurrentFinanceDb("");
    const std::string currentWithParts = MakeCurrentFinanceDb(CurrentFile);
    // The cases point to the paths above, which outlive them. Fields not named in an initializer
    // keep their defaults, so {} expects a layout with nothing turned on.
    const struct
    {
        const std::string* path;
        FileLayout layout;
    } cases[] = {
        {&described, {}},
        {&deleting, {.deletedTime = true}},
        {&current, {.nestedCategories = true, .deletedTime = true}},
        {&currentWithParts,
         {.nestedCategories = true, .deletedTime = true, .splits = true, .splitNotes = true,
          .categoryDelimiter = " : "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.path);
        Connection connection;
        connection.setPath(*c.path);
        connection.Open();
        EXPECT_EQ(ReadFileLayout(connection.handle()), c.layout);
    }
}

// Version 16 of the older layout: deleted transactions keep their rows.
TEST_F(FileLayoutsTest, OlderFileLeavesOutDeletedRowsAndKeepsItsStatement)
{
    // Of the three transactions, the first has a NULL mark, the second a time and the third an
    // empty text; only the time means deleted. The third also has a NULL sub-category, which shows
    // as an empty SUBCATEGORY cell beside Food.
    const std::string path = MakeFinanceDb(std::string(AccountsSql) +
                                           "ALTER TABLE CHECKINGACCOUNT_V1 ADD COLUMN DELETEDTIME TEXT;" +
                                           Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'kept', 1, 1, "
                                                        "'2009-03-01'), (2, 1, -1, 1, 'Withdrawal', 3, 'R', "
                                                        "'deleted', 1, 1, '2009-03-02'), (3, 1, -1, 1, "
                                                        "'Withdrawal', 4, 'R', 'empty mark', 1, NULL, '2009-03-03')") +
                                           "UPDATE CHECKINGACCOUNT_V1 SET DELETEDTIME='2009-04-01T10:00:00' WHERE TRANSID=2;"
                                           "UPDATE CHECKINGACCOUNT_V1 SET DELETEDTIME='' WHERE TRANSID=3;");
    ReportData& report = Open(path);
    EXPECT_EQ(Run(EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31)),
              std::string(Header) + "2009-03-01|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries|kept\n"
                                    "2009-03-03|$4.00|-$4.00|Cash||Shop|Withdrawal|Food||empty mark\n");
    // The statement without a layout is the base for the comparison. The one for this file may
    // differ from it by a single condition.
    const std::string described =
        ReportStatement(SelectedAccountLists(report.accounts()), EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31));
    const std::string statement = ReportStatement(SelectedAccountLists(report.accounts()), EncodeDate(2009, 3, 1),
                                                  EncodeDate(2009, 3, 31), {report.layout(), false});
    const std::string reconciled = "CHECKINGACCOUNT_V1.STATUS=\"R\"";
    std::string expected = described;
    // The condition goes directly after the status test. IFNULL makes NULL and '' alike: a plain
    // comparison of NULL with '' is not true in SQL and would drop the first transaction too.
    expected.insert(described.find(reconciled) + reconciled.size(),
                    " AND IFNULL(CHECKINGACCOUNT_V1.DELETEDTIME,'')=''");
    EXPECT_EQ(statement, expected);
}

// Compares the text of the statements, not their rows, so even a harmless change of spacing or
// order fails here.
TEST_F(FileLayoutsTest, OlderFileWithoutDeletedColumnOrPartsRunsTheDescribedStatement)
{
    ReportData& report = Open(MakeFinanceDb(AccountsSql));
    const AccountLists lists = SelectedAccountLists(report.accounts());
    EXPECT_EQ(ReportStatement(lists, EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31), {report.layout(), false}),
              ReportStatement(lists, EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31)));
}

// Split parts in a file of the older layout, with a sub-category of their own and no notes.
TEST_F(FileLayoutsTest, OlderFileGivesARowPerSplitPart)
{
    // The older parts table has SUBCATEGID and no NOTES, so both rows of the split transaction
    // show only its note, "shop". Part 6 is inserted after part 7 but comes first, as parts go by
    // SPLITTRANSID. The second transaction has no parts and gives one row with its own category.
    const std::string path = MakeFinanceDb(
        std::string(AccountsSql) +
        "CREATE TABLE SPLITTRANSACTIONS_V1 (SPLITTRANSID INTEGER PRIMARY KEY, TRANSID INTEGER NOT NULL,"
        " CATEGID INTEGER, SUBCATEGID INTEGER, SPLITTRANSAMOUNT NUMERIC);" +
        Transactions("(1, 1, -1, 1, 'Withdrawal', 30, 'R', 'shop', -1, -1, '2009-03-01'),"
                     "(2, 1, -1, 2, 'Deposit', 5, 'R', 'plain', 2, 2, '2009-03-01')") +
        "INSERT INTO SPLITTRANSACTIONS_V1 VALUES (7, 1, 1, 3, 20), (6, 1, 2, 2, 10);");
    Open(path);
    EXPECT_EQ(Run(EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31)),
              std::string(Header) + "2009-03-01|$10.00|-$10.00|Cash||Shop|Withdrawal|Bills|Power|shop\n"
                                    "2009-03-01|$20.00|-$20.00|Cash||Shop|Withdrawal|Food|Snacks|shop\n"
                                    "2009-03-01|$5.00|$5.00|Cash||Employer|Deposit|Bills|Power|plain\n");
}

// A part's bounds are half-open, from PartFrom up to but not including PartBefore, so a row on the
// border of two parts belongs to one of them only.
TEST_F(FileLayoutsTest, PartStatementsKeepTheirOrderAfterTheirBounds)
{
    ReportData& report = Open(MakeCurrentFinanceDb(CurrentFile));
    const std::string statement = ReportStatement(SelectedAccountLists(report.accounts()), EncodeDate(2025, 1, 1),
                                                  EncodeDate(2025, 1, 31), {report.layout(), false});
    // The two flags ask for the lower and the upper bound. Both are on here, as for a part in the
    // middle.
    const std::string part = ReportPartStatement(statement, true, true);
    EXPECT_NE(part.find(" AND CHECKINGACCOUNT_V1.TRANSDATE>=:PartFrom AND CHECKINGACCOUNT_V1.TRANSDATE<"
                        ":PartBefore AND ("),
              std::string::npos)
        << part;
    // The bounds have to go into the WHERE clause and leave ORDER BY at the end, since a condition
    // after it would not be valid SQL.
    EXPECT_TRUE(part.ends_with(" ORDER BY CHECKINGACCOUNT_V1.TRANSDATE,CHECKINGACCOUNT_V1.TRANSID,"
                               "QVSPLIT.SPLITTRANSID"))
        << part;
    // The last part ends where the report does, times of its last day included.
    EXPECT_NE(ReportPartStatement(statement, true, false).find("CHECKINGACCOUNT_V1.TRANSDATE<=\"2025-01-31~\""),
              std::string::npos);
}

} // namespace
} // namespace quillet::test
