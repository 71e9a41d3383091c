/*
 * Runs the command line in the test process: finance files are built from SQL scripts, an argument
 * list and a fixed day go to RunCommandLine, and the exit status, the two output streams or the
 * written file are compared with values worked out by hand. The fixture owns a database, a folder
 * and the run helper, while Dates and PdfText cut an output down to what a test compares. Expected
 * texts follow from the rows of the SQL scripts, and several tests extend BookSql, so a changed
 * amount or date there moves figures in many places.
 */
#include "cli/commandlinerun.h"
#include "cli/linkedwriters.h"
#include "output/savedreportfile.h"
#include "support/filestates.h"
#include "support/fixturedb.h"
#include "support/moneyformatguard.h"
#include "support/nestedledger.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace quillet {
namespace {

// Two open accounts and one closed; rows from February to April 2024.
const char* const BookSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Savings', 'Open', 0, 1), (3, 'Old', 'Closed', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food');
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 12, 'R', 1, -1, '2024-02-10'),
  (2, 2, -1, 1, 'Deposit', 40, 'R', -1, -1, '2024-03-05'),
  (3, 1, -1, 1, 'Withdrawal', 7, 'R', 1, -1, '2024-04-02');
)sql";

// What one run leaves behind: the status returned and the full text of both streams, kept apart so
// that a test can tell a message from report data.
struct Outcome
{
    // Holds a value only until the status from RunCommandLine replaces it.
    int status = -1;
    std::string out;
    std::string err;
};

// GoogleTest builds a new fixture object for each test, so the member initialisers make the
// database and the folder again each time, and files written by one test do not depend on another
// having run.
class CommandLineTest : public ::testing::Test
{
protected:
    // The day is passed in, 20 March 2024 unless the test gives another, so default ranges and
    // periods such as "last month" give the same rows whenever the tests run. The arguments come
    // by value, so prepending to them leaves the caller's list as it was and a test can use one
    // list for several runs.
    Outcome run(QStringList arguments, QDate today = QDate(2024, 3, 20))
    {
        // The buffers take the place of the standard output and the standard error. They must be
        // open before the run, since a QBuffer that is not open refuses writes and the texts would
        // come back empty.
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        // The values are matched to the members of CommandLineContext by position, so a member
        // added or moved there has to be followed here. The two streams are handed over as the
        // buffers above, which therefore have to outlive the run.
        CommandLineContext context{out, err, today, {}, false, {}, -1, WindowProgramOutput().writers};
        // The list starts with the program's name, as argv does; tests leave it out and give only
        // what a user types after it.
        arguments.prepend(QStringLiteral("quillet-reports"));
        Outcome result;
        result.status = RunCommandLine(arguments, context);
        result.out = out.data().toStdString();
        result.err = err.data().toStdString();
        return result;
    }

    // Every test gets the three rows of BookSql: 12 out of Cheque in February, 40 into Savings in
    // March and 7 out of Cheque in April. One row a month lets a list of dates show which range
    // and which account took effect.
    QString database = QString::fromStdString(test::MakeFinanceDb(BookSql));
    QString folder = QString::fromStdString(test::TempDir());
};

// The dates of the CSV's rows, the header left out.
std::vector<std::string> Dates(const std::string& csv)
{
    // Each CRLF that has text after it starts a row, and the row's first ten characters are its
    // date. The first CRLF ends the header, so the header is skipped; the last one has nothing
    // after it, so line + 2 equals the size and the loop stops. Empty output gives an empty list.
    // A bare line feed inside a quoted note does not count as a row, but the date has to be the
    // first column.
    std::vector<std::string> dates;
    for (std::size_t line = csv.find("\r\n"); line != std::string::npos && line + 2 < csv.size();
         line = csv.find("\r\n", line + 2))
        dates.push_back(csv.substr(line + 2, 10));
    return dates;
}

// The text of a PDF's pages, as laid out.
std::string PdfText(const QString& pdf)
{
    // Needs the pdftotext program on the path; without it the result is empty and the searches in
    // the text fail. The final "-" sends the text to the standard output instead of a file beside
    // the PDF.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The wait has no time limit and must come before the read, because readAllStandardOutput
    // returns only what has arrived so far.
    reader.waitForFinished(-1);
    return reader.readAllStandardOutput().toStdString();
}

