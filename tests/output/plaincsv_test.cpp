#include "output/reportcsv.h"
#include "report/reporttable.h"
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

std::shared_ptr<const ShownRows> TwoRows()
{
    auto rows = std::make_shared<RowSet>(
        std::vector<std::string>{"TRANSDATE", "TRANSAMOUNT", "REALAMOUNT", "FROMACCOUNT", "TOACCOUNT",
                                 "PAYEENAME", "TRANSCODE", "CATEGNAME", "SUBCATEGNAME", "NOTES"});
    for (const auto& [amount, real] : {std::pair{"1234.5", "-1234.5"}, std::pair{"0.004", "0.0"}}) {
        for (const char* cell :
             {"2024-01-02", amount, real, "Cash", "", "Shop, Ltd", "Withdrawal", "", "", ""})
            rows->addCell(cell);
        rows->endRow();
    }
    return std::make_shared<ShownRows>(ShownRows{rows, {0, 1}});
}

TEST(PlainNumberCsv, WritesAmountsAsSpreadsheetNumbersAndEverythingElseAsShown)
{
    struct Case
    {
        const char* name;
        TMoneyFormat format;
        const char* shown;
        const char* plain;
    };
    TMoneyFormat euro = test::DollarFormat();
    euro.CurrencySymbol = "€";
    euro.PositiveCurrencyOrder = 1;
    euro.NegativeCurrencyOrder = 5;
    euro.GroupMark = ".";
    euro.DecimalMark = ",";
    const Case cases[] = {
        {"dollar", test::DollarFormat(),
         "2024-01-02,\"$1,234.50\",\"-$1,234.50\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,$0.00,$0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n",
         "2024-01-02,1234.50,-1234.50,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,0.00,0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"},
        {"euro with a decimal comma", euro,
         "2024-01-02,\"1.234,50€\",\"-1.234,50€\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,\"0,00€\",\"0,00€\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n",
         "2024-01-02,1234.50,-1234.50,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,0.00,0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"},
    };
    const std::string header = "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                               "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::MoneyFormatGuard format(c.format);
        const ReportTable table(std::make_shared<const ReportResult>(TwoRows(), 0, 0));
        EXPECT_EQ(ReportCsvBlock(table), header + c.shown);
        EXPECT_EQ(ReportCsvBlock(table, CsvAmounts::AsShown), header + c.shown);
        EXPECT_EQ(ReportCsvBlock(table, CsvAmounts::Plain), header + c.plain);
    }
}

TEST(PlainNumberCsv, AnEmptyReportKeepsItsEmptyRow)
{
    const test::MoneyFormatGuard format(test::DollarFormat());
    const ReportTable table(std::make_shared<const ReportResult>(
        std::make_shared<ShownRows>(ShownRows{TwoRows()->rows, {}}), 0, 0));
    EXPECT_EQ(ReportCsvBlock(table, CsvAmounts::Plain), "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                                                        "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n"
                                                        ",,,,,,,,,\r\n");
}

TEST(PlainMoneyText, RoundsLikeTheShownTextToTheCurrencyDigits)
{
    struct Case
    {
        Money value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {-12345000, 2, "-1234.50"}, {0, 2, "0.00"},
        {-49, 2, "0.00"},           {1234567890000, 2, "123456789.00"},
        {12345000, 0, "1234"},      {12355000, 0, "1236"},
        {-125, 3, "-0.012"},        {5, 4, "0.0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TMoneyFormat format = test::DollarFormat();
        format.CurrencyDigits = static_cast<std::uint8_t>(c.digits);
        format.DecimalMark = ",";
        const test::MoneyFormatGuard guard(format);
        EXPECT_EQ(PlainMoneyText(c.value), c.text);
    }
}

} // namespace
} // namespace quillet
