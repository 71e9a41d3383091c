#include "budget/budgetcsv.h"
#include "budget/budgetgrid.h"
#include "budgettesting.h"

namespace quillet::test {
namespace {

class BudgetCsvTest : public BudgetReportTest
{
};

TEST_F(BudgetCsvTest, MonthsGiveBudgetAndActualColumnsAndTheRangeItsDifference)
{
    MakeReport(Layout::Described, R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES (1, 'Cash', 'Open', 0, 1);
INSERT INTO CATEGORY_V1 VALUES (1, 'Food'), (2, 'Pay, extra');
INSERT INTO SUBCATEGORY_V1 VALUES (1, 'Groceries', 1);
CREATE TABLE BUDGETYEAR_V1 (BUDGETYEARID INTEGER PRIMARY KEY, BUDGETYEARNAME TEXT);
CREATE TABLE BUDGETTABLE_V1 (BUDGETENTRYID INTEGER PRIMARY KEY, BUDGETYEARID INTEGER, CATEGID INTEGER,
  SUBCATEGID INTEGER, PERIOD TEXT, AMOUNT NUMERIC, NOTES TEXT, ACTIVE INTEGER);
INSERT INTO BUDGETYEAR_V1 VALUES (1, '2024');
INSERT INTO BUDGETTABLE_V1 VALUES (1, 1, 1, 1, 'Monthly', -1200.5, '', 1), (2, 1, 2, -1, 'Yearly', 120, '', 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES (1, 1, -1, 1, 'Withdrawal', 1500, 'R', 1, 1, '2024-01-20'),
  (2, 1, -1, 1, 'Withdrawal', 3.25, 'R', NULL, NULL, '2024-02-03');
)sql");
    Run(2024, 1, 10, 2024, 2, 5);
    const BudgetGrid grid = BuildBudgetGrid(BudgetActuals(*m_report->result()), ReadBook(), 2024);
    const std::string header = "LEVEL,CATEGORY,SUBCATEGORY,\"2024-01 BUDGET\",\"2024-01 ACTUAL\",\"2024-02 BUDGET\","
                               "\"2024-02 ACTUAL\",BUDGET,ACTUAL,DIFFERENCE\r\n";
    EXPECT_EQ(BudgetCsv(grid, CsvAmounts::Plain),
              header + "category,Food,,-1200.50,-1500.00,-1200.50,,-2401.00,-1500.00,901.00\r\n"
                       "sub-category,Food,Groceries,-1200.50,-1500.00,-1200.50,,-2401.00,-1500.00,901.00\r\n"
                       "category,\"Pay, extra\",,10.00,,10.00,,20.00,,-20.00\r\n"
                       "category,\"(no category)\",,,,,-3.25,,-3.25,-3.25\r\n"
                       "total,Total,,-1190.50,-1500.00,-1190.50,-3.25,-2381.00,-1503.25,877.75\r\n");
    EXPECT_EQ(BudgetCsv(grid, CsvAmounts::AsShown).substr(header.size(), 67),
              "category,Food,,\"-$1,200.50\",\"-$1,500.00\",\"-$1,200.50\",,\"-$2,401.00\"");
}

} // namespace
} // namespace quillet::test