// Wrong arguments end with ExitUsage, a message that names the valid choices where there is a list
// of them, and nothing on the standard output.
TEST_F(CommandLineTest, RefusesWrongArgumentsWithTheValidNames)
{
    // The message is looked for inside the standard error, so a case may give just its beginning,
    // as the one for an unknown period does, and leave out the rest of a long list.
    struct Case
    {
        QStringList arguments;
        const char* message;
    };
    // Most cases hold a single mistake, so the message cannot come from another check. Lists such
    // as "Open accounts: Cheque, Savings" and "Categories: Food" are read from the fixture's
    // database and change with BookSql; the closed account Old is refused like a name that is not
    // there.
    const Case cases[] = {
        {{"--export", "-", "--colour", "red", database}, "Unknown option 'colour'."},
        {{"--export", "-", "--from", "2024-02-30", "--to", "2024-03-01", database},
         "--from: 30 February 2024 does not exist."},
        {{"--export", "-", "--from", "2024/01/05", "--to", "2024-03-01", database},
         "--from: \"2024/01/05\" is not a date written as YYYY-MM-DD."},
        {{"--export", "-", "--from", "2024-01-05", "--to", "2024-3-1", database},
         "--to: \"2024-3-1\" is not a date written as YYYY-MM-DD."},
        {{"--export", "-", ""}, "The database's name is empty; name the database to read."},
        {{"--export", "-", "--from", "2024-03-01", database}, "Give --from and --to together."},
        {{"--export", "-", "--from", "2024-03-02", "--to", "2024-03-01", database}, "--from is after --to."},
        {{"--export", "-", "--period", "fortnight", database},
         "Unknown period \"fortnight\". Periods: Today, This month, Last month,"},
        {{"--export", "-", "--period", "today", "--from", "2024-03-01", "--to", "2024-03-01", database},
         "Give either --period or --from and --to, not both."},
        {{"--export", "-", "--account", "Cheque", "--account", "Old", database},
         "The database has no open account Old. Open accounts: Cheque, Savings."},
        {{"--export", "-", "--type", "Refund", database},
         "The database has no transaction type Refund. Types: Withdrawal, Deposit."},
        {{"--export", "-", "--format", "doc", database},
         "Unknown format \"doc\". Formats: csv, plain-csv, pdf"},
        {{"--export", "report.txt", database}, "Cannot tell the format from the file name \"report.txt\""},
        {{"--export", "-", "--format", "pdf", database}, "The pdf format cannot go to the standard output."},
        {{"--export", "-", "--format", "summary-csv", "--group", "colour", database},
         "--group: unknown field \"colour\". Fields: Category, Payee, Month, Year, From account, Transaction "
         "type, Tag."},
        {{"--export", "-", "--format", "summary-plain-csv", "--then-by", "account", database},
         "--then-by: unknown field \"account\". Fields: nothing, Category, Payee, Month, Year, From account, "
         "Transaction type, Tag."},
        {{"--export", "-", "--format", "summary-csv", "--group", "payee", "--then-by", "Payee", database},
         "The summary cannot be grouped by Payee twice; give --then-by another field or nothing."},
        {{"--export", "-", "--group", "payee", database},
         "--group is for the formats summary-csv, summary-plain-csv, not csv."},
        {{"--export", "-", "--format", "over-time-csv", "--rows", "from-account", database},
         "--rows: unknown field \"from-account\". Fields: Category, Payee, Account, Transaction type, Tag."},
        {{"--export", "-", "--format", "over-time-csv", "--columns", "week", database},
         "--columns: unknown column period \"week\". Columns: Month, Quarter, Year."},
        {{"--export", "-", "--format", "over-time-plain-csv", "--figure", "gross", database},
         "--figure: unknown figure \"gross\". Figures: Net, Money in, Money out, Balance at the end."},
        {{"--export", "-", "--format", "over-time-csv", "--figure", "balance at the end", database},
         "The figure \"Balance at the end\" is for rows by Account, not by Category; give --rows Account."},
        {{"--export", "-", "--format", "over-time-csv", "--figure", "Balance at the end", "--rows", "payee",
          database},
         "The figure \"Balance at the end\" is for rows by Account, not by Payee; give --rows Account."},
        {{"--export", "-", "--format", "summary-csv", "--figure", "net", database},
         "--figure is for the formats over-time-csv, over-time-plain-csv, not summary-csv."},
        {{"--export", "-", "--period", "All dates", "--category", "Nope", database},
         "No row of the report has the category Nope. Categories: Food."},
        {{"--export", "-", "--period", "All dates", "--category", "Food/Nope", database},
         "No row of the report has the category Food/Nope. Categories: Food."},
        {{"--export", "-", "--category", "", database}, "--category: the name is empty."},
        {{"--export", "-", "--format", "", database}, "--format: the name is empty."},
        {{"--export", "-", "--report", "", database}, "--report: the name is empty."},
        {{"--export", "-", "--export", "other.csv", database},
         "--export is given more than once; give it once."},
        {{"--export", "-", "--format", "csv", "--format", "plain-csv", database},
         "--format is given more than once; give it once."},
        {{"--export", "-", "--period", "today", "--period", "last month", database},
         "--period is given more than once; give it once."},
        {{"--export", "-"}, "Name the database to read."},
        {{database}, "Name the file to write with --export OUT."},
    };
    for (const Case& c : cases) {
        // Adds the arguments to a failure's output, since every case fails on the same source
        // lines.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, ExitUsage);
        EXPECT_NE(result.err.find(std::string("quillet-reports: ") + c.message), std::string::npos)
            << result.err;
        // With "--export -" the standard output is the report itself, so a message printed there
        // would end up in the user's data.
        EXPECT_EQ(result.out, "");
    }
}

