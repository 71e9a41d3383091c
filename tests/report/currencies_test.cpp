/*
 * Checks how a report over accounts in different currencies writes its amounts, totals and notice.
 * Each case puts currency rows and the same five transactions into a database, selects accounts,
 * runs the report for January 2024 and then sets the own-currencies choice. The finished result is
 * read through the table, the totals text and the notice, so the three have to agree. Two further
 * tests look at the result itself: one currency needs no extra column or currency data, and totals
 * kept apart leave the overall sum alone.
 */
#include "reporttesting.h"

#include "report/currencynotice.h"
#include "report/reportstatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::test {

namespace {

// Cash (1) keeps dollars, Savings (4) the currency 2; transfers both ways, one
// without the amount its target received.
const std::string TransactionsSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE, TOTRANSAMOUNT) VALUES
  (1, 1, -1, 1, 'Withdrawal', 1234.56, 'R', '2024-01-02', NULL),
  (2, 4, -1, 1, 'Withdrawal', 1310, 'R', '2024-01-03', NULL),
  (3, 1, 4, 1, 'Transfer', 100, 'R', '2024-01-04', 92),
  (4, 4, 1, 1, 'Transfer', 50, 'R', '2024-01-05', 54),
  (5, 4, 1, 1, 'Transfer', 20, 'R', '2024-01-06', NULL);
)sql";

// Must stay above the strings built from it, because constants at this level are initialised in
// the order they are written.
const std::string DollarRow = "(1, 'US Dollar', '$', '', '.', ',', 100, 'USD')";
// Takes one or more bracketed rows joined by commas and ends the statement, so further SQL can be
// appended directly.
std::string Currencies(const std::string& rows)
{
    return "INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,"
           " GROUP_SEPARATOR, SCALE, CURRENCY_SYMBOL) VALUES " +
           rows + ";";
}

// The Euro row stays in the file, but the update moves every account to currency 1. What counts is
// therefore the currency the accounts use, not how many currency rows there are.
const std::string OneCurrency = Currencies(DollarRow + ", (2, 'Euro', '', '€', ',', '.', 100, 'EUR')") +
                                "UPDATE ACCOUNTLIST_V1 SET CURRENCYID=1;";
const std::string DollarAndEuro = Currencies(DollarRow + ", (2, 'Euro', '', '€', ',', '.', 100, 'EUR')");
const std::string DollarAndYen = Currencies(DollarRow + ", (2, 'Yen', '¥', '', '.', ',', 1, 'JPY')");
// Savings still refers to currency 2, which now has no row.
const std::string MissingRow = Currencies(DollarRow);

const std::string BothAccounts = "US Dollar: Cash\nEuro: Savings";
const std::string Unknown = "unknown currency (no currency row in the file: written as the file's amounts)";

// One file, one selection of accounts and one setting of the choice, with the texts expected from
// them.
struct CurrencyCase
{
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::string currencies;
    std::vector<std::string> accounts;
    // False writes all amounts in one format as the file has them; true writes each in the
    // currency of its account.
    bool own;
    // AMOUNT|REAL AMOUNT of each row.
    std::vector<std::string> amounts;
    // The total bar's text in each currency; empty when the result has one total.
    std::string totals;
    // Empty when the amounts shown share one currency, even if a transfer's other account keeps a
    // different one, as in ReceivedInEurosOn.
    std::string notice;
    std::string details;
};

// Joins the report fixture with the case parameter, so each case starts from a fixture of its own.
class CurrenciesTest : public ReportDataTest, public ::testing::WithParamInterface<CurrencyCase>
{
};

