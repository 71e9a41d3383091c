#pragma once

#include "budget/budgetbook.h"
#include "db/connection.h"
#include "report/reportdata.h"
#include "support/moneyformatguard.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace quillet::test {

// The layouts of the finance file a budget is read from.
enum class Layout { Described, Nested };

// Budgets of both layouts: a year budget 2024 with an entry of every PERIOD
// (the older names included) for spending and income, a category and its
// sub-categories each with an entry, a month budget 2024-02 that overrides
// one category, an empty month budget 2024-03, a year budget 2023, and a
// budget whose name is no year. Transactions on Cash from December 2023 to
// May 2024 in those categories, some without a category or not reconciled.
// QVTEST_NAME(CATEGID, SUBCATEGID, CAT, SUB) names every category as the test
// itself reads it, SUBCATEGID -1 in the nested layout.
std::string BudgetFileSql(Layout layout);

// "line|month" -> "budget|actual" as SQLite works it out over the file: the
// line "Category", "Category/Sub" or "*" for the total, the month yyyy-mm or
// empty for the range; the budget in ten-thousandths and the actual in cents,
// each empty where nothing counts.
std::map<std::string, std::string> ExpectedBudget(const std::string& path, Layout layout,
                                                  const std::string& from, const std::string& to, int year);

// A fresh finance file of the layout: its schema, then the SQL.
std::string MakeLayoutDb(Layout layout, const std::string& sql);

// A report of Cash on a finance file of either layout.
class BudgetReportTest : public ::testing::Test
{
protected:
    ReportData& MakeReport(Layout layout, const std::string& sql);
    void Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay);
    BudgetBook ReadBook() const;

    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

} // namespace quillet::test
