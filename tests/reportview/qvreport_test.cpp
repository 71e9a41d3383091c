/*
 * Runs a TQVReport against small SQLite databases and checks that the table, the total label and
 * the stored result agree. A test usually fills the database through MakeReport, picks accounts
 * with Select and fills the table with Run; a filter set afterwards narrows rows and total until
 * the next Run drops it. Accounts are loaded by the report's constructor, so rows for extra
 * accounts go into the SQL given to MakeReport. Money is held in ten-thousandths, so 50000 stands
 * for $5.00. Table row 0 holds the headers and data begins at row 1.
 */
#include "reportviewtesting.h"

#include "db/dberror.h"
#include "db/expressiondepth.h"
#include "report/reportstatement.h"
#include "report/reporttable.h"
#include "report/rowfilter.h"
#include "reportview/reportgrid.h"
#include "support/dumps.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QLabel>
#include <QSignalSpy>

#include <optional>

namespace quillet::test {
namespace {

std::string Label(const TQVReport& report)
{
    // The label is looked up by its object name, so renaming FTotalLabel in the view breaks the
    // tests that read the total as text.
    return ViewPart<QLabel>(report, "FTotalLabel").text().toStdString();
}

// The NOTES of the table rows, joined by ",": one empty text for the empty row 1.
std::string ShownNotes(const ReportTable& table)
{
    // Starts at row 1 to skip the headers; column 9 is NOTES, the last of the ten columns. A
    // result without rows and a single row with an empty note both come back as "", so tests that
    // must tell them apart compare DumpTable instead.
    std::string notes;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (row > 1)
            notes += ',';
        notes += table.cellText(row, 9);
    }
    return notes;
}

// The header line as DumpTable writes it. Its order fixes the column numbers used below: 1 is
// AMOUNT, 2 is REAL AMOUNT and 9 is NOTES.
const char* const Header =
    "DATE|AMOUNT|REAL AMOUNT|FROM ACCOUNT|TO ACCOUNT|PAYEE|CODE|CATEGORY|SUBCATEGORY|NOTES\n";
// Nine bars make ten empty cells. A report without rows keeps one such blank row under the header
// instead of shrinking to the header alone.
const char* const EmptyRow = "|||||||||\n";

using RunTest = ReportTest;

TEST_F(RunTest, LoadsOpenAccountsUnselected)
{
    // An empty SQL text adds nothing to the fixture's own accounts, so the dump below shows what
    // every test in this file starts from.
    TQVReport& report = MakeReport("");
    std::string dump;
    for (int i = 0; i < report.data().accounts().count(); ++i) {
        // Currency name and symbols are appended without a separator, so the expected lines, which
        // end right after the currency id, also prove that these three texts are still empty after
        // loading.
        const TQVRAccount& account = *report.data().accounts().GetAccount(i);
        dump += std::to_string(account.AccountId) + " " + account.AccountName + " " +
                std::to_string(account.InitialBal) + " " + std::to_string(account.CurrencyId) +
                (account.Selected ? " selected" : "") + account.CurrencyName + account.PfxSymbol +
                account.SfxSymbol + "\n";
    }
    // Account 3 is missing because it is closed; it appears as "Old" in a later test, where a
    // transfer still names it. The balance 105000 is $10.50.
    EXPECT_EQ(dump, "1 Cash 105000 1\n2 Bank 0 1\n4 Savings -22500 2\n");
}

TEST_F(RunTest, AccountLoadFailurePassesOutOfTheConstructor)
{
    // This database has no account table, so the load in the constructor fails. The path is set on
    // the connection directly because MakeReport would build a report itself.
    m_connection.setPath(MakeDb("CREATE TABLE OTHER (A);"));
    EXPECT_THROW({ TQVReport report(&m_tab, m_connection); }, EDatabaseError);
    // The report is built as a child of the tab. When its constructor throws, the base parts
    // already built are destroyed again, and the tab must not be left with a half-built child.
    EXPECT_TRUE(m_tab.findChildren<TQVReport*>().isEmpty());
}

// One selection of accounts with the rows and the total it must give. The transactions stay the
// same for all cases, so differences in sign come from the selection alone.
struct SideCase
{
    const char* name;
    std::vector<std::string> accounts;
    const char* rows;
    const char* total;
};

TEST_F(RunTest, RealAmountFollowsTypeAndSelectedSides)
{
    // The columns are id, account, target account, payee, type, amount, status, notes, category,
    // subcategory and date; -1 stands for no target. The rows cover a withdrawal, a deposit,
    // transfers in several directions and a deposit that has a target account.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'lunch', 1, 1, '2009-03-01'),
        (2, 1, -1, 2, 'Deposit', 100, 'R', NULL, 2, NULL, '2009-03-02'),
        (3, 1, 2, 1, 'Transfer', 40, 'R', NULL, NULL, NULL, '2009-03-03'),
        (4, 3, 1, 1, 'Transfer', 7.25, 'R', NULL, NULL, NULL, '2009-03-04'),
        (5, 2, 4, 1, 'Transfer', 5, 'R', NULL, NULL, NULL, '2009-03-05'),
        (6, 4, 2, 2, 'Deposit', 3, 'R', NULL, NULL, NULL, '2009-03-06'))"));
    // A transfer counts as positive when just its target is selected, negative when just its
    // source is, and zero when both are. Transfer 3 from Cash to Bank is therefore $0.00 in the
    // first case and $40.00 in the second. For the first total: -12.50 + 100 + 0 + 7.25 - 5 + 3 =
    // 92.75.
    const SideCase cases[] = {
        {"withdrawal negative, transfer between selected zero, from the closed account positive",
         {"Cash", "Bank"},
         "2009-03-01|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries|lunch\n"
         "2009-03-02|$100.00|$100.00|Cash||Employer|Deposit|Bills||\n"
         "2009-03-03|$40.00|$0.00|Cash|Bank|Shop|Transfer|||\n"
         "2009-03-04|$7.25|$7.25|Old|Cash|Shop|Transfer|||\n"
         "2009-03-05|$5.00|-$5.00|Bank|Savings|Shop|Transfer|||\n"
         "2009-03-06|$3.00|$3.00|Savings|Bank|Employer|Deposit|||\n",
         "$92.75"},
        {"target side only, and another type whose target is selected",
         {"Bank"},
         "2009-03-03|$40.00|$40.00|Cash|Bank|Shop|Transfer|||\n"
         "2009-03-05|$5.00|-$5.00|Bank|Savings|Shop|Transfer|||\n"
         "2009-03-06|$3.00|$3.00|Savings|Bank|Employer|Deposit|||\n",
         "$38.00"},
        {"source side only",
         {"Savings"},
         "2009-03-05|$5.00|$5.00|Bank|Savings|Shop|Transfer|||\n"
         "2009-03-06|$3.00|$3.00|Savings|Bank|Employer|Deposit|||\n",
         "$8.00"},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Select replaces the selection of the case before, and the new Run rebuilds the table, so
        // the cases can share one report.
        Select(c.accounts);
        Run(2009, 3, 1, 2009, 3, 31);
        EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) + c.rows);
        // The label text and the stored total are compared separately, since the view could show
        // an old text while the result is already new, or the other way round.
        EXPECT_EQ(Label(*m_report), c.total);
        EXPECT_EQ(MoneyText(m_report->result()->total()), c.total);
    }
}