// Here the arguments are well formed and the trouble lies in a file, so the status is ExitFailed
// instead of ExitUsage. Beyond the message, the test checks that the finance file keeps its bytes
// and that no output or side file appears.
TEST_F(CommandLineTest, FailsWithItsOwnMessageWhenTheDatabaseOrTheFileCannotBeUsed)
{
    // A second name for the same file on disk. A comparison of path texts would take the two for
    // different files, so the cases that use it pass only if the file itself is recognised.
    const QString hardLink = folder + "/hard.qvb";
    std::filesystem::create_hard_link(database.toStdString(), hardLink.toStdString());
    // Read before any case runs, to be compared with the file's bytes after all of them.
    const QByteArray before = [&] {
        QFile file(database);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const std::string reports = folder.toStdString() + "/reports";
    std::filesystem::create_directory(reports);
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does, so a run that opened it without looking at its kind first would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo((reports + "/pipe.qvr").c_str(), 0600), 0);
    // One byte over the limit, the smallest size that has to be refused.
    std::ofstream(reports + "/large.qvr", std::ios::binary) << std::string(SavedReport::FileLimit + 1, ' ');
    // All these cases name the same out.csv and a readable database, so the saved report is the
    // only reason to fail, and the one check at the end shows that none of them wrote the output.
    const auto savedReport = [&](const QString& path) {
        return QStringList{"--export", folder + "/out.csv", "--report", path, database};
    };
    const auto cannotOpen = [](const QString& path, const char* reason) {
        return "quillet-reports: Cannot open file " + path.toStdString() + ": " + reason + ".\n";
    };
    const QString qReports = QString::fromStdString(reports);
    struct Case
    {
        QStringList arguments;
        std::string message;
    };
    // The output may be neither the database nor a name SQLite uses beside it, "-wal" or
    // "-journal". The pairs are crossed on purpose: the database is opened by one of its two names
    // while the output is formed from the other, so the side files of both names have to be
    // covered.
    const Case cases[] = {
        {savedReport(folder + "/missing.qvr"), cannotOpen(folder + "/missing.qvr", "it does not exist")},
        {savedReport(qReports + "/pipe.qvr"), cannotOpen(qReports + "/pipe.qvr", "it is a pipe")},
        {savedReport(qReports), cannotOpen(qReports, "it is a folder")},
        {savedReport("/dev/zero"), cannotOpen("/dev/zero", "it is a device")},
        {savedReport(qReports + "/large.qvr"),
         cannotOpen(qReports + "/large.qvr", "it is larger than 256 KiB")},
        {savedReport(hardLink), cannotOpen(hardLink, "it belongs to the open finance file")},
        {{"--export", database, "--format", "csv", database}, "belongs to the open database"},
        {{"--export", database + "-wal", "--format", "csv", hardLink}, "belongs to the open database"},
        {{"--export", hardLink + "-journal", "--format", "csv", database}, "belongs to the open database"},
        {{"--export", folder + "/out.csv", folder + "/missing.qvb"}, "Cannot open database"},
        {{"--export", folder, "--format", "csv", database}, "not saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, ExitFailed);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // Checked after the loop, so one look covers all the cases: the database still has its old
    // bytes, and neither the output nor a side file was created under the refused names.
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(QFile::exists(folder + "/out.csv"));
    EXPECT_FALSE(QFile::exists(database + "-wal"));
    EXPECT_FALSE(QFile::exists(hardLink + "-journal"));
}

// The report is written as usual; the note goes to the standard error.
TEST_F(CommandLineTest, SaysOnceThatADamagedLogWasLeftOut)
{
    // Both side files are overwritten after the database is made. A run of the letter x is no
    // valid header for an SQLite log, so the log as a whole has to be left out and the rows must
    // come from the main file.
    const std::string path = test::MakeCleanWal(folder.toStdString(), BookSql);
    std::ofstream(path + "-wal", std::ios::binary) << std::string(4096, 'x');
    std::ofstream(path + "-shm", std::ios::binary) << std::string(100, '\0');
    const Outcome result = run({"--export", "-", "--period", "All dates", QString::fromStdString(path)});
    EXPECT_EQ(result.status, ExitWritten);
    EXPECT_EQ(Dates(result.out), (std::vector<std::string>{"2024-02-10", "2024-03-05", "2024-04-02"}));
    // The whole text is compared, not searched, so a second copy of the note or any other message
    // would fail the test.
    EXPECT_EQ(result.err, "quillet-reports: The log beside the finance file (" + path +
                              "-wal) is damaged and was left out: the report shows the file without the "
                              "changes in that log.\n");
}

// Each run leaves out a choice or spells a period in its own way, and the dates that come back
// show which range and accounts were used.
TEST_F(CommandLineTest, TakesTheDefaultRangeAndEveryOpenAccountWhenNoneIsNamed)
{
    // On 5 March the default range holds that day's row but neither 10 February nor 2 April. The
    // row belongs to Savings, which shows that the report is not limited to the first account when
    // none is named.
    EXPECT_EQ(Dates(run({"--export", "-", database}, QDate(2024, 3, 5)).out),
              std::vector<std::string>{"2024-03-05"});
    EXPECT_EQ(Dates(run({"--export", "-", "--period", "all-dates", database}).out),
              (std::vector<std::string>{"2024-02-10", "2024-03-05", "2024-04-02"}));
    // "This year" runs past the fixture's day, 20 March, so the row of 2 April is in. The row of 5
    // March is missing because it belongs to Savings.
    EXPECT_EQ(Dates(run({"--export", "-", "--period", "This year", "--account", "Cheque", database}).out),
              (std::vector<std::string>{"2024-02-10", "2024-04-02"}));
}

// An account named in another letter case selects the account FindAccount finds
// by that name, from the options and from a saved report alike.
TEST_F(CommandLineTest, AccountsNamedInAnyLetterCaseSelectTheirRows)
{
    // The range takes in all three rows, so a date missing from a result can only mean that an
    // account was not matched.
    const QStringList allDates = {"--export", "-", "--period", "all-dates"};
    const std::vector<std::string> every{"2024-02-10", "2024-03-05", "2024-04-02"};
    const Outcome both = run(allDates + QStringList{"--account", "cheque", "--account", "SAVINGS", database});
    EXPECT_EQ(both.status, ExitWritten) << both.err;
    EXPECT_EQ(Dates(both.out), every);
    const Outcome one = run(allDates + QStringList{"--account", "cHEQUE", database});
    EXPECT_EQ(one.status, ExitWritten) << one.err;
    EXPECT_EQ(Dates(one.out), (std::vector<std::string>{"2024-02-10", "2024-04-02"}));

    // The saved report mixes a lower-case name with one spelt as in the database, and lists them
    // in the other order; neither may change the rows, which stay in date order.
    SavedReport saved;
    saved.accounts = {"savings", "Cheque"};
    const QString file = folder + "/cased.qvr";
    WriteSavedReport(file.toStdString(), saved);
    const Outcome fromFile = run(allDates + QStringList{"--report", file, database});
    EXPECT_EQ(fromFile.status, ExitWritten) << fromFile.err;
    EXPECT_EQ(Dates(fromFile.out), every);
}

// The types given filter in the order the window lists them, so the pages' filter reads as the window's.
TEST_F(CommandLineTest, TypesGivenInAnyOrderAreNamedInTheFilesOrder)
{
    // No --format is given: the ending .pdf chooses it.
    const QString pdf = folder + "/types.pdf";
    const Outcome written = run(
        {"--export", pdf, "--period", "all-dates", "--type", "Deposit", "--type", "Withdrawal", database});
    // Stops the test here on failure, since there would be no pages to read and the search below
    // would only add a confusing second failure.
    ASSERT_EQ(written.status, ExitWritten) << written.err;
    const std::string pages = PdfText(pdf);
    EXPECT_NE(pages.find("Filter: TRANSCODE='Withdrawal' OR TRANSCODE='Deposit'"), std::string::npos)
        << pages;
}

// The workbook goes to a file and the grid to the standard output; both are checked by their
// beginnings, not cell by cell.
TEST_F(CommandLineTest, WritesAWorkbookAndTheOverTimeGrid)
{
    const QString workbook = folder + "/year.xlsx";
    ASSERT_EQ(run({"--export", workbook, "--period", "all-dates", database}).status, 0);
    QFile file(workbook);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A workbook is a zip archive, and these four bytes open the first entry of one. They show
    // that the ending .xlsx chose the format and did not merely name a text file.
    EXPECT_EQ(file.read(4).toStdString(), "PK\x03\x04");

    const Outcome grid =
        run({"--export", "-", "--format", "over-time-csv", "--period", "all-dates", database});
    EXPECT_EQ(grid.status, 0) << grid.err;
    // Just the header line is compared. With all dates the month columns run from the first row's
    // month, February, to the last row's, April.
    EXPECT_EQ(grid.out.substr(0, grid.out.find("\r\n")),
              "Category,Sub-category,2024-02,2024-03,2024-04,Total,Average");
}

// Cheque opens with 100.00; each cell is an account's balance at the end of
// its month, Total the last of them, Average their mean.
TEST_F(CommandLineTest, OverTimeBalanceAtTheEndWritesEachAccountsBalanceByMonth)
{
    // The updates run after the inserts of BookSql. They give Cheque its opening 100 and the
    // currency a scale of 100, which the other tests of BookSql do without.
    const QString book = QString::fromStdString(test::MakeFinanceDb(
        std::string(BookSql) + "UPDATE ACCOUNTLIST_V1 SET INITIALBAL = 100 WHERE ACCOUNTID = 1;"
                               "UPDATE CURRENCYFORMATS_V1 SET SCALE = 100;"));
    const QStringList grid = {
        "--export", "-",          "--rows", "account",    "--figure", "balance at the end",
        "--from",   "2024-02-01", "--to",   "2024-04-30", book};
    const Outcome plain = run(QStringList{"--format", "over-time-plain-csv"} + grid);
    EXPECT_EQ(plain.status, ExitWritten) << plain.err;
    // Cheque: 100 - 12 = 88 in February, the same in March, which has no row, and 88 - 7 = 81 in
    // April; the mean is 257 / 3 = 85.67. Savings has 0, 40 and 40, mean 26.67. The Total row adds
    // the accounts month by month, and its own mean is 337 / 3 = 112.33. The Total column repeats
    // April, because balances at different dates cannot be added up.
    EXPECT_EQ(plain.out, "Account,2024-02,2024-03,2024-04,Total,Average\r\n"
                         "Cheque,88.00,88.00,81.00,81.00,85.67\r\n"
                         "Savings,0.00,40.00,40.00,40.00,26.67\r\n"
                         "Total,88.00,128.00,121.00,121.00,112.33\r\n");
    // With a single account the Total row equals that account's row, and this format writes the
    // amounts with the currency's symbol.
    const Outcome shown = run(QStringList{"--format", "over-time-csv", "--account", "Cheque"} + grid);
    EXPECT_EQ(shown.status, ExitWritten) << shown.err;
    EXPECT_EQ(shown.out, "Account,2024-02,2024-03,2024-04,Total,Average\r\n"
                         "Cheque,$88.00,$88.00,$81.00,$81.00,$85.67\r\n"
                         "Total,$88.00,$88.00,$81.00,$81.00,$85.67\r\n");
}

TEST_F(CommandLineTest, WritesTheBalancesOfTheAccountsAndTheirNetWorth)
{
    const QString book = QString::fromStdString(test::MakeFinanceDb(
        std::string(BookSql) + "UPDATE ACCOUNTLIST_V1 SET INITIALBAL = 100 WHERE ACCOUNTID = 1;"
                               "UPDATE CURRENCYFORMATS_V1 SET SCALE = 100;"));
    // The range starts in March, so the withdrawal of 12 in February is not money out; it has to
    // show up in the opening balance instead.
    const QStringList range = {"--from", "2024-03-01", "--to", "2024-04-30", book};
    const std::string header =
        "ACCOUNT,CURRENCY,\"OPENING BALANCE\",\"MONEY IN\",\"MONEY OUT\",\"CLOSING BALANCE\"\r\n";
    const Outcome shown = run(QStringList{"--export", "-", "--format", "balances-csv"} + range);
    EXPECT_EQ(shown.status, 0) << shown.err;
    // Cheque opens at 100 - 12 = 88 and closes at 88 - 7 = 81; Savings goes from 0 to 40. Net
    // worth adds each column: 88 + 40 - 7 = 121. In every row the opening balance, the money in
    // and the money out, which carries its minus sign, add up to the closing balance.
    EXPECT_EQ(shown.out, header + "Cheque,Dollar,$88.00,$0.00,-$7.00,$81.00\r\n"
                                  "Savings,Dollar,$0.00,$40.00,$0.00,$40.00\r\n"
                                  "\"Net worth\",Dollar,$88.00,$40.00,-$7.00,$121.00\r\n");
    const QString file = folder + "/balances.csv";
    // The net worth covers the accounts chosen, not the whole file: with Savings alone it is 40.
    const Outcome plain =
        run(QStringList{"--export", file, "--format", "balances-plain-csv", "--account", "Savings"} + range);
    EXPECT_EQ(plain.status, 0) << plain.err;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), header + "Savings,Dollar,0.00,40.00,0.00,40.00\r\n"
                                                        "\"Net worth\",Dollar,0.00,40.00,0.00,40.00\r\n");

    // Every status but void counts with --unreconciled, as for the report.
    const QString withOpen = QString::fromStdString(test::MakeFinanceDb(
        std::string(BookSql) +
        "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE,"
        " TRANSAMOUNT, STATUS, TRANSDATE) VALUES (4, 1, -1, 1, 'Withdrawal', 3, '', '2024-03-10');"
        "UPDATE CURRENCYFORMATS_V1 SET SCALE = 100;"));
    const QStringList balances = {"--export",  "-",          "--format", "balances-plain-csv",
                                  "--account", "Cheque",     "--from",   "2024-03-01",
                                  "--to",      "2024-04-30", withOpen};
    // This file does not set an opening 100, so Cheque starts at 0 and the February row alone
    // gives -12. The withdrawal of 3 has an empty status and is left out: -12 - 7 = -19.
    EXPECT_EQ(run(balances).out, header + "Cheque,Dollar,-12.00,0.00,-7.00,-19.00\r\n"
                                          "\"Net worth\",Dollar,-12.00,0.00,-7.00,-19.00\r\n");
    // The withdrawal of 3 now counts, so the money out is -7 - 3 = -10 and the closing balance -12
    // - 10 = -22. The opening balance stays, as the added row lies inside the range.
    EXPECT_EQ(run(QStringList{"--unreconciled"} + balances).out,
              header + "Cheque,Dollar,-12.00,0.00,-10.00,-22.00\r\n"
                       "\"Net worth\",Dollar,-12.00,0.00,-10.00,-22.00\r\n");
}

