#pragma once

#include "balances/balances.h"
#include "db/connection.h"
#include "report/reportdata.h"
#include "support/moneyformatguard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::test {

// Accounts with ids past 32 bits: Checking (100.00 to start) and Savings in
// dollars, Yen cash (5,000) in yen, and the closed Old in dollars.
extern const char* const BalanceAccountsSql;
inline constexpr const char* CheckingId = "1735689600000001";
inline constexpr const char* SavingsId = "1735689600000002";
inline constexpr const char* YenId = "1735689600000003";
inline constexpr const char* OldId = "1735689600000004";

// Transactions of today's layout in the first quarter of 2024: a deposit, a
// withdrawal dated with a time, transfers both ways with and without the
// amount received, one into yen, a transfer from and to the closed account, a
// split withdrawal, and rows that count only
// when every status does (not reconciled, follow up) or never (void, deleted).
// Read as reconciled, March 2024 gives:
//   Checking  100.00 in 10.00 out -50.00 closing 60.00
//   Savings    30.00 in  5.00 out -13.00 closing 22.00
//   Yen cash  5,000  in 1,500 out 0      closing 6,500
extern const char* const BalanceTransactionsSql;
// The dollar as the base currency, the yen at 0.0066 on 29 February 2024 and
// at 0.0067 on 31 March.
extern const char* const BalanceRatesSql;

// A report of every open account on a file of the SQL.
class BalancesTest : public ::testing::Test
{
protected:
    // Opens the file: of today's layout, or the described one.
    ReportData& MakeReport(const std::string& sql, bool currentLayout = true);
    // Runs the report over the dates (yyyy-mm-dd) and reads its balances.
    Balances Read(const std::string& from, const std::string& to, bool includeUnreconciled = false);
    // Every line as "name|currency|opening|in|out|closing", plain numbers.
    static std::string Dump(const Balances& balances);

    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

} // namespace quillet::test