TEST_F(RunTest, ReportsReconciledRowsInTheDateRangeBothEndsIncluded)
{
    // The amounts are powers of two, so a total names exactly the rows it was made from: 18 can
    // only be 2 + 16, the first and the last day. Rows 3 and 4 lie inside the range but have a
    // status other than 'R'.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 1, 'R', 'before', NULL, NULL, '2009-02-28'),
        (2, 1, -1, 1, 'Deposit', 2, 'R', 'first day', NULL, NULL, '2009-03-01'),
        (3, 1, -1, 1, 'Deposit', 4, 'V', 'void', NULL, NULL, '2009-03-10'),
        (4, 1, -1, 1, 'Deposit', 8, '', 'unreconciled', NULL, NULL, '2009-03-11'),
        (5, 1, -1, 1, 'Deposit', 16, 'R', 'last day', NULL, NULL, '2009-03-31'),
        (6, 1, -1, 1, 'Deposit', 32, 'R', 'after', NULL, NULL, '2009-04-01'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(ShownNotes(m_report->table()), "first day,last day");
    EXPECT_EQ(Label(*m_report), "$18.00");
    // The result keeps the dates that were asked for, not those of the first and last row found.
    EXPECT_EQ(m_report->result()->startDate(), EncodeDate(2009, 3, 1));
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
}

TEST_F(RunTest, StartAfterEndGivesAnEmptyTable)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Deposit', 2, 'R', 'x', NULL, NULL, '2009-03-15')"));
    Select({"Cash"});
    // A reversed range is no error: nothing throws, the blank row is shown and the total becomes
    // zero, although a row dated between the two days exists.
    Run(2009, 3, 31, 2009, 3, 1);
    EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) + EmptyRow);
    EXPECT_EQ(m_report->result()->total(), 0);
    EXPECT_EQ(Label(*m_report), "$0.00");
}