TEST_F(CommandLineTest, RunningBalanceAddsTheAccountsBalanceAfterEachRow)
{
    const QString book = QString::fromStdString(test::MakeFinanceDb(
        std::string(BookSql) + "UPDATE ACCOUNTLIST_V1 SET INITIALBAL = 100 WHERE ACCOUNTID = 1;"));
    // These options are appended after the database's name in the runs below, so the test also
    // relies on options being accepted behind it.
    const QStringList range = {"--from", "2024-03-01", "--to", "2024-04-30", "--running-balance"};
    const Outcome plain =
        run(QStringList{"--export", "-", "--format", "plain-csv", "--account", "Cheque", book} + range);
    EXPECT_EQ(plain.status, 0) << plain.err;
    // The balance starts from what the account held before the range, 100 - 12 = 88, and not from
    // zero, so the one row shown ends at 88 - 7 = 81.
    EXPECT_EQ(plain.out,
              "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,"
              "NOTES,BALANCE\r\n2024-04-02,7.00,-7.00,Cheque,,Shop,Withdrawal,Food,,,81.00\r\n");

    // No account is named, so both open ones are in the report, and one running balance over rows
    // of two accounts would belong to neither.
    const Outcome several = run(QStringList{"--export", "-", book} + range);
    EXPECT_EQ(several.status, ExitUsage);
    EXPECT_NE(several.err.find("--running-balance needs a report of one account"), std::string::npos)
        << several.err;
    // One account is named here, so the format is the only thing left to refuse: a summary has
    // groups, with no single row to put a balance after.
    const Outcome summary =
        run(QStringList{"--export", "-", "--format", "summary-csv", "--account", "Cheque", book} + range);
    EXPECT_EQ(summary.status, ExitUsage);
    EXPECT_NE(
        summary.err.find("--running-balance is for the formats csv, plain-csv, pdf, xlsx, not summary-csv."),
        std::string::npos)
        << summary.err;

    // The pages print it last, in the notes' room.
    const QString pdf = folder + "/rows.pdf";
    ASSERT_EQ(run(QStringList{"--export", pdf, "--account", "Cheque", book} + range).status, 0);
    const std::string pages = PdfText(pdf);
    EXPECT_NE(pages.find("Balance"), std::string::npos) << pages;
    EXPECT_NE(pages.find("$81"), std::string::npos) << pages;
}

