// Writes the workbooks that check_workbooks.py reads back with a spreadsheet
// reader of its own: the program's save, sheets and threads, on rows read from
// a small database made from SQL.
#include "analysis/summaryworkbook.h"
#include "conversioncases.h"
#include "currencycases.h"
#include "db/connection.h"
#include "db/query.h"
#include "output/savefile.h"
#include "overtime/overtimesheet.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "report/reportresult.h"
#include "spreadsheet/transactionssheet.h"
#include "spreadsheet/workbookexport.h"
#include "summary/summarytree.h"
#include "support/fixturedb.h"
#include "support/moneyformatguard.h"
#include "support/shownrowsof.h"
#include "text/moneytext.h"

#include <QApplication>
#include <QDir>

#include <iostream>

namespace quillet {
namespace {

// The report's result columns, with texts a spreadsheet could take for
// something else: line breaks, quotes, commas, formulas, signs, blanks, a
// broken UTF-8 byte, an amount of less than a cent, a date that is no date.
const char* const RowsSql = R"sql(
CREATE TABLE T (TRANSDATE TEXT, TRANSAMOUNT REAL, REALAMOUNT REAL, FROMACCOUNT TEXT, TOACCOUNT TEXT,
  PAYEENAME TEXT, TRANSCODE TEXT, CATEGNAME TEXT, SUBCATEGNAME TEXT, NOTES TEXT);
INSERT INTO T VALUES
  ('2024-01-05', 1234.5, -1234.5, 'Checking', '', 'Corner Shop', 'Withdrawal', 'Food', 'Groceries',
   'said "hi", twice'),
  ('2024-01-06', 2500, 2500, 'Checking', '', 'Employer', 'Deposit', 'Income', '',
   'line one' || char(13, 10) || 'line two'),
  ('2024-01-07', 0.01, -0.01, 'Checking', 'Savings', 'Café Luna – ☕', 'Transfer', '', '', '=1+2'),
  ('2024-01-08', 19.99, -19.99, 'Checking', '', '+33 1 23 45', 'Withdrawal', '-5', '@SUM(A1)', '  padded  '),
  ('2024-02-29', 1000000.01, 1000000.01, 'Savings', '', 'Bank', 'Deposit', 'Income', 'Interest',
   CAST(X'41FF42' AS TEXT)),
  ('2024-3-1', 0.0049, 0.0049, 'Savings', '', 'Bank', 'Deposit', 'Food', 'Groceries', NULL);
)sql";

// Details with the same values for each sample, whatever rows it holds. The filter and search are
// only text for the workbook to show, since ResultOf does not apply them. The fixed time of making
// keeps the details equal from run to run.
WorkbookAbout About(const std::string& title)
{
    WorkbookAbout about;
    about.title = title;
    about.creator = "Quillet Reports";
    about.database = "ledger.qvb";
    about.from = EncodeDate(2024, 1, 1);
    about.to = EncodeDate(2024, 3, 31);
    about.accounts = {"Checking", "Savings"};
    about.filter = "TRANSCODE='Deposit'";
    about.search = "shop";
    about.made = QDateTime(QDate(2024, 3, 15), QTime(9, 30));
    return about;
}

// Takes a whole WHERE clause, or an empty text for all rows. Ordering by rowid keeps the order of
// the INSERT. WriteSamples still uses its first result after the query has been opened again, so a
// result must not depend on the query staying as it was.
std::shared_ptr<const ReportResult> ResultOf(Query& query, const std::string& where)
{
    query.Close();
    query.setSql("SELECT * FROM T " + where + " ORDER BY rowid");
    query.Open();
    return std::make_shared<ReportResult>(test::ShownRowsOf(query), EncodeDate(2024, 1, 1),
                                          EncodeDate(2024, 3, 31));
}

void Save(const std::string& path, std::vector<std::shared_ptr<const SheetWriter>> sheets,
          const std::string& title)
{
    // A save that returns false becomes an exception here, so main ends with an error instead of
    // leaving a sample out silently.
    PlainReadWait wait;
    if (!SaveFile(path, WorkbookWriter(std::move(sheets), About(title), wait)))
        throw std::runtime_error("not kept: " + path);
}

void Save(const std::string& path, std::shared_ptr<const SheetWriter> sheet, const std::string& title)
{
    // The vector type is spelled out to reach the overload above. Bare braces around one pointer
    // would fit this function's own parameter too.
    Save(path, std::vector<std::shared_ptr<const SheetWriter>>{std::move(sheet)}, title);
}

// Two currencies whose names differ in case alone and hold a wildcard of SUMIF's.
const char* const AlikeCurrenciesSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,
  GROUP_SEPARATOR, SCALE, CURRENCY_SYMBOL) VALUES
  (1, 'Dollar*', '$', '', '.', ',', 100, 'USD'), (2, 'dollar*', 'A$', '', '.', ',', 100, 'AUD');
)sql";