TEST_F(RunTest, KeysMatchingNoRowGiveEmptyTexts)
{
    // Target account, payee, category and subcategory all point at rows that do not exist. The
    // transaction must still be listed, with empty cells for the missing names; a lookup that
    // dropped unmatched rows would lose money from the total.
    MakeReport(Transactions("(1, 1, 99, 99, 'Deposit', 1, 'R', NULL, 99, 99, '2009-03-01')"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 1);
    EXPECT_EQ(DumpTable(m_report->table()),
              std::string(Header) + "2009-03-01|$1.00|$1.00|Cash|||Deposit|||\n");
}

TEST_F(RunTest, NoSelectedAccountOnlyTellsTheUser)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', 1, 1, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', 2, NULL, '2009-03-02'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    // The filter leaves only the deposit, so the table and total saved here differ from an
    // unfiltered run. That shows below whether the refused run kept the filtered rows or refilled
    // the table.
    m_report->AddFilter("TRANSCODE", "Deposit", "OR");
    const std::string table = DumpTable(m_report->table());
    const std::string categories = DumpCategories(m_report->data().categories());

    Select({});
    // Other dates are used on purpose: if the refused run stored its dates before looking at the
    // selection, the checks of startDate and endDate would fail.
    Run(2009, 1, 1, 2009, 1, 31);

    EXPECT_EQ(m_dialogs.log,
              std::vector<std::string>{"Information: You have to select at least one account."});
    // Table, categories, total and dates stay those of the last good run.
    EXPECT_EQ(DumpTable(m_report->table()), table);
    EXPECT_EQ(DumpCategories(m_report->data().categories()), categories);
    EXPECT_EQ(m_report->result()->total(), 50000);
    EXPECT_EQ(Label(*m_report), "$5.00");
    EXPECT_EQ(m_report->result()->startDate(), EncodeDate(2009, 3, 1));
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
    // The query and the filter do not survive the refused run: the data set is closed and the
    // filter text is empty, while the table goes on showing the rows that were filtered before.
    EXPECT_FALSE(m_report->DataSet().IsOpen());
    EXPECT_EQ(m_report->Filter(), "");

    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(ShownNotes(m_report->table()), "one,two");
    // The log still holds the single message from before, so the good run added none.
    EXPECT_EQ(m_dialogs.log.size(), 1u);
}

TEST_F(RunTest, ANewRunDropsTheFilter)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', NULL, NULL, '2009-03-02'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    m_report->AddFilter("TRANSCODE", "Deposit", "OR");
    // An ASSERT, because the rest proves nothing unless the filter was really in force before the
    // second run.
    ASSERT_EQ(ShownNotes(m_report->table()), "one");
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_EQ(ShownNotes(m_report->table()), "one,two");
    // 5 - 2 = 3: the total, too, is again that of both rows.
    EXPECT_EQ(Label(*m_report), "$3.00");
}

TEST_F(RunTest, TableOutlivesTheClosedConnection)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', NULL, NULL, '2009-03-02'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    const std::string table = DumpTable(m_report->table());
    // Closing the connection also closes the report's data set. The table keeps its own copy of
    // the texts, so it can still be read.
    m_connection.Close();
    EXPECT_FALSE(m_report->DataSet().IsOpen());
    // With the data set closed there are no rows to test, so the filter must leave the table and
    // the total as they are instead of emptying them.
    m_report->AddFilter("NOTES", "one", "OR");
    EXPECT_EQ(DumpTable(m_report->table()), table);
    EXPECT_EQ(Label(*m_report), "$3.00");
}

