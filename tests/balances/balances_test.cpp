/*
 * Checks the balances read from a report against figures worked out from the fixture's
 * transactions. Each test builds a database with MakeReport, adjusts the report if it needs to,
 * and then calls Read, which runs the report for a range of days. Most results are compared as the
 * text of Dump, one line per account followed by the net worth lines. In each line the columns are
 * opening, money in, money out and closing, with money out negative, so that in one currency the
 * first three add up to the last.
 */
#include "balancestesting.h"

#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillet::test {
namespace {

// One range of days with the caption and the full dump expected for it. The name also becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
struct BalanceCase
{
    const char* name;
    const char* from;
    // The last day counts in full, whatever time of day a transaction carries.
    const char* to;
    bool includeUnreconciled;
    const char* caption;
    // The whole text of Dump, so the order of the lines matters as well as their figures.
    const char* lines;
};

// Joins the database fixture with a test parameter, so one test body has both MakeReport and
// GetParam.
class BalanceCases : public BalancesTest, public ::testing::WithParamInterface<BalanceCase>
{
};

// For reconciled March, Checking opens at 100 + 50 - 20 - 30 = 100.00. It receives 10.00 from
// Savings, sends 10.00 to Yen cash and spends the split 40.00, which closes it at 60.00. Counting
// every status adds the withdrawal of 7.00 and gives 53.00.
TEST_P(BalanceCases, AddEachAccountsCountedFlowsToItsOpeningBalance)
{
    const BalanceCase& c = GetParam();
    MakeReport(BalanceTransactionsSql);
    const Balances balances = Read(c.from, c.to, c.includeUnreconciled);
    EXPECT_EQ(BalanceCaption(balances), c.caption);
    EXPECT_EQ(Dump(balances), c.lines);
}

// Void and deleted rows never count; the row not reconciled and the one to
// follow up count only with every status.
INSTANTIATE_TEST_SUITE_P(
    Balances, BalanceCases,
    ::testing::Values(
        BalanceCase{"ReconciledMarch", "2024-03-01", "2024-03-31", false, "Reconciled balance",
                    "Checking|US Dollar|100.00|10.00|-50.00|60.00\n"
                    "Savings|US Dollar|30.00|5.00|-13.00|22.00\n"
                    "Yen cash|Yen|5000|1500|0|6500\n"
                    "Net worth|US Dollar|130.00|15.00|-63.00|82.00\n"
                    "Net worth|Yen|5000|1500|0|6500\n"},
        BalanceCase{"EveryStatusButVoidMarch", "2024-03-01", "2024-03-31", true, "Balance",
                    "Checking|US Dollar|100.00|10.00|-57.00|53.00\n"
                    "Savings|US Dollar|30.00|5.00|-13.00|22.00\n"
                    "Yen cash|Yen|5000|1700|0|6700\n"
                    "Net worth|US Dollar|130.00|15.00|-70.00|75.00\n"
                    "Net worth|Yen|5000|1700|0|6700\n"},
        BalanceCase{"StartBeforeTheFirstTransaction", "2023-12-01", "2024-02-12", false, "Reconciled balance",
                    "Checking|US Dollar|100.00|50.00|-20.00|130.00\n"
                    "Savings|US Dollar|0.00|0.00|0.00|0.00\n"
                    "Yen cash|Yen|5000|0|0|5000\n"
                    "Net worth|US Dollar|100.00|50.00|-20.00|130.00\n"
                    "Net worth|Yen|5000|0|0|5000\n"},
        // Before the start the statement sums each transaction, the split one whole.
        BalanceCase{"AfterEveryTransaction", "2024-04-01", "2024-04-30", false, "Reconciled balance",
                    "Checking|US Dollar|60.00|0.00|0.00|60.00\n"
                    "Savings|US Dollar|22.00|0.00|0.00|22.00\n"
                    "Yen cash|Yen|6500|0|0|6500\n"
                    "Net worth|US Dollar|82.00|0.00|0.00|82.00\n"
                    "Net worth|Yen|6500|0|0|6500\n"},
        // The withdrawal is dated 12:00 that day: after the day before, by the day's end.
        BalanceCase{"OneDayOfADateWithATime", "2024-02-10", "2024-02-10", false, "Reconciled balance",
                    "Checking|US Dollar|150.00|0.00|-20.00|130.00\n"
                    "Savings|US Dollar|0.00|0.00|0.00|0.00\n"
                    "Yen cash|Yen|5000|0|0|5000\n"
                    "Net worth|US Dollar|150.00|0.00|-20.00|130.00\n"
                    "Net worth|Yen|5000|0|0|5000\n"}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

TEST_F(BalancesTest, OnlyTheSelectedAccountsHaveLinesAndNetWorth)
{
    ReportData& report = MakeReport(BalanceTransactionsSql);
    // Has to come after MakeReport, which selects the accounts, and before Read, which runs the
    // report. Transfers to and from the deselected accounts still move Checking: 10.00 in from
    // Savings, 10.00 out to Yen cash. The yen net worth goes with its only account.
    report.accounts().FindAccount("Savings")->Selected = false;
    report.accounts().FindAccount("Yen cash")->Selected = false;
    EXPECT_EQ(Dump(Read("2024-03-01", "2024-03-31")), "Checking|US Dollar|100.00|10.00|-50.00|60.00\n"
                                                      "Net worth|US Dollar|100.00|10.00|-50.00|60.00\n");
}

// An older file may have no TOTRANSAMOUNT: the target receives what the source sent.
TEST_F(BalancesTest, DescribedFileWithoutReceivedAmounts)
{
    // The column is dropped before the rows go in, and the final false asks for the other database
    // layout. Savings must then receive the 30.00 that Checking sent. The half yen withdrawn in
    // February doesn't show, as yen are written without decimals.
    MakeReport(std::string("ALTER TABLE CHECKINGACCOUNT_V1 DROP COLUMN TOTRANSAMOUNT;") + R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE) VALUES
  (1, 1735689600000001, 1735689600000002, -1, 'Transfer', 30, 'R', '2024-03-02'),
  (2, 1735689600000001, -1, 1, 'Deposit', 8, 'N', '2024-03-03'),
  (3, 1735689600000003, -1, 1, 'Withdrawal', 0.5, 'R', '2024-02-03');
)sql",
               false);
    EXPECT_EQ(Dump(Read("2024-03-01", "2024-03-31")), "Checking|US Dollar|100.00|0.00|-30.00|70.00\n"
                                                      "Savings|US Dollar|0.00|30.00|0.00|30.00\n"
                                                      "Yen cash|Yen|5000|0|0|5000\n"
                                                      "Net worth|US Dollar|100.00|30.00|-30.00|100.00\n"
                                                      "Net worth|Yen|5000|0|0|5000\n");
    const std::string everyStatus = Dump(Read("2024-03-01", "2024-03-31", true));
    // Only the first line, Checking's, is compared. The deposit of 8.00 with status N now counts:
    // 100 + 8 - 30 = 78.00.
    EXPECT_EQ(everyStatus.substr(0, everyStatus.find('\n')), "Checking|US Dollar|100.00|8.00|-30.00|78.00");
}

// Amounts are whole ten-thousandths, so 0.1 + 0.2 is 1000 + 2000 = 3000 exactly, where binary
// floating point would miss 0.3. The opening 100.00 is 1000000, and 1000000 + 3000 - 1 = 1002999.
TEST_F(BalancesTest, SumsAreExactToTheTenThousandth)
{
    MakeReport(R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE) VALUES
  (1, 1735689600000001, -1, 1, 'Deposit', 0.1, 'R', '2024-01-01'),
  (2, 1735689600000001, -1, 1, 'Deposit', 0.2, 'R', '2024-01-01'),
  (3, 1735689600000001, -1, 1, 'Withdrawal', 0.0001, 'R', '2024-01-02');
)sql");
    const Balances balances = Read("2024-01-01", "2024-01-31");
    const BalanceFigures& figures = balances.accounts().front().figures;
    EXPECT_EQ(figures.moneyIn, 3000);
    EXPECT_EQ(figures.moneyOut, -1);
    EXPECT_EQ(figures.closing, 1002999);
}