// The accounts over January 2024, each amount in its own account's currency.
std::shared_ptr<const ReportResult> OwnCurrencyResult(Connection& connection, const std::string& currencies,
                                                      const std::vector<std::string>& accounts = {"Cash",
                                                                                                  "Savings"})
{
    // The currencies go in ahead of the transactions, and the caller picks them, so the same
    // accounts can be read with different currency tables.
    test::OpenReportDb(connection, currencies + test::CurrencyTransactionsSql);
    ReportData report(connection);
    for (const std::string& name : accounts)
        report.accounts().FindAccount(name)->Selected = true;
    PlainReadWait wait;
    report.RunReport(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), wait);
    // Set after the run and before the result is taken. The shared pointer keeps the result alive
    // when the local report goes, while the connection stays with the caller.
    report.setOwnCurrencies(true);
    return report.result();
}

void WriteCurrencySamples(const std::string& folder)
{
    // Holds the dollar format for all three workbooks. Amounts in other currencies must therefore
    // get their format from their account and not from this setting.
    const test::MoneyFormatGuard dollar(test::DollarFormat());
    {
        Connection connection;
        const std::shared_ptr<const ReportResult> result = OwnCurrencyResult(connection, test::DollarAndEuro);
        // Grouped by account alone, with no second level. Both sheets of the workbook come from
        // the same result, so their amounts can be compared with each other.
        const SummaryTree tree = GroupShownRows(*result, {GroupField::Account, {}});
        Save(folder + "/currencies.xlsx",
             {std::make_shared<TransactionsSheet>(result),
              std::make_shared<SummarySheet>(SummarySheetOf(tree, tree.depthFirst()))},
             "Each account in its own currency");
    }
    {
        // Savings alone: its euros, though the file writes dollars.
        Connection connection;
        Save(folder + "/currencies-one.xlsx",
             std::make_shared<TransactionsSheet>(
                 OwnCurrencyResult(connection, test::DollarAndEuro, {"Savings"})),
             "One account in its own currency");
    }
    // SUMIF ignores case and reads * as any run of characters, so a plain criterion of "Dollar*"
    // would add the "dollar*" amounts to it as well. The workbook shows whether the two totals
    // stay apart.
    Connection connection;
    Save(folder + "/currencies-alike.xlsx",
         std::make_shared<TransactionsSheet>(OwnCurrencyResult(connection, AlikeCurrenciesSql)),
         "Currencies named alike");
}

// Every account of the converting file over January 2024, each in its own currency and converted to euros.
void WriteConversionSample(const std::string& folder)
{
    const test::MoneyFormatGuard dollar(test::DollarFormat());
    Connection connection;
    test::OpenReportDb(connection, test::ConvertingSql);
    ReportData report(connection);
    for (const char* name : {"Cash", "Bank", "Savings", "Card"})
        report.accounts().FindAccount(name)->Selected = true;
    // Conversion is switched on before the run, and own currencies after it, as in
    // OwnCurrencyResult.
    report.setConvert(true);
    PlainReadWait wait;
    report.RunReport(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), wait);
    report.setOwnCurrencies(true);
    PlainReadWait saving;
    // ReportWorkbookWriter takes the report itself and not a list of sheets, so this sample cannot
    // go through Save and checks the outcome of SaveFile on its own.
    if (!SaveFile(folder + "/converted.xlsx", ReportWorkbookWriter(report, saving)))
        throw std::runtime_error("not kept: converted.xlsx");
}