TEST_F(RunTest, CollectsCategoriesInFirstSeenOrderUnaffectedByTheFilter)
{
    // Row 3 has neither category nor subcategory and still opens an entry with an empty name; row
    // 8 later adds Snacks to it. That is why ": Snacks" stands before "food", which first appears
    // in row 7. Rows 5 and 6 add subcategories to entries that exist already, and row 4 repeats a
    // pair and adds nothing.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 1, 'R', NULL, 1, 1, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 1, 'R', NULL, 2, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, NULL, '2009-03-03'),
        (4, 1, -1, 1, 'Deposit', 1, 'R', NULL, 1, 1, '2009-03-04'),
        (5, 1, -1, 1, 'Deposit', 1, 'R', NULL, 1, 3, '2009-03-05'),
        (6, 1, -1, 1, 'Deposit', 1, 'R', NULL, 2, 2, '2009-03-06'),
        (7, 1, -1, 1, 'Deposit', 1, 'R', NULL, 4, NULL, '2009-03-07'),
        (8, 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, 3, '2009-03-08'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    // "Food" and "food" stay two entries, since names are compared with their letter case.
    const std::string expected = "Food: Groceries, Snacks\nBills: Power\n: Snacks\nfood:\n";
    EXPECT_EQ(DumpCategories(m_report->data().categories()), expected);
    m_report->AddFilter("CATEGNAME", "Bills", "AND");
    EXPECT_EQ(DumpCategories(m_report->data().categories()), expected);
    // A new run collects afresh. With only rows 7 and 8 in the range, "food" is now seen first and
    // the empty name second, so the order turns round.
    Run(2009, 3, 7, 2009, 3, 8);
    EXPECT_EQ(DumpCategories(m_report->data().categories()), "food:\n: Snacks\n");
}

TEST_F(RunTest, FillsRowCountsWithoutStaleTexts)
{
    // The recursive query makes 50 deposits of 1 to 50 dollars on consecutive days from
    // 2009-01-01, so number 50 falls on 2009-02-19, the end date of the first run.
    MakeReport(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
        INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
          NOTES, TRANSDATE)
        SELECT i, 1, -1, 1, 'Deposit', i, 'R', 'note ' || i, date('2009-01-01', '+' || (i - 1) || ' days') FROM n;)");
    Select({"Cash"});

    Run(2009, 1, 1, 2009, 2, 19);
    // 51 is the header and 50 rows; the total is 50 * 51 / 2 = 1275.
    EXPECT_EQ(m_report->table().rowCount(), 51);
    EXPECT_EQ(m_report->table().cellText(50, 9), "note 50");
    EXPECT_EQ(Label(*m_report), "$1,275.00");

    Run(2009, 1, 1, 2009, 1, 3);
    EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) +
                                                "2009-01-01|$1.00|$1.00|Cash||Shop|Deposit|||note 1\n"
                                                "2009-01-02|$2.00|$2.00|Cash||Shop|Deposit|||note 2\n"
                                                "2009-01-03|$3.00|$3.00|Cash||Shop|Deposit|||note 3\n");
    // Row 4 lies past the end of the table now and held "note 4" in the run before. It must read
    // as empty and not give back the old text.
    EXPECT_EQ(m_report->table().cellText(4, 9), "");

    // The same must hold when a filter shrinks the table, here from three rows to one, and when a
    // run finds nothing at all.
    m_report->SetFilter("NOTES='note 2'");
    EXPECT_EQ(DumpTable(m_report->table()),
              std::string(Header) + "2009-01-02|$2.00|$2.00|Cash||Shop|Deposit|||note 2\n");

    Run(2008, 1, 1, 2008, 12, 31);
    EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) + EmptyRow);
    EXPECT_EQ(Label(*m_report), "$0.00");
}