// In ten-thousandths the opening amount and the deposit are 9e18 each, which fits 64 signed bits
// (about 9.22e18), but their sum of 1.8e19 does not. The deposit is dated before the range, so the
// sum is already too large in the opening balance.
TEST_F(BalancesTest, BalanceBeyondTheMoneyRangeIsRefused)
{
    MakeReport(R"sql(
UPDATE ACCOUNTLIST_V1 SET INITIALBAL = 900000000000000 WHERE ACCOUNTID = 1735689600000001;
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE) VALUES (1, 1735689600000001, -1, 1, 'Deposit', 900000000000000, 'R', '2023-01-01');
)sql");
    // Caught by hand so that the message can be compared as well as the type. An exception of
    // another type leaves the test and fails it.
    try {
        Read("2024-01-01", "2024-01-31");
        FAIL() << "no failure";
    } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), BalancesTooLargeText);
    }
}

// With the amounts converted, the net worth is also one figure in the base
// currency: each opening balance at the rate of the day before the start, the
// rest at the rate of the last day.
TEST_F(BalancesTest, ConvertedNetWorthTakesEachBalanceAtTheRateOfItsDay)
{
    // Opening is 130.00 + 5,000 yen at 0.0066 = 163.00, closing 82.00 + 6,500 yen at 0.0067 =
    // 125.55, and money in 15.00 + 1,500 yen at 0.0067 = 25.05. This line alone does not add up:
    // 163.00 + 25.05 - 63.00 is 125.05, and the other 0.50 is the 5,000 yen gaining 0.0001 each.
    ReportData& report = MakeReport(std::string(BalanceTransactionsSql) + BalanceRatesSql);
    report.setConvert(true);
    EXPECT_EQ(Dump(Read("2024-03-01", "2024-03-31")),
              "Checking|US Dollar|100.00|10.00|-50.00|60.00\n"
              "Savings|US Dollar|30.00|5.00|-13.00|22.00\n"
              "Yen cash|Yen|5000|1500|0|6500\n"
              "Net worth|US Dollar|130.00|15.00|-63.00|82.00\n"
              "Net worth|Yen|5000|1500|0|6500\n"
              "Net worth in US Dollar|US Dollar|163.00|25.05|-63.00|125.55\n");
}

} // namespace
} // namespace quillet::test
