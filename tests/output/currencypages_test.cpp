#include "currencycases.h"
#include "reporttesting.h"

#include "output/print.h"
#include "output/printlayout.h"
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

} // namespace quillet::test