TEST_F(RunTest, TotalIsTheExactSumOfTheShownAmounts)
{
    // Amounts such as 0.1 and 0.2 have no exact binary form, so a sum in floating point could
    // drift. Added as whole ten-thousandths they give 1000 + 2000 + 3000 + 12345678900 - 100 =
    // 12345684800.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 0.1, 'R', NULL, NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 0.2, 'R', NULL, NULL, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 0.3, 'R', NULL, NULL, NULL, '2009-03-03'),
        (4, 1, -1, 1, 'Deposit', 1234567.89, 'R', NULL, NULL, NULL, '2009-03-04'),
        (5, 1, -1, 1, 'Withdrawal', 0.01, 'R', NULL, NULL, NULL, '2009-03-05'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(m_report->result()->total(), 12345684800);
    EXPECT_EQ(Label(*m_report), "$1,234,568.48");
}

// A pair of separator marks with the texts a run must show under them. Rows and amounts are the
// same for all cases.
struct DecimalMarkCase
{
    const char* decimalMark;
    const char* groupMark;
    const char* rows;
    const char* total;
};

TEST_F(RunTest, ReadsRealAmountWithTheDecimalMark)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Withdrawal', 12.5, 'R', NULL, NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 1234.5, 'R', NULL, NULL, NULL, '2009-03-02'))"));
    const DecimalMarkCase cases[] = {
        {".", ",",
         "2009-03-01|$12.50|-$12.50|Cash||Shop|Withdrawal|||\n2009-03-02|$1,234.50|$1,234.50|Cash||Shop|"
         "Deposit|||\n",
         "$1,222.00"},
        {",", ".",
         "2009-03-01|$12,50|-$12,50|Cash||Shop|Withdrawal|||\n2009-03-02|$1.234,50|$1.234,50|Cash||Shop|"
         "Deposit|||\n",
         "$1.222,00"},
    };
    Select({"Cash"});
    for (const DecimalMarkCase& c : cases) {
        SCOPED_TRACE(c.decimalMark);
        // The marks are set before Run because the run writes the amounts with them and must also
        // read the real amounts correctly for the total. In both cases the total is 1234.50 -
        // 12.50 = 1222.
        MoneyFormat.DecimalMark = c.decimalMark;
        MoneyFormat.GroupMark = c.groupMark;
        Run(2009, 3, 1, 2009, 3, 31);
        EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) + c.rows);
        EXPECT_EQ(Label(*m_report), c.total);
    }
}

TEST_F(RunTest, TextsStayAsFilledWhenTheMoneySettingsChange)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', NULL, NULL, NULL, '2009-03-01')"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    const std::string filled = DumpTable(m_report->table());
    // These changes come after the fill and no Run follows. The cells and the total are stored as
    // finished texts, so neither may pick up the new symbol or order.
    MoneyFormat.CurrencySymbol = "€";
    MoneyFormat.PositiveCurrencyOrder = 1;
    MoneyFormat.NegativeCurrencyOrder = 5;
    EXPECT_EQ(DumpTable(m_report->table()), filled);
    EXPECT_EQ(Label(*m_report), "-$12.50");
}

// A fill that an amount stops shows the rows before it, their total and the
// run's dates, everywhere alike, and then passes the failure on.
TEST_F(RunTest, UnreadableRealAmountEndsTheFillWithTheTotalOfTheRowsBeforeIt)
{
    // Row 2 has no amount, so its real amount is an empty text that cannot be converted. Row 3 is
    // sound but comes later and must not be reached.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', NULL, 'R', 'no amount', NULL, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 7, 'R', 'three', NULL, NULL, '2009-03-03'))"));
    Select({"Cash"});
    // A run over an empty month first sets the total to $0.00 and the dates to February, so values
    // left over from it cannot pass for those of the failing run.
    Run(2009, 2, 1, 2009, 2, 28);
    ASSERT_EQ(Label(*m_report), "$0.00");

    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked as well.
    try {
        Run(2009, 3, 1, 2009, 3, 31);
        ADD_FAILURE() << "the fill went through";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid floating point value");
    }
    // The failing row stays in the table as far as it was filled: date and amount were written,
    // then the real amount stopped it. Its missing amount shows as $0.00.
    EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) +
                                                "2009-03-01|$5.00|$5.00|Cash||Shop|Deposit|||one\n"
                                                "2009-03-02|$0.00||||||||\n");
    EXPECT_EQ(m_report->result()->total(), 50000);
    EXPECT_EQ(Label(*m_report), "$5.00");
    EXPECT_EQ(m_report->result()->startDate(), EncodeDate(2009, 3, 1));
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
    EXPECT_EQ(m_report->result()->error(), "'' is not a valid floating point value");
    // The printed rows leave out the row that failed, while the grid model, which does not count
    // the header, still has both table rows.
    EXPECT_EQ(m_report->shownRows()->order.size(), 1u);
    EXPECT_EQ(ViewPart<ReportGrid>(*m_report, "FGrid").model()->rowCount(), 2);
}

