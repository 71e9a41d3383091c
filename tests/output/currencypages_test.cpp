#include "currencycases.h"
#include "reporttesting.h"

#include "output/print.h"
#include "output/printlayout.h"
#include "report/reporttable.h"
#include "support/reportcsvtext.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::test {

namespace {

DateValue FixedMoment()
{
    return EncodeDate(2024, 3, 5);
}

using CurrencyPagesTest = CurrencyCaseTest;

std::vector<std::string> PrintedAmounts(const TfrmPrint& print)
{
    std::vector<std::string> amounts;
    for (int number = 1; number <= print.pageCount(); ++number)
        for (const PlacedBand& band : print.page(number).bands)
            if (band.design->kind == BandKind::Detail)
                amounts.push_back(band.items.at(static_cast<std::size_t>(PrintColumn::Realamount)).text);
    return amounts;
}

TEST_P(CurrencyPagesTest, RowsArePrintedInTheCurrencyTheTableShows)
{
    ReportData& report = RunCase();

    TfrmPrint print;
    print.setClock(FixedMoment);
    print.setCurrencies(report.result());
    print.Prepare(report.shownRows(), report.result()->total(), report.result()->startDate(),
                  report.result()->endDate());
    EXPECT_EQ(PrintedAmounts(print), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Files, CurrencyPagesTest, ::testing::ValuesIn(CurrencyCases()), CurrencyCaseName);

// Pages of rows other than the result's own are printed as stored: only the result knows how it shows them.
TEST_F(CurrencyReportTest, RowsOfAnotherResultArePrintedInTheFilesFormat)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Savings"}, false);
    const std::shared_ptr<const ShownRows> asEntered = report.shownRows();
    report.setOwnCurrencies(true);

    TfrmPrint print;
    print.setCurrencies(report.result());
    print.Prepare(asEntered, 0, 0, 0);
    EXPECT_EQ(PrintedAmounts(print),
              (std::vector<std::string>{"-$1,310.00", "  $100.00", "  -$50.00", "  -$20.00"}));
}

} // namespace

// The last cell of every line of the CSV.
std::vector<std::string> LastCells(const std::string& csv)
{
    std::vector<std::string> cells;
    for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::size_t comma = csv.rfind(',', end - 1);
        cells.push_back(csv.substr(comma + 1, end - comma - 1));
    }
    return cells;
}

// Plain numbers lose their symbols: over several currencies a last column
// CURRENCY names each row's, with each account in its own currency or not; as
// shown the CSV stays as it was.
TEST_F(CurrencyReportTest, PlainNumbersOverSeveralCurrenciesNameEachRowsCurrency)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Cash", "Savings"}, false);
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        report.setOwnCurrencies(own);
        const ReportTable table(report.result());
        EXPECT_EQ(
            LastCells(ReportCsvText(table, CsvAmounts::Plain)),
            (std::vector<std::string>{"CURRENCY", "\"US Dollar\"", "Euro", "\"US Dollar\"", "Euro", "Euro"}));
        EXPECT_EQ(LastCells(ReportCsvText(table)).front(), "NOTES");
    }
}

TEST_F(CurrencyReportTest, PlainNumbersOfOneCurrencyNeedNoCurrencyColumn)
{
    ReportData& report = RunCurrencyReport(OneCurrency, {"Cash", "Savings"}, false);
    EXPECT_EQ(LastCells(ReportCsvText(ReportTable(report.result()), CsvAmounts::Plain)).front(), "NOTES");
}

} // namespace quillet::test
