/*
 * Compares whole CSV texts of an over-time grid built from one small report. SetUp fills a report
 * for January to March 2024; each case then groups the same result anew by its rows and period and
 * writes one figure of it, so the cases differ only in their options.
 */
#include "output/overtimecsv.h"
#include "reporttesting.h"

namespace quillet::test {
namespace {

class OverTimeCsvTest : public ReportDataTest
{
protected:
    void SetUp() override
    {
        // The category name holds a comma and quotes, so that its cell must be quoted with the
        // inner quotes doubled. No transaction falls in February, which leaves a period without
        // amounts.
        MakeReport(R"sql(
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (5, 'Home, "garden"');
)sql" + Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'a', 1, 1, '2024-01-09'),"
                     "(2, 1, -1, 2, 'Deposit', 1000, 'R', 'b', 2, NULL, '2024-03-31'),"
                     "(3, 1, -1, 1, 'Withdrawal', 0.25, 'R', 'c', 1, 3, '2024-03-01'),"
                     "(4, 1, -1, 1, 'Withdrawal', 4, 'R', 'd', 5, NULL, '2024-01-20'),"
                     "(5, 1, -1, -1, 'Deposit', 2, 'R', 'e', 1, NULL, '2024-01-02')"));
        Select({"Cash"});
        ASSERT_EQ(Run(2024, 1, 1, 2024, 3, 31), ReportData::RunOutcome::Filled);
    }
};

TEST_F(OverTimeCsvTest, LinesPerCategoryAndSubCategoryThenTheTotal)
{
    struct Case
    {
        const char* name;
        OverTimeOptions options;
        CsvAmounts amounts;
        const char* csv;
    };
    // Averages divide by every period, also an empty one: Food's -10.75 over three months gives
    // -3.58. A quarter or year is a single period here, so average and total agree. Money out adds
    // 12.50, 0.25 and 4.00 to 16.75; Employer, with none, keeps its line with empty cells.
    const Case cases[] = {
        {"categories by month, as shown",
         {OverTimeRows::Category, OverTimePeriod::Month, OverTimeFigure::Net},
         CsvAmounts::AsShown,
         "Category,Sub-category,2024-01,2024-02,2024-03,Total,Average\r\n"
         "Bills,,,,\"$1,000.00\",\"$1,000.00\",$333.33\r\n"
         "Food,,-$10.50,,-$0.25,-$10.75,-$3.58\r\n"
         "Food,Groceries,-$12.50,,,-$12.50,-$4.17\r\n"
         "Food,Snacks,,,-$0.25,-$0.25,-$0.08\r\n"
         "Food,\"(no sub-category)\",$2.00,,,$2.00,$0.67\r\n"
         "\"Home, \"\"garden\"\"\",,-$4.00,,,-$4.00,-$1.33\r\n"
         "Total,,-$14.50,,$999.75,$985.25,$328.42\r\n"},
        {"payees by quarter, money out, plain",
         {OverTimeRows::Payee, OverTimePeriod::Quarter, OverTimeFigure::MoneyOut},
         CsvAmounts::Plain,
         "Payee,2024-Q1,Total,Average\r\n"
         "Employer,,,\r\n"
         "Shop,-16.75,-16.75,-16.75\r\n"
         "\"(no payee)\",,,\r\n"
         "Total,-16.75,-16.75,-16.75\r\n"},
        {"types by year, money in, plain",
         {OverTimeRows::Type, OverTimePeriod::Year, OverTimeFigure::MoneyIn},
         CsvAmounts::Plain,
         "\"Transaction type\",2024,Total,Average\r\n"
         "Deposit,1002.00,1002.00,1002.00\r\n"
         "Withdrawal,,,\r\n"
         "Total,1002.00,1002.00,1002.00\r\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(OverTimeCsv(BuildOverTime(*m_report->result(), test.options.rows, test.options.period),
                              test.options.figure, test.amounts),
                  test.csv);
    }
}

} // namespace
} // namespace quillet::test