// The saved file stores the name of a period, not its dates, and the range is worked out again
// from the day of each run.
TEST_F(CommandLineTest, ASavedPeriodMovesWithTheDayAndOptionsOverrideTheSavedReport)
{
    SavedReport saved;
    saved.period = Period::LastMonth;
    saved.accounts = {"Cheque", "Savings"};
    const QString file = folder + "/monthly.qvr";
    WriteSavedReport(file.toStdString(), saved);

    const QStringList monthly = {"--export", "-", "--report", file, database};
    EXPECT_EQ(Dates(run(monthly, QDate(2024, 3, 20)).out), std::vector<std::string>{"2024-02-10"});
    EXPECT_EQ(Dates(run(monthly, QDate(2024, 4, 1)).out), std::vector<std::string>{"2024-03-05"});
    // The 31st is the awkward day: April has no 31st, so going back a month by keeping the day's
    // number would miss. The result has to be April all the same.
    EXPECT_EQ(Dates(run(monthly, QDate(2024, 5, 31)).out), std::vector<std::string>{"2024-04-02"});

    // The saved period and the saved accounts are each replaced, not combined with the options.
    // The whole of 2024 has three rows, and naming Savings leaves one; adding Savings to the saved
    // accounts would have kept all three.
    const Outcome overridden = run({"--export", "-", "--report", file, "--from", "2024-01-01", "--to",
                                    "2024-12-31", "--account", "Savings", database});
    EXPECT_EQ(Dates(overridden.out), std::vector<std::string>{"2024-03-05"});

    // The same file is written again with an account the database lacks. The run is refused
    // instead of going on with Cheque alone, which would give a report with fewer accounts than
    // the user saved.
    saved.accounts = {"Cheque", "Gone"};
    WriteSavedReport(file.toStdString(), saved);
    const Outcome missing = run(monthly);
    EXPECT_EQ(missing.status, ExitUsage);
    EXPECT_NE(missing.err.find("no open account Gone"), std::string::npos) << missing.err;
}