// Each amount fits the money range, their sum does not.
TEST_F(RunTest, TotalBeyondTheMoneyRangeEndsTheFillWithTheTotalOfTheRowsBeforeIt)
{
    // 900 trillion dollars are 9 * 10^18 ten-thousandths, just below the signed 64-bit limit of
    // about 9.22 * 10^18, so two of them in one total overflow. The March rows test the upper end,
    // the April withdrawals the lower.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 900000000000000, 'R', NULL, NULL, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 900000000000000, 'R', NULL, NULL, NULL, '2009-03-03'),
        (4, 1, -1, 1, 'Withdrawal', 900000000000000, 'R', NULL, NULL, NULL, '2009-04-02'),
        (5, 1, -1, 1, 'Withdrawal', 900000000000000, 'R', NULL, NULL, NULL, '2009-04-03'))"));
    Select({"Cash"});
    const struct
    {
        int month;
        const char* lastRow;
        const char* total;
    } cases[] = {
        {3, "2009-03-03|$900,000,000,000,000.00||||||||\n", "$900,000,000,000,000.00"},
        {4, "2009-04-03|$900,000,000,000,000.00||||||||\n", "-$900,000,000,000,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        // Running over March 1 alone puts $5.00 into the label, so the total checked after the
        // failure cannot be one left from the case before.
        Run(2009, 3, 1, 2009, 3, 1);
        ASSERT_EQ(Label(*m_report), "$5.00");
        try {
            Run(2009, c.month, 2, 2009, c.month, 3);
            ADD_FAILURE() << "the fill went through";
        } catch (const std::overflow_error& error) {
            EXPECT_STREQ(error.what(), "The total of the amounts is too large");
        }
        const std::string table = DumpTable(m_report->table());
        // Starting the search at size - 2 skips the newline that ends the dump, so the one found
        // ends the line before the last and the rest is the last row. It holds date and amount but
        // no real amount, as the sum failed there.
        EXPECT_EQ(table.substr(table.rfind('\n', table.size() - 2) + 1), c.lastRow);
        EXPECT_EQ(MoneyText(m_report->result()->total()), c.total);
        EXPECT_EQ(Label(*m_report), c.total);
        EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, c.month, 3));
        EXPECT_EQ(ViewPart<ReportGrid>(*m_report, "FGrid").model()->rowCount(), 2);
    }
}

TEST_F(RunTest, AccountIdsBeyond32BitsSelectOnlyTheirOwnRows)
{
    // 4294967297 is 1 when cut to 32 bits.
    MakeReport("INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES "
               "(4294967297, 'Far', 'Open', 0, 1);" +
               Transactions("(1, 1, -1, 1, 'Deposit', 1, 'R', 'near', NULL, NULL, '2024-01-01'),"
                            "(2, 4294967297, -1, 1, 'Deposit', 2, 'R', 'far', NULL, NULL, '2024-01-02')"));
    // Checks the loading on its own, so a cut id is noticed here and not first through wrong rows.
    EXPECT_EQ(m_report->data().accounts().FindAccount("Far")->AccountId, 4294967297);
    // Cash, with id 1, is not selected. A statement that cut the id would therefore list "near"
    // instead of "far".
    Select({"Far"});
    Run(2024, 1, 1, 2024, 1, 31);
    EXPECT_EQ(ShownNotes(m_report->table()), "far");
}

