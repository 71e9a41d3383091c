/*
 * Checks the balances' CSV text in both amount styles, from a single read of March.
 */
#include "balancestesting.h"

#include "balances/balancescsv.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

TEST_F(BalancesTest, CsvWritesEachAmountInItsOwnCurrency)
{
    MakeReport(BalanceTransactionsSql);
    const Balances balances = Read("2024-03-01", "2024-03-31");
    // Formatted amounts carry the currency's symbols and separators, with the minus before the
    // dollar sign. A field holding a blank or a comma is quoted, so each yen amount is, because of
    // the blank in " JPY".
    EXPECT_EQ(BalancesCsv(balances),
              "ACCOUNT,CURRENCY,\"OPENING BALANCE\",\"MONEY IN\",\"MONEY OUT\",\"CLOSING BALANCE\"\r\n"
              "Checking,\"US Dollar\",$100.00,$10.00,-$50.00,$60.00\r\n"
              "Savings,\"US Dollar\",$30.00,$5.00,-$13.00,$22.00\r\n"
              "\"Yen cash\",Yen,\"5,000 JPY\",\"1,500 JPY\",\"0 JPY\",\"6,500 JPY\"\r\n"
              "\"Net worth\",\"US Dollar\",$130.00,$15.00,-$63.00,$82.00\r\n"
              "\"Net worth\",Yen,\"5,000 JPY\",\"1,500 JPY\",\"0 JPY\",\"6,500 JPY\"\r\n");
    // Plain amounts drop symbols and group separators but keep the currency's decimals: 5000 yen,
    // 100.00 dollars.
    EXPECT_EQ(BalancesCsv(balances, CsvAmounts::Plain),
              "ACCOUNT,CURRENCY,\"OPENING BALANCE\",\"MONEY IN\",\"MONEY OUT\",\"CLOSING BALANCE\"\r\n"
              "Checking,\"US Dollar\",100.00,10.00,-50.00,60.00\r\n"
              "Savings,\"US Dollar\",30.00,5.00,-13.00,22.00\r\n"
              "\"Yen cash\",Yen,5000,1500,0,6500\r\n"
              "\"Net worth\",\"US Dollar\",130.00,15.00,-63.00,82.00\r\n"
              "\"Net worth\",Yen,5000,1500,0,6500\r\n");
}

} // namespace
} // namespace quillet::test