// In a file of nested categories a path names a category at any depth, and
// keeps the rows of every category under it; a saved report keeps the path too.
TEST_F(CommandLineTest, ACategoryPathKeepsThatCategoryAndEveryOneUnderIt)
{
    const QString nested = QString::fromStdString(test::MakeCurrentFinanceDb(test::NestedLedgerSql));
    struct Case
    {
        const char* path;
        std::vector<std::string> dates;
    };
    // Going down from Food, the dates shrink from five to three to two, each list contained in the
    // one above it. The last case has the same final name, Groceries, under another parent; its
    // row must not appear under Food/Groceries, nor theirs under it, so the whole path has to be
    // compared.
    const Case cases[] = {
        {"Food", {"2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05", "2024-02-02"}},
        {"Food/Groceries", {"2024-01-03", "2024-01-04", "2024-02-02"}},
        {"Food/Groceries/Organic", {"2024-01-04", "2024-02-02"}},
        {"Bills/Groceries", {"2024-01-06"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome =
            run({"--export", "-", "--period", "all-dates", "--category", QString::fromUtf8(c.path), nested});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(Dates(outcome.out), c.dates);
    }

    // A path no row has is refused, with every path there is.
    const Outcome unknown =
        run({"--export", "-", "--period", "all-dates", "--category", "Food/Organic", nested});
    // Organic does lie under Food, but below Groceries, so the path skips a level. A path has to
    // name every level from the top.
    EXPECT_EQ(unknown.status, ExitUsage);
    EXPECT_NE(unknown.err.find("No row of the report has the category Food/Organic. Categories: Food, "
                               "Food/Groceries, Food/Groceries/Organic, Food/Dining, Bills, Bills/Groceries, "
                               "Orphan, Loop."),
              std::string::npos)
        << unknown.err;

    // A saved report splits the path: the top level goes in category, and everything below it in
    // subCategory, joined by " : " where the command line uses a slash. The expected dates are
    // those of Food/Groceries/Organic above.
    SavedReport saved;
    saved.period = Period::AllDates;
    saved.filter.node = FilterChoice::Node::SubCategory;
    saved.filter.category = "Food";
    saved.filter.subCategory = "Groceries : Organic";
    const QString file = folder + "/organic.qvr";
    WriteSavedReport(file.toStdString(), saved);
    EXPECT_EQ(Dates(run({"--export", "-", "--report", file, nested}).out),
              (std::vector<std::string>{"2024-01-04", "2024-02-02"}));
}

// A saved grouping matters only to the summary, so a name the summary does not know must not stop
// other formats from using the same saved report.
TEST_F(CommandLineTest, ASavedGroupingTheSummaryDoesNotOfferIsNamedOnlyForTheSummary)
{
    SavedReport saved;
    saved.groupBy = "Colour";
    const QString file = folder + "/odd.qvr";
    WriteSavedReport(file.toStdString(), saved);
    const Outcome summary = run(
        {"--export", "-", "--format", "summary-csv", "--report", file, "--period", "all-dates", database});
    EXPECT_EQ(summary.status, ExitUsage);
    EXPECT_NE(
        summary.err.find("The saved report groups its summary by \"Colour\", which the summary does not "
                         "offer. Fields: Category, Payee,"),
        std::string::npos)
        << summary.err;
    EXPECT_EQ(summary.out, "");
    // Given a field, the command line needs none of the saved one.
    EXPECT_EQ(run({"--export", "-", "--format", "summary-csv", "--report", file, "--group", "year", database})
                  .status,
              ExitWritten);
    // The same saved file as a plain table: the grouping is not looked at and all three rows come
    // out.
    const Outcome table = run({"--export", "-", "--report", file, "--period", "all-dates", database});
    EXPECT_EQ(table.status, ExitWritten) << table.err;
    EXPECT_EQ(Dates(table.out).size(), 3u);
}

TEST_F(CommandLineTest, ASavedOverTimeLayoutTheGridDoesNotOfferIsRefused)
{
    // Payee is a field the grid offers and Gross is no figure of it, so one bad part of the layout
    // is enough to refuse the run.
    SavedReport saved;
    saved.overTimeRows = "Payee";
    saved.overTimeFigure = "Gross";
    const QString file = folder + "/odd.qvr";
    WriteSavedReport(file.toStdString(), saved);
    const QStringList grid = {"--export", "-",        "--format",  "over-time-csv", "--report",
                              file,       "--period", "all-dates", database};
    const Outcome refused = run(grid);
    EXPECT_EQ(refused.status, ExitUsage);
    EXPECT_NE(refused.err.find("figure \"Gross\" are not all offered"), std::string::npos) << refused.err;
    // The option replaces just the figure. The rows still come from the saved report, as the
    // header beginning with Payee shows; it has no sub-category column, which belongs to rows by
    // category.
    const Outcome overridden = run(QStringList{"--figure", "money-in"} + grid);
    EXPECT_EQ(overridden.status, ExitWritten) << overridden.err;
    EXPECT_EQ(overridden.out.substr(0, overridden.out.find("\r\n")),
              "Payee,2024-02,2024-03,2024-04,Total,Average");
}

TEST_F(CommandLineTest, AViewWhoseSumsLeaveTheRangeWritesNothingAndFails)
{
    // The net of the three rows ends at 900000000000000, the size of a single amount, but the two
    // deposits together make 1800000000000000. It is the adding up that leaves the range, so the
    // failure comes while the view is worked out, after the rows have been read.
    const QString huge = QString::fromStdString(test::MakeFinanceDb(R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES (1, 'Cheque', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, -1, 'Deposit', 900000000000000, 'R', -1, '2024-01-01'),
  (2, 1, -1, -1, 'Withdrawal', 900000000000000, 'R', -1, '2024-01-02'),
  (3, 1, -1, -1, 'Deposit', 900000000000000, 'R', -1, '2024-01-03');
)sql"));
    for (const char* format : {"summary-csv", "over-time-csv"}) {
        SCOPED_TRACE(format);
        const QString out = folder + "/" + format + ".csv";
        const Outcome result = run({"--export", out, "--format", format, "--period", "all-dates", huge});
        EXPECT_EQ(result.status, ExitFailed);
        EXPECT_NE(result.err.find("quillet-reports: "), std::string::npos) << result.err;
        // A failed run must not leave an empty or half-written file that could pass for a finished
        // report.
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A file of today's layout with nested categories and a budget for 2024.
const char* const BudgetBookSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, CURRENCY_SYMBOL) VALUES (1, 'Dollar', '$', '', '.', ',', 100, 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Checking', 'Open', 0, 1);
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Groceries', 1, 1);
INSERT INTO BUDGETYEAR_V1 VALUES (1, '2024');
INSERT INTO BUDGETTABLE_V1 (BUDGETYEARID, CATEGID, PERIOD, AMOUNT) VALUES (1, 2, 'Weekly', -30);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES (1, 1, -1, 1, 'Withdrawal', 150, 'R', 2, '2024-03-02T12:00:00');
)sql";

// Covers how the budget is chosen, by --budget, by the saved report or by the year of --from, and
// what is offered when the choice does not exist.
TEST_F(CommandLineTest, WritesTheBudgetOfTheYearNamedOrOfFromAndOffersTheYearsWhereThereIsNone)
{
    // A named object, so that it lives until the test ends; an unnamed one would be destroyed on
    // this same line, before any run.
    const test::MoneyFormatGuard dollars{test::DollarFormat()};
    const QString budgets = QString::fromStdString(test::MakeCurrentFinanceDb(BudgetBookSql));
    const QStringList march = {"--export", "-", "--from", "2024-02-15", "--to", "2024-03-10"};
    const Outcome plain = run(march + QStringList{"--format", "budget-plain-csv", budgets});
    EXPECT_EQ(plain.status, ExitWritten) << plain.err;
    // Weekly -30 becomes -30 * 52 / 12 = -130 a month. Both months count in full although the
    // range starts on 15 February and ends on 10 March, so the budget is -260. February has no
    // transaction and its actual stays empty instead of 0. The difference is actual less budget:
    // -150 - -260 = 110. The budget is set on Groceries, and Food and the total take it over from
    // there.
    EXPECT_EQ(plain.out,
              "LEVEL,CATEGORY,SUBCATEGORY,\"2024-02 BUDGET\",\"2024-02 ACTUAL\",\"2024-03 BUDGET\","
              "\"2024-03 ACTUAL\",BUDGET,ACTUAL,DIFFERENCE\r\n"
              "category,Food,,-130.00,,-130.00,-150.00,-260.00,-150.00,110.00\r\n"
              "sub-category,Food,Groceries,-130.00,,-130.00,-150.00,-260.00,-150.00,110.00\r\n"
              "total,Total,,-130.00,,-130.00,-150.00,-260.00,-150.00,110.00\r\n");
    EXPECT_EQ(
        run(march + QStringList{"--format", "budget-csv", "--budget", "2024", budgets}).out.substr(0, 5),
        "LEVEL");

    // The budget named in a saved report is checked like one given as an option, so a year the
    // file lacks gives the same message.
    SavedReport saved;
    saved.budget = "2023";
    const QString file = folder + "/budget.qvr";
    WriteSavedReport(file.toStdString(), saved);
    // Each message ends with its line feed, which fixes the end of the list as well: "Budgets:
    // 2024." leaves no room for a further budget. The third case names no budget, so the year is
    // taken from --from, 2025. The fourth uses the fixture's database, which has no budget to
    // offer.
    const std::pair<QStringList, const char*> refused[] = {
        {march + QStringList{"--format", "budget-csv", "--budget", "2023", budgets},
         "The database has no budget \"2023\". Budgets: 2024.\n"},
        {march + QStringList{"--format", "budget-csv", "--report", file, budgets},
         "The database has no budget \"2023\". Budgets: 2024.\n"},
        {{"--export", "-", "--format", "budget-csv", "--from", "2025-01-01", "--to", "2025-01-31", budgets},
         "The database has no budget for 2025. Budgets: 2024.\n"},
        {march + QStringList{"--format", "budget-csv", database}, "The database has no budgets.\n"},
        {march + QStringList{"--format", "summary-csv", "--budget", "2024", budgets},
         "--budget is for the formats budget-csv, budget-plain-csv, not summary-csv.\n"},
    };
    for (const auto& [arguments, message] : refused) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, ExitUsage) << message;
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
    }
}

// Today's layout: a nested category, a date with a time on the last day, a
// split transaction, a deleted row and one not reconciled.
const char* const CurrentBookSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, CURRENCY_SYMBOL) VALUES (1, 'Dollar', '$', '', '.', ',', 100, 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1735689600000123, 'Cheque', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Groceries', 1, 1),
  (3, 'Organic', 1, 2);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES,
  CATEGID, TRANSDATE, DELETEDTIME) VALUES
  (1735689600000200, 1735689600000123, -1, 1, 'Withdrawal', 12, 'R', '', 3, '2024-03-31T21:45:00', NULL),
  (1735689600000201, 1735689600000123, -1, 1, 'Withdrawal', 30, 'R', 'shop', -1, '2024-03-02T12:00:00', NULL),
  (1735689600000202, 1735689600000123, -1, 1, 'Withdrawal', 5, '', 'not yet', 1, '2024-03-03T12:00:00', NULL),
  (1735689600000203, 1735689600000123, -1, 1, 'Withdrawal', 9, 'R', 'deleted', 1, '2024-03-04T12:00:00',
   '2024-03-05T08:00:00');
INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, SPLITTRANSAMOUNT, NOTES) VALUES
  (1735689600000300, 1735689600000201, 2, 25, 'food'), (1735689600000301, 1735689600000201, 1, 5, '');
)sql";

