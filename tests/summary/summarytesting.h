#pragma once

#include "db/connection.h"
#include "report/reportdata.h"
#include "support/moneyformatguard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::test {

// Accounts Cash (1), Bank (2) and Savings (4) open, Old (3) closed; payees with
// an empty name among them; categories Food, Bills, Income and one with an
// empty name, and their sub-categories.
extern const char* const SummaryNamesSql;

// A year of transactions over SummaryNamesSql: withdrawals, deposits, transfers
// in every direction, rows without payee, category or sub-category, unreconciled rows.
extern const char* const SummaryFixtureSql;

// Deposits and a withdrawal of 9e14 each in Cash: the total fits Money, the money in does not.
extern const char* const OverflowingMoneyInSql;

// Opens the connection on a finance file of SummaryNamesSql and the given SQL
// and runs a report of Cash and Bank over 2024, with no window.
std::unique_ptr<ReportData> MakeSummaryData(Connection& connection, const std::string& transactionsSql);

// A report's data over SummaryFixtureSql for Cash and Bank over 2024, with the dollar format.
class SummaryDataTest : public ::testing::Test
{
protected:
    SummaryDataTest() : m_report(MakeSummaryData(m_connection, SummaryFixtureSql)) {}

    ReportData& report() { return *m_report; }

    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

// A report's data of its own over MakeSummaryData, for a test with a fixture of its own.
struct OwnSummaryData
{
    explicit OwnSummaryData(const std::string& transactionsSql)
        : report(MakeSummaryData(connection, transactionsSql))
    {
    }

    MoneyFormatGuard format{DollarFormat()};
    Connection connection;
    std::unique_ptr<ReportData> report;
};

} // namespace quillet::test
