/*
 * Tests the two ways a budget grid leaves the program, as CSV text and as printed pages. Both
 * tests start from SmallGrid, which fills a small database, runs the report and joins its actuals
 * with the budget book. The CSV is compared as text, while the printout is first flattened by
 * PagesText into one line per band. The same figures thus show up in both, with the printout
 * adding a difference per month and the share used.
 */
#include "budget/budgetcsv.h"
#include "budget/budgetgrid.h"
#include "budget/budgetpages.h"
#include "budgettesting.h"

namespace quillet::test {
namespace {

class BudgetCsvTest : public BudgetReportTest
{
protected:
    // Food with a sub-category, an income category and rows without a category, over January and February
    // 2024.
    BudgetGrid SmallGrid()
    {
        MakeReport(Layout::Described, SmallSql);
        // The dates cut into both months, yet the budget counts whole ones: January and February
        // each get the full -1,200.50.
        Run(2024, 1, 10, 2024, 2, 5);
        return BuildBudgetGrid(BudgetActuals(*m_report->result()), ReadBook(), 2024);
    }

    // The comma in 'Pay, extra' makes the CSV quote a name, and the transaction with NULL category
    // ids feeds the "(no category)" line. The budget for Food sits on its sub-category alone, so
    // the Food line has to gather it from below.
    static constexpr const char* SmallSql = R"sql(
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
)sql";
};

TEST_F(BudgetCsvTest, MonthsGiveBudgetAndActualColumnsAndTheRangeItsDifference)
{
    const BudgetGrid grid = SmallGrid();
    const std::string header =
        "LEVEL,CATEGORY,SUBCATEGORY,\"2024-01 BUDGET\",\"2024-01 ACTUAL\",\"2024-02 BUDGET\","
        "\"2024-02 ACTUAL\",BUDGET,ACTUAL,DIFFERENCE\r\n";
    // The difference is actual minus budget: -1500.00 - (-2401.00) = 901.00. Yearly 120 becomes
    // 10.00 a month. The total adds the category lines and not the sub-category again: -1200.50 +
    // 10.00 = -1190.50. A missing figure is an empty field, not 0.00.
    EXPECT_EQ(BudgetCsv(grid, CsvAmounts::Plain),
              header + "category,Food,,-1200.50,-1500.00,-1200.50,,-2401.00,-1500.00,901.00\r\n"
                       "sub-category,Food,Groceries,-1200.50,-1500.00,-1200.50,,-2401.00,-1500.00,901.00\r\n"
                       "category,\"Pay, extra\",,10.00,,10.00,,20.00,,-20.00\r\n"
                       "category,\"(no category)\",,,,,-3.25,,-3.25,-3.25\r\n"
                       "total,Total,,-1190.50,-1500.00,-1190.50,-3.25,-2381.00,-1503.25,877.75\r\n");
    // Amounts as shown contain thousands commas, so they come out quoted. The 67 characters reach
    // to the end of the range's budget.
    EXPECT_EQ(BudgetCsv(grid, CsvAmounts::AsShown).substr(header.size(), 67),
              "category,Food,,\"-$1,200.50\",\"-$1,500.00\",\"-$1,200.50\",,\"-$2,401.00\"");
}

// A band as "name@top: text | text", its items' texts in their order.
std::string PagesText(const std::vector<Page>& pages)
{
    std::string text;
    for (const Page& page : pages) {
        text += "page " + std::to_string(page.number) + "\n";
        for (const PlacedBand& band : page.bands) {
            text += std::string(band.design->name) + "@" + std::to_string(band.top) + ":";
            for (std::size_t item = 0; item < band.items.size(); ++item)
                text += (item == 0 ? " " : " | ") + band.items[item].text;
            text += "\n";
        }
    }
    return text;
}

TEST_F(BudgetCsvTest, PagesShowTheLinesGivenWithTheViewsColumnsAndTheTotal)
{
    const BudgetGrid grid = SmallGrid();
    // Food folded: its sub-category is not printed.
    const std::vector<int> lines{grid.topLines()[0], grid.topLines()[1], grid.topLines()[2],
                                 BudgetGrid::TotalLine};
    // The total is printed because its line is in the list, just like the others.
    const GridPrintout printout =
        BudgetPrintout(grid, lines, {"Budget 2024 against actual", "Accounts: Cash"});
    // Empty cells place no item, so lines differ in length: Food has no February actual and goes
    // straight from its budget to the difference of $1,200.50. Without a budget there is no share
    // used either; for Food it is 1,500 / 2,401 = 62.5%.
    EXPECT_EQ(
        PagesText(printout.pages()),
        "page 1\n"
        "gridPageHeader@1000: Budget 2024 against actual\n"
        "gridColumnHeader@2058: Category / Sub-category | 2024-01 Budget | 2024-01 Actual | "
        "2024-01 Difference | 2024-02 Budget | 2024-02 Actual | 2024-02 Difference | Budget | Actual | "
        "Difference | % used\n"
        "gridLine@2587: Food | -$1,200.50 | -$1,500.00 | -$299.50 | -$1,200.50 | $1,200.50 | -$2,401.00 | "
        "-$1,500.00 | $901.00 | 62.5%\n"
        "gridLine@3116: Pay, extra | $10.00 | -$10.00 | $10.00 | -$10.00 | $20.00 | -$20.00 | 0.0%\n"
        "gridLine@3645: (no category) | -$3.25 | -$3.25 | -$3.25 | -$3.25\n"
        "gridTotal@4174: Total | -$1,190.50 | -$1,500.00 | -$309.50 | -$1,190.50 | -$3.25 | $1,187.25 | "
        "-$2,381.00 | -$1,503.25 | $877.75 | 63.1%\n"
        "gridPageFooter@19471: Accounts: Cash | Page 1 of 1\n");
}

} // namespace
} // namespace quillet::test