// One range is read three ways: without the rows not reconciled, with them through the option, and
// with them through a saved report. The expected text is put together from parts, so the
// difference between the runs is the single part notYet.
TEST_F(CommandLineTest, ReportsAFileOfTodaysLayoutWithOrWithoutTheRowsNotReconciled)
{
    const QString current = QString::fromStdString(test::MakeCurrentFinanceDb(CurrentBookSql));
    const std::string header =
        "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,"
        "SUBCATEGORY,NOTES\r\n";
    // The transaction of 30 is written as its two splits, 25 and 5, each with its own category,
    // and not as a row of 30. A split's note follows the transaction's on a new line, which is why
    // the field is quoted; the second split has no note and shows "shop" alone.
    const std::string reconciled =
        "2024-03-02,$25,-$25,Cheque,,Shop,Withdrawal,Food,Groceries,\"shop\nfood\"\r\n"
        "2024-03-02,$5,-$5,Cheque,,Shop,Withdrawal,Food,,shop\r\n";
    // The category lies three levels deep: the top one fills CATEGORY and the rest are joined with
    // a colon in SUBCATEGORY. The row's time is 21:45 on the last day; compared as text,
    // "2024-03-31T21:45:00" sorts after "2024-03-31", so the end of the range has to take in the
    // whole day.
    const std::string organic = "2024-03-31,$12,-$12,Cheque,,Shop,Withdrawal,Food,Groceries:Organic,\r\n";
    const std::string notYet = "2024-03-03,$5,-$5,Cheque,,Shop,Withdrawal,Food,,\"not yet\"\r\n";
    const QStringList range{"--export", "-", "--format", "csv", "--from", "2024-03-01", "--to", "2024-03-31"};

    const Outcome only = run(range + QStringList{current});
    EXPECT_EQ(only.status, ExitWritten) << only.err;
    // The row of 9 is reconciled but has a deletion time, and it is missing here and from the run
    // with --unreconciled too: that option does not bring deleted rows back.
    EXPECT_EQ(only.out, header + reconciled + organic);

    const Outcome every = run(range + QStringList{"--unreconciled", current});
    EXPECT_EQ(every.status, ExitWritten) << every.err;
    // The added row of 3 March comes between the others, in date order, not at the end.
    EXPECT_EQ(every.out, header + reconciled + notYet + organic);

    SavedReport saved;
    saved.dates = DateRange{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    saved.includeUnreconciled = true;
    const QString definition = folder + "/unreconciled.qvr";
    WriteSavedReport(definition.toStdString(), saved);
    const Outcome fromSaved = run({"--export", "-", "--format", "csv", "--report", definition, current});
    // Compared with the output of the option, so the saved setting and --unreconciled cannot drift
    // apart.
    EXPECT_EQ(fromSaved.out, every.out) << fromSaved.err;
}

TEST_F(CommandLineTest, FiltersByTagPayeeAndAmountAndRefusesNamesTheFileLacks)
{
    // Trip is tied to one split, the 25 for Groceries, and Tax to a whole transaction, the 12 of
    // 31 March. Once the file has tags, the table gains a last column TAGS, which the same book
    // without tags does not show.
    const QString tagged = QString::fromStdString(test::MakeCurrentFinanceDb(
        std::string(CurrentBookSql) +
        "INSERT INTO TAG_V1 (TAGID, TAGNAME, ACTIVE) VALUES (1, 'Tax', 1), (2, 'Trip', 1);"
        "INSERT INTO TAGLINK_V1 (REFTYPE, REFID, TAGID) VALUES ('TransactionSplit', 1735689600000300, 2),"
        " ('Transaction', 1735689600000200, 1);"));
    const QStringList range{"--export", "-", "--format", "csv", "--from", "2024-03-01", "--to", "2024-03-31"};
    const std::string header =
        "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,"
        "SUBCATEGORY,NOTES,TAGS\r\n";
    // Only the tagged split is kept; the other split of the same transaction, 5, is dropped. The
    // tag is typed in lower case and still matches Trip.
    const Outcome trip = run(range + QStringList{"--tag", "trip", tagged});
    EXPECT_EQ(trip.out,
              header + "2024-03-02,$25,-$25,Cheque,,Shop,Withdrawal,Food,Groceries,\"shop\nfood\",Trip\r\n")
        << trip.err;
    // The reconciled amounts in the range are 25, 5 and 12. The upper limit is inclusive, so 12
    // stays and 25 goes, while 5.5 as the lower limit drops 5. The limits apply to the amount
    // without its sign, as the row's real amount is -12.
    const Outcome small =
        run(range + QStringList{"--payee", "Shop", "--max-amount", "12", "--min-amount", "5.5", tagged});
    EXPECT_EQ(small.out,
              header + "2024-03-31,$12,-$12,Cheque,,Shop,Withdrawal,Food,Groceries:Organic,,Tax\r\n")
        << small.err;

    // An amount is read with a decimal point whatever the currency's format, so "12,50" is refused
    // instead of being taken for 12 or 1250. The last case has two valid amounts in the wrong
    // order.
    const struct
    {
        QStringList arguments;
        const char* message;
    } refused[] = {
        {{"--tag", "Holiday"}, "The database has no tag Holiday. Tags: Tax, Trip."},
        {{"--payee", "Bakery"}, "The database has no payee Bakery. Payees: Shop."},
        {{"--min-amount", "12,50"}, "--min-amount: \"12,50\" is not an amount written as a plain number"},
        {{"--min-amount", "9", "--max-amount", "3"}, "--min-amount is above --max-amount."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        const Outcome result = run(range + c.arguments + QStringList{tagged});
        EXPECT_EQ(result.status, ExitUsage);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// Euros are the base; the dollars of Cheque have a rate of 2024-03-01.
const char* const TwoCurrenciesSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'Euro', '€', '', '.', ',', 100, 1, 'EUR'), (2, 'Dollar', '$', '', '.', ',', 100, 0.95, 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Wallet', 'Open', 0, 1), (2, 'Cheque', 'Open', 0, 2);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food');
CREATE TABLE CURRENCYHISTORY_V1 (CURRHISTID INTEGER PRIMARY KEY, CURRENCYID INTEGER NOT NULL,
  CURRDATE TEXT NOT NULL, CURRVALUE NUMERIC NOT NULL, CURRUPDTYPE INTEGER);
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE) VALUES (2, '2024-03-01', 0.9);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 10, 'R', 1, -1, '2024-03-05'),
  (2, 2, -1, 1, 'Withdrawal', 20.05, 'R', 1, -1, '2024-03-06');
)sql";