// Up to the most accounts whose conditions fit SQLite's expression depth the
// statement lists them one by one; beyond, as one list, with the same rows.
TEST_F(RunTest, ReportOverMoreAccountsThanTheExpressionDepthAllowsListsTheirRows)
{
    // Each listed account takes two levels of the depth, with nine kept for the rest of the
    // statement. A limit of 1000, for example, gives (1000 - 9) / 2 = 495 accounts, rounded down.
    const int listed = (ExpressionDepthLimit() - 9) / 2;
    const int accounts = 5000;
    // Adds the accounts 100 to 5099 with one deposit of 1 each, whose note is the account id. The
    // final UPDATE gives each deposit its own date, later for higher ids, so the rows come in the
    // order of the ids; the last falls in 2023, inside the range run below.
    MakeReport(
        "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(99 + accounts) +
        ")"
        " INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)"
        " SELECT i, 'A' || i, 'Open', 0, 1 FROM n;"
        "INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,"
        " NOTES, TRANSDATE) SELECT ACCOUNTID, -1, 1, 'Deposit', 1, 'R', ACCOUNTID, '2024-01-01'"
        " FROM ACCOUNTLIST_V1 WHERE ACCOUNTID >= 100;"
        "UPDATE CHECKINGACCOUNT_V1 SET TRANSDATE = date('2010-01-01', '+' || ACCOUNTID || ' days');");
    // Assigns Selected for each account, so a call also clears what an earlier one left. The
    // fixture's own accounts have ids below 100 and are never picked. The expected notes rely on
    // the accounts being loaded in the order of their ids.
    const auto selectFirst = [&](int count) {
        int selected = 0;
        for (int i = 0; i < m_report->data().accounts().count(); ++i) {
            TQVRAccount& account = *m_report->data().accounts().GetAccount(i);
            account.Selected = account.AccountId >= 100 && selected < count;
            selected += account.Selected ? 1 : 0;
        }
    };
    // The two sides of the boundary, then all the accounts, far beyond it.
    for (const int count : {listed, listed + 1, accounts}) {
        SCOPED_TRACE(count);
        selectFirst(count);
        const AccountLists lists = SelectedAccountLists(m_report->data().accounts());
        // Checks that the form of the statement changes exactly after the last count that fits;
        // without this the row checks would pass even if one form were used throughout.
        EXPECT_EQ(lists.from.find(" IN (") == std::string::npos, count <= listed);
        Run(2010, 1, 1, 2030, 12, 31);
        std::string expected;
        for (int id = 100; id < 100 + count; ++id)
            expected += (expected.empty() ? "" : ",") + std::to_string(id);
        EXPECT_EQ(ShownNotes(m_report->table()), expected);
        EXPECT_EQ(m_report->result()->total(), count * 10000);
        EXPECT_TRUE(m_dialogs.log.empty());
    }
}

TEST_F(RunTest, OpeningBalanceBeyondTheMoneyRangeReadsAsZero)
{
    MakeReport("INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES "
               "(9, 'Huge', 'Open', 1e300, 1), (10, 'Nothing', 'Open', NULL, 1);");
    // A balance that cannot be held as money becomes 0 without failing the load, and the accounts
    // beside it keep their own balances.
    EXPECT_EQ(m_report->data().accounts().FindAccount("Huge")->InitialBal, 0);
    EXPECT_EQ(m_report->data().accounts().FindAccount("Cash")->InitialBal, 105000);
}

using FilterTest = ReportTest;

// Conditions as passed to AddFilter, each with field, value and connective, then the filter text
// they must build and the rows and total that pass.
struct FilterCase
{
    const char* name;
    std::vector<std::array<const char*, 3>> conditions;
    const char* filter;
    const char* notes;
    const char* total;
};

