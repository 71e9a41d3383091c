#pragma once

#include "reporttesting.h"

#include <string>
#include <vector>

namespace quillet::test {

// A file in euros (the base) with accounts in dollars (Savings: rates on
// 2024-01-10 and 2024-01-20), yen (Bank: only a rate of February, no decimals)
// and pounds (Card: no history, a fixed rate), and January 2024 transactions
// that take the rate of an exact day, the nearest before, the nearest after, a
// tie, only later and only earlier days, and a transfer from dollars to euros.
extern const std::string ConvertingSql;
// The same file with USECURRENCYHISTORY off.
extern const std::string ConvertingWithoutHistorySql;
// The same file without BASECURRENCYID.
extern const std::string ConvertingWithoutBaseSql;

class ConversionTest : public ReportDataTest
{
protected:
    // A report of the accounts over January 2024, converting or not.
    ReportData& RunConverting(const std::string& sql, const std::vector<std::string>& accounts, bool convert);
};

} // namespace quillet::test