// Every kind of output has to work from the same converted amounts, so the figures of the summary
// and the grid can be checked against the two rows of the tables.
TEST_F(CommandLineTest, ConvertsEveryFormatToTheBaseCurrency)
{
    // The row BASECURRENCYID makes currency 1, the euro, the base. The next test uses the same SQL
    // without that row.
    const QString file = QString::fromStdString(test::MakeFinanceDb(
        std::string(TwoCurrenciesSql) +
        "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '1');"));
    const QStringList range{"--from", "2024-03-01", "--to", "2024-03-31", "--convert", file};
    // The dollar row of 6 March takes the latest rate before it, 0.9 of 1 March, not the
    // currency's own 0.95: 20.05 * 0.9 = 18.045, rounded to 18.05, where 0.95 would give 19.05.
    // With the 10 euros the total is 28.05. The tables keep each amount in its own currency and
    // add the converted one in a further column, while the summary and the grid show converted
    // sums only.
    const struct
    {
        const char* format;
        const char* written;
    } cases[] = {
        {"csv",
         "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES,"
         "\"IN EUR\"\r\n"
         "2024-03-05,$10,-$10,Wallet,,Shop,Withdrawal,Food,,,-€10.00\r\n"
         "2024-03-06,$20,-$20,Cheque,,Shop,Withdrawal,Food,,,-€18.05\r\n"},
        // Each column in the digits of its currency's SCALE.
        {"plain-csv",
         "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,"
         "NOTES,\"IN EUR\",CURRENCY\r\n"
         "2024-03-05,10.00,-10.00,Wallet,,Shop,Withdrawal,Food,,,-10.00,Euro\r\n"
         "2024-03-06,20.05,-20.05,Cheque,,Shop,Withdrawal,Food,,,-18.05,Dollar\r\n"},
        {"summary-csv", "LEVEL,CATEGORY,SUBCATEGORY,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
                        "category,Food,,2,€0.00,-€28.05,-€28.05\r\n"
                        "total,Total,,2,€0.00,-€28.05,-€28.05\r\n"},
        {"over-time-plain-csv", "Category,Sub-category,2024-03,Total,Average\r\n"
                                "Food,,-28.05,-28.05,-28.05\r\n"
                                "Total,,-28.05,-28.05,-28.05\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const Outcome written = run(QStringList{"--export", "-", "--format", c.format} + range);
        EXPECT_EQ(written.status, ExitWritten) << written.err;
        EXPECT_EQ(written.out, c.written);
    }

    SavedReport saved;
    saved.convert = true;
    const QString definition = folder + "/converted.qvr";
    WriteSavedReport(definition.toStdString(), saved);
    const Outcome fromSaved = run({"--export", "-", "--format", "csv", "--from", "2024-03-01", "--to",
                                   "2024-03-31", "--report", definition, file});
    // Compares with the first case, so csv has to stay at the head of the list.
    EXPECT_EQ(fromSaved.out, cases[0].written) << fromSaved.err;
}

// Without a base currency there is nothing to convert to. The run is refused with the name of the
// row to add, and no file is written with amounts left as they were.
TEST_F(CommandLineTest, ConvertingAFileWithoutABaseCurrencyNamesTheMissingRow)
{
    const QString file = QString::fromStdString(test::MakeFinanceDb(TwoCurrenciesSql));
    const QString out = folder + "/unconverted.csv";
    const Outcome refused = run({"--export", out, "--convert", file});
    EXPECT_EQ(refused.status, ExitUsage);
    EXPECT_NE(refused.err.find("INFOTABLE_V1 has no row BASECURRENCYID"), std::string::npos) << refused.err;
    EXPECT_FALSE(QFile::exists(out));
}

// Help and version need neither a database nor an output file, and as the answer asked for they go
// to the standard output with the status of success.
TEST_F(CommandLineTest, AnswersHelpAndVersionOnTheStandardOutput)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, ExitWritten);
    EXPECT_NE(help.out.find("--export OUT"), std::string::npos);
    // Samples of formats, options and field names that the help has to mention; an option renamed
    // in the help alone, or dropped from it, fails here by name.
    for (const char* shown :
         {"plain-csv", "summary-csv", "--convert", "over-time-plain-csv", "--group FIELD", "--then-by FIELD",
          "From account", "--rows FIELD", "--columns PERIOD", "--figure FIGURE", "Money in",
          "budget-plain-csv", "--budget YEAR", "--own-currencies"})
        EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(run({"-h"}).out, help.out);
    // This decides from the arguments whether the command line is wanted at all. The name of a
    // finance file on its own does not ask for it, although RunCommandLine, when called with just
    // that, answers that --export is missing.
    EXPECT_TRUE(WantsCommandLine({"quillet-reports", "-h"}));
    EXPECT_FALSE(WantsCommandLine({"quillet-reports", "ledger.qvb"}));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, ExitWritten);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // text and leaves the version number itself open.
    EXPECT_EQ(version.out.rfind("quillet-reports ", 0), 0u);
}

} // namespace
} // namespace quillet