TEST_F(FilterTest, ConditionsApplyFromLeftToRight)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Withdrawal', 1, 'R', 'w bills', 2, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 2, 'R', 'd bills', 2, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Withdrawal', 4, 'R', 'w food', 1, NULL, '2009-03-03'),
        (4, 1, 2, 1, 'Transfer', 8, 'R', 't bills', 2, NULL, '2009-03-04'),
        (5, 1, -1, 1, 'Deposit', 16, 'R', 'd kids', 3, NULL, '2009-03-05'),
        (6, 1, -1, 1, 'Deposit', 32, 'R', 'd none', NULL, NULL, '2009-03-06'))"));
    // In the first case (Withdrawal OR Transfer) AND Bills leaves "w bills" and "t bills", -1 - 8
    // = -9. If AND bound tighter, as in SQL, "w food" would pass too. The quote in Kid's is
    // doubled inside the text, and a row without a category does not match the empty name.
    const FilterCase cases[] = {
        {"types then category",
         {{"TRANSCODE", "Withdrawal", "OR"}, {"TRANSCODE", "Transfer", "OR"}, {"CATEGNAME", "Bills", "AND"}},
         "TRANSCODE='Withdrawal' OR TRANSCODE='Transfer' AND CATEGNAME='Bills'",
         "w bills,t bills",
         "-$9.00"},
        {"AND before OR",
         {{"TRANSCODE", "Deposit", "OR"}, {"CATEGNAME", "Bills", "AND"}, {"TRANSCODE", "Withdrawal", "OR"}},
         "TRANSCODE='Deposit' AND CATEGNAME='Bills' OR TRANSCODE='Withdrawal'",
         "w bills,d bills,w food",
         "-$3.00"},
        {"first condition ignores its connective",
         {{"CATEGNAME", "Kid's", "AND"}},
         "CATEGNAME='Kid''s'",
         "d kids",
         "$16.00"},
        {"a missing category is not the empty name", {{"CATEGNAME", "", "AND"}}, "CATEGNAME=''", "", "$0.00"},
        {"letter case counts", {{"CATEGNAME", "bills", "AND"}}, "CATEGNAME='bills'", "", "$0.00"},
    };
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    for (const FilterCase& c : cases) {
        // In a batch, as the filter panel makes its changes, the table is filled once.
        for (const bool batched : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (batched ? ", batched" : ""));
            QSignalSpy resets(ViewPart<ReportGrid>(*m_report, "FGrid").model(),
                              &QAbstractItemModel::modelReset);
            // Left empty in the plain pass, so there each SetFilter and AddFilter takes effect at
            // once.
            std::optional<TQVReport::FilterBatch> batch;
            if (batched)
                batch.emplace(*m_report);
            // Drops the filter of the case before; AddFilter would otherwise append to it.
            m_report->SetFilter("");
            for (const auto& [field, value, op] : c.conditions)
                m_report->AddFilter(field, value, op);
            if (batched) {
                // The filter text grows while the batch is open, but the model is not reset until
                // apply, and then once, however many conditions were added.
                EXPECT_EQ(resets.count(), 0);
                batch->apply();
                EXPECT_EQ(resets.count(), 1);
            }
            EXPECT_EQ(m_report->Filter(), c.filter);
            EXPECT_EQ(ShownNotes(m_report->table()), c.notes);
            EXPECT_EQ(Label(*m_report), c.total);
        }
    }
    m_report->SetFilter("");
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_EQ(ShownNotes(m_report->table()), "w bills,d bills,w food,t bills,d kids,d none");
}

TEST_F(FilterTest, AddFilterWithoutFieldOrConnectiveIsIgnored)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01')"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    m_report->AddFilter("TRANSCODE", "Deposit", "OR");
    // The spy starts after the valid filter, so it counts just the two ignored calls. Neither may
    // change the text or cause the grid to be refilled.
    QSignalSpy resets(ViewPart<ReportGrid>(*m_report, "FGrid").model(), &QAbstractItemModel::modelReset);
    m_report->AddFilter("", "Deposit", "OR");
    m_report->AddFilter("TRANSCODE", "Deposit", "");
    EXPECT_EQ(m_report->Filter(), "TRANSCODE='Deposit'");
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(FilterTest, RefusedTextLeavesFilteringOff)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', NULL, NULL, '2009-03-02'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    // One text breaks off inside a quoted value, the other names a column that does not exist.
    for (const char* text : {"NOTES='one", "NOSUCHCOLUMN='one'"}) {
        SCOPED_TRACE(text);
        // A working filter comes first, so the checks show that the refused text ends it: the text
        // stays readable through Filter, yet all rows pass again.
        m_report->AddFilter("NOTES", "one", "OR");
        ASSERT_EQ(ShownNotes(m_report->table()), "one");
        EXPECT_THROW(m_report->SetFilter(text), EFilterError);
        EXPECT_EQ(m_report->Filter(), text);
        EXPECT_EQ(ShownNotes(m_report->table()), "one,two");
        EXPECT_EQ(m_report->DataSet().passingRows().size(), 2u);
        // Needed for the next round, where AddFilter would otherwise extend the refused text.
        m_report->SetFilter("");
    }
}

TEST_F(FilterTest, ClosedQueryOnlyKeepsTheText)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Deposit', 5, 'R', 'one', NULL, NULL, '2009-03-01')"));
    // Nothing has been run yet, so there are no rows to filter. The text is stored and joined as
    // usual, while the table keeps its blank row.
    m_report->SetFilter("NOTES='nothing'");
    m_report->AddFilter("NOTES", "more", "AND");
    EXPECT_EQ(m_report->Filter(), "NOTES='nothing' AND NOTES='more'");
    EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) + EmptyRow);
    // This is the text the label is created with; its leading spaces set it apart from the "$0.00"
    // of an empty run.
    EXPECT_EQ(Label(*m_report), "     0.00");

    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_EQ(ShownNotes(m_report->table()), "one");
}

} // namespace
} // namespace quillet::test