void WriteSamples(const std::string& folder)
{
    Connection connection;
    connection.setPath(test::MakeDb(RowsSql));
    Query query(connection);
    {
        // The block ends the dollar format before the euro one below is set.
        const test::MoneyFormatGuard dollar(test::DollarFormat());
        const std::shared_ptr<const ReportResult> result = ResultOf(query, "");
        Save(folder + "/transactions.xlsx", std::make_shared<TransactionsSheet>(result),
             "Transactions in dollars");
        // WHERE 0 holds for no row, which gives a workbook of a result without transactions.
        Save(folder + "/empty.xlsx", std::make_shared<TransactionsSheet>(ResultOf(query, "WHERE 0")),
             "No rows");
        // Uses all six rows, among them the one dated '2024-3-1', which the grids below leave out.
        const SummaryTree tree = GroupRows(*result, {GroupField::Category, GroupField::Month});
        Save(folder + "/summary.xlsx",
             std::make_shared<SummarySheet>(SummarySheetOf(tree, tree.depthFirst())), "Summary by category");
        // The grid takes only dates that are dates.
        const std::shared_ptr<const ReportResult> dated = ResultOf(query, "WHERE TRANSDATE <> '2024-3-1'");
        // Five rows remain, four in January and one on 29 February, while the result's range still
        // runs to the end of March.
        Save(folder + "/overtime.xlsx",
             std::make_shared<OverTimeSheet>(
                 BuildOverTime(*dated, OverTimeRows::Category, OverTimePeriod::Month), OverTimeFigure::Net,
                 dated->format()),
             "Over time: net by category and month");
        // Both sheets are built from the five dated rows, so the reader finds the same
        // transactions in the list and in the grid. The whole range lies in 2024, which makes one
        // yearly period.
        Save(folder + "/report-and-grid.xlsx",
             {std::make_shared<TransactionsSheet>(dated),
              std::make_shared<OverTimeSheet>(
                  BuildOverTime(*dated, OverTimeRows::Account, OverTimePeriod::Year), OverTimeFigure::Net,
                  dated->format())},
             "Transactions and the grid");
        // Payees become the row labels here, so texts such as "+33 1 23 45" and "Café Luna – ☕"
        // are tried as labels too. January to March is a single quarter.
        Save(folder + "/overtime-payees.xlsx",
             std::make_shared<OverTimeSheet>(
                 BuildOverTime(*dated, OverTimeRows::Payee, OverTimePeriod::Quarter),
                 OverTimeFigure::MoneyOut, dated->format()),
             "Over time: money out by payee and quarter");
    }
    // The rows are read again under this guard, because a result carries a money format of its
    // own. Only the format changes; the amounts are the same numbers as in the dollar workbook,
    // not converted ones.
    const test::MoneyFormatGuard euro(test::EuroFormat());
    Save(folder + "/euro.xlsx", std::make_shared<TransactionsSheet>(ResultOf(query, "")),
         "Transactions in euros");
}

} // namespace
} // namespace quillet

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin. With "offscreen" the program runs on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: write_sample_workbooks FOLDER\n";
        // Exit code 2 means wrong arguments, 1 a sample that failed and 0 that all were written.
        return 2;
    }
    try {
        // Creates missing parent folders too and accepts a folder that is already there.
        QDir().mkpath(QString::fromLocal8Bit(argv[1]));
        quillet::WriteSamples(argv[1]);
        quillet::WriteCurrencySamples(argv[1]);
        quillet::WriteConversionSample(argv[1]);
    } catch (const std::exception& failure) {
        // The first failure ends the work. Workbooks saved before it stay in the folder, so only
        // exit code 0 tells that the set is complete.
        std::cerr << failure.what() << "\n";
        return 1;
    }
    return 0;
}