// The run comes before the choice is set, so the expected texts also prove that the choice works
// on rows already read.
TEST_P(CurrenciesTest, EachViewWritesTheAmountsAndTotalsOfItsCurrencies)
{
    const CurrencyCase& c = GetParam();
    ReportData& report = MakeReport(c.currencies + TransactionsSql);
    Select(c.accounts);
    ASSERT_EQ(Run(2024, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
    // The choice made after the run remakes the result.
    report.setOwnCurrencies(c.own);

    // Row 0 of the table is the header, so the rows compared start at 1.
    const ReportTable table(report.result());
    std::vector<std::string> amounts;
    for (int row = 1; row < table.rowCount(); ++row)
        amounts.push_back(std::string(table.cellText(row, ReportColumns::AmountColumn)) + "|" +
                          std::string(table.cellText(row, ReportColumns::RealAmountColumn)));
    EXPECT_EQ(amounts, c.amounts);
    // A result without separate totals gives no text at all, which is compared here as an empty
    // string.
    EXPECT_EQ(CurrencyTotalsText(*report.result()).value_or(""), c.totals);
    const CurrencyNotice notice = NoticeOf(*report.result());
    EXPECT_EQ(notice.text, c.notice);
    EXPECT_EQ(notice.details, c.details);
}

// With both accounts selected a transfer moves money within the selection, so its real amount is
// zero while its amount is still written.
const std::vector<std::string> BothAsDollars = {"$1,234.56|-$1,234.56", "$1,310.00|-$1,310.00",
                                                "$100.00|$0.00", "$50.00|$0.00", "$20.00|$0.00"};

// The cases go in pairs, off and on, over the same file. Take Savings in DollarAndEuro: off, the
// first transfer counts as the 100 sent, giving -1310 + 100 - 50 - 20 = -1280 across two
// currencies. On, it counts as the 92 received, so all amounts are euros and the total is -1310 +
// 92 - 50 - 20 = -1288. DigitsOfTheCurrency has the same sums but a scale of 1, hence no decimals.
INSTANTIATE_TEST_SUITE_P(
    Files, CurrenciesTest,
    ::testing::Values(
        CurrencyCase{"OneCurrencyOff", OneCurrency, {"Cash", "Savings"}, false, BothAsDollars, "", "", ""},
        CurrencyCase{"OneCurrencyOn", OneCurrency, {"Cash", "Savings"}, true, BothAsDollars, "", "", ""},
        CurrencyCase{"TwoOff",
                     DollarAndEuro,
                     {"Cash", "Savings"},
                     false,
                     BothAsDollars,
                     "",
                     "Adds amounts in US Dollar and Euro as one",
                     BothAccounts},
        CurrencyCase{
            "TwoOn",
            DollarAndEuro,
            {"Cash", "Savings"},
            true,
            {"$1,234.56|-$1,234.56", "1.310,00€|-1.310,00€", "$100.00|$0.00", "50,00€|0,00€", "20,00€|0,00€"},
            "-$1,234.56 · -1.310,00€",
            "Totals kept apart for US Dollar and Euro",
            BothAccounts},
        CurrencyCase{"ReceivedInDollarsOff",
                     DollarAndEuro,
                     {"Cash"},
                     false,
                     {"$1,234.56|-$1,234.56", "$100.00|-$100.00", "$50.00|$50.00", "$20.00|$20.00"},
                     "",
                     "Adds amounts in US Dollar and Euro as one",
                     BothAccounts},
        // The file holds what Cash received of the first transfer; of the second only what was sent.
        CurrencyCase{"ReceivedInDollarsOn",
                     DollarAndEuro,
                     {"Cash"},
                     true,
                     {"$1,234.56|-$1,234.56", "$100.00|-$100.00", "$54.00|$54.00", "20,00€|20,00€"},
                     "-$1,280.56 · 20,00€",
                     "Totals kept apart for US Dollar and Euro",
                     BothAccounts},
        CurrencyCase{"ReceivedInEurosOff",
                     DollarAndEuro,
                     {"Savings"},
                     false,
                     {"$1,310.00|-$1,310.00", "$100.00|$100.00", "$50.00|-$50.00", "$20.00|-$20.00"},
                     "",
                     "Adds amounts in US Dollar and Euro as one",
                     BothAccounts},
        CurrencyCase{"ReceivedInEurosOn",
                     DollarAndEuro,
                     {"Savings"},
                     true,
                     {"1.310,00€|-1.310,00€", "92,00€|92,00€", "50,00€|-50,00€", "20,00€|-20,00€"},
                     "-1.288,00€",
                     "",
                     ""},
        CurrencyCase{"DigitsOfTheCurrency",
                     DollarAndYen,
                     {"Savings"},
                     true,
                     {"¥1,310|-¥1,310", "¥92|¥92", "¥50|-¥50", "¥20|-¥20"},
                     "-¥1,288",
                     "",
                     ""},
        CurrencyCase{"MissingRowOff",
                     MissingRow,
                     {"Cash", "Savings"},
                     false,
                     BothAsDollars,
                     "",
                     "Adds amounts in US Dollar and unknown currency as one",
                     "US Dollar: Cash\n" + Unknown + ": Savings"},
        CurrencyCase{"MissingRowOn",
                     MissingRow,
                     {"Cash", "Savings"},
                     true,
                     BothAsDollars,
                     "-$1,234.56 · -$1,310.00",
                     "Totals kept apart for US Dollar and unknown currency",
                     "US Dollar: Cash\n" + Unknown + ": Savings"}),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.name); });

// A file of one currency reads and fills exactly as before: the same statement, one total.
TEST_F(ReportDataTest, OneCurrencyKeepsTheStatementAndOneTotal)
{
    ReportData& report = MakeReport(OneCurrency + TransactionsSql);
    Select({"Cash", "Savings"});
    ASSERT_EQ(Run(2024, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
    // With a single currency in use the statement does not ask for the extra account column.
    EXPECT_EQ(report.DataSet().sql().find(FromIdColumn), std::string::npos);
    EXPECT_EQ(report.result()->currencies(), nullptr);
    // Money counts ten-thousandths: -1234.56 - 1310 = -2544.56, stored as -25445600. The three
    // transfers add nothing, since both their accounts are selected.
    EXPECT_EQ(report.result()->total(), -25445600);
}

// The total across currencies stays what it was; the own currencies only add their totals apart.
TEST_F(ReportDataTest, OwnCurrenciesKeepTheSumAsEnteredAndTotalEachApart)
{
    ReportData& report = MakeReport(DollarAndEuro + TransactionsSql);
    Select({"Cash"});
    ASSERT_EQ(Run(2024, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
    // Copied before the choice is set, because setting it replaces the result.
    const Money asEntered = report.result()->total();
    report.setOwnCurrencies(true);
    EXPECT_EQ(report.result()->total(), asEntered);
    ASSERT_EQ(report.result()->currencyTotals().size(), 2u);
    // Dollars: -1234.56 - 100 + 54 = -1280.56, using the 54 that Cash received.
    EXPECT_EQ(report.result()->currencyTotals()[0].total, -12805600);
    // Euros: the transfer of 20 has no received amount, so it stays in the sender's currency and
    // makes a total of its own.
    EXPECT_EQ(report.result()->currencyTotals()[1].total, 200000);
}

} // namespace

} // namespace quillet::test
