/*
 * Tests the budget grid against figures worked out separately in SQL, then its line order, its
 * difference and use rules, and files without budgets. Data goes from a fixture database through a
 * report run into BudgetActuals, and BuildBudgetGrid joins those with the budget book for one
 * year. Shown flattens a grid into the same keys and texts as ExpectedBudget, so two maps can be
 * compared whole. On the way it narrows the shared report to each cell's rows, which ties the
 * figures to their drill-downs.
 */
#include "budget/budgetgrid.h"
#include "budgettesting.h"
#include "support/fixturedb.h"

#include <map>

namespace quillet::test {
namespace {

using Figures = std::map<std::string, std::string>;

// Gives the amount in the unit asked for, or empty text for no amount, so that none and zero stay
// apart. Money counts ten-thousandths: with unit 100 an actual of -137900 becomes "-1379", in
// cents. A remainder fails the test instead of being cut off unseen.
std::string Cell(const std::optional<Money>& amount, Money unit)
{
    if (!amount)
        return {};
    EXPECT_EQ(*amount % unit, 0) << *amount;
    return std::to_string(*amount / unit);
}

class BudgetGridTest : public BudgetReportTest
{
protected:
    // Every figure of the grid keyed as ExpectedBudget keys them; each actual's drill-down is checked on the
    // way.
    Figures Shown(const BudgetGrid& grid)
    {
        Figures figures;
        const auto add = [&](int line, std::optional<int> month, const BudgetFigures& shown) {
            // The total has no entry to look up through grid.line, so it is told apart first. A
            // negative parent marks a top category. Keys come out like "Food/Groceries|2024-02",
            // with nothing after the bar for the whole range.
            const std::string key = line == BudgetGrid::TotalLine ? "*"
                                    : grid.line(line).parent < 0
                                        ? grid.line(line).key.category
                                        : grid.line(line).key.category + "/" + grid.line(line).key.path;
            figures[key + "|" + (month ? grid.monthName(*month) : "")] =
                Cell(shown.budget, 1) + "|" + Cell(shown.actual, 100);
            m_report->setNarrowing(grid.narrowing(line, month));
            // Rows that add up to zero still count as an actual, so the presence of rows is
            // checked apart from their sum.
            EXPECT_EQ(m_report->result()->rowCount() > 0, shown.actual.has_value()) << key;
            EXPECT_EQ(m_report->result()->total(), shown.actual.value_or(0)) << "drill-down of " << key;
        };
        for (const int line : grid.everyLine()) {
            for (int month = 0; month < grid.monthCount(); ++month)
                add(line, month, grid.figures(line, month));
            add(line, std::nullopt, grid.rangeFigures(line));
        }
        // Takes off the narrowing left by the last cell, so the report is whole again for the
        // caller.
        m_report->setNarrowing(std::nullopt);
        return figures;
    }
};

TEST_F(BudgetGridTest, EveryFigureAndItsDrillDownEqualASumBySQLiteInBothLayouts)
{
    struct Range
    {
        const char* name;
        int from[3];
        int to[3];
        const char* fromText;
        const char* toText;
        int year;
        int months;
    };
    // Months are counted as calendar months touched, so 15 January to 10 April makes 4. The last
    // two ranges share their dates and differ in the budget year, which decides whether December
    // or the two months of 2024 carry a budget. The numbers and the texts of a date must agree,
    // since one feeds the report and the other the SQL.
    const Range ranges[] = {
        {"mid-month to mid-month", {2024, 1, 15}, {2024, 4, 10}, "2024-01-15", "2024-04-10", 2024, 4},
        {"from the year before", {2023, 12, 20}, {2024, 2, 10}, "2023-12-20", "2024-02-10", 2024, 3},
        {"the year before's budget", {2023, 12, 20}, {2024, 2, 10}, "2023-12-20", "2024-02-10", 2023, 3},
    };
    for (const Layout layout : {Layout::Described, Layout::Nested}) {
        MakeReport(layout, BudgetFileSql(layout));
        const BudgetBook book = ReadBook();
        // The file has five plans: month plans such as 2024-02 count under their year, and "Plan
        // B" names no year.
        EXPECT_EQ(book.years(), (std::vector<int>{2023, 2024}));
        for (const Range& range : ranges) {
            SCOPED_TRACE(std::string(layout == Layout::Nested ? "nested, " : "described, ") + range.name);
            Run(range.from[0], range.from[1], range.from[2], range.to[0], range.to[1], range.to[2]);
            const BudgetActuals actuals(*m_report->result());
            const BudgetGrid grid = BuildBudgetGrid(actuals, book, range.year);
            ASSERT_EQ(grid.error(), "");
            EXPECT_EQ(grid.monthCount(), range.months);
            EXPECT_EQ(Shown(grid),
                      ExpectedBudget(m_connection.path(), layout, range.fromText, range.toText, range.year));
        }
    }
}

TEST_F(BudgetGridTest, CategoriesHoldTheirSubCategoriesAndBudgetsWithoutRowsShow)
{
    MakeReport(Layout::Nested, BudgetFileSql(Layout::Nested));
    Run(2024, 2, 1, 2024, 2, 29);
    const BudgetGrid grid = BuildBudgetGrid(BudgetActuals(*m_report->result()), ReadBook(), 2024);
    std::string shown;
    for (const int line : grid.everyLine()) {
        const BudgetFigures range = grid.rangeFigures(line);
        // The total's index is negative, so it must not reach grid.line and gets no indent.
        shown += std::string(line >= 0 ? 2 * static_cast<std::size_t>(grid.line(line).depth) : 0, ' ') +
                 grid.lineText(line) +
                 (range.overBudget() ? " over" : "") + "\n";
    }
    EXPECT_EQ(
        shown,
        "Bills over\n  Power over\nBooks\nCoffee\nFood over\n  Groceries over\n"
        "    Organic over\n  Snacks over\nGifts\nKid's over\nLoop B over\n  Loop A over\nOdd\n"
        "Salary over\n"
        "Spare\nTravel\n(no category) over\nTotal over\n");
    const int food = grid.topLines()[3];
    ASSERT_EQ(grid.lineText(food), "Food");
    // February's month budget takes the place of the year's for Food alone; its sub-categories keep theirs.
    const BudgetFigures february = grid.figures(food, 0);
    // In order: Food's own -400 from the February plan instead of the year's -300, Groceries -50 x
    // 52 / 12, Snacks -20 x 26 / 12 and Organic -30. Month 0 is February, the first month of the
    // run.
    EXPECT_EQ(february.budget, -4000000 - 2166667 - 433333 - 300000);
    const int groceries = grid.line(food).children[0];
    EXPECT_EQ(grid.narrowing(grid.line(groceries).children[0], 0).label,
              "Food / Groceries : Organic, February 2024");
}

TEST_F(BudgetGridTest, DifferenceIsActualMinusBudgetAndUseIsItsShareOfTheBudget)
{
    // A missing side counts as zero in the difference unless both are missing, and a line is over
    // when the difference is below zero. Use is in tenths of a percent, rounded: -20000 of -30000
    // gives 667. It has no value when the budget is missing or zero, which also avoids dividing by
    // zero.
    struct Case
    {
        std::optional<Money> budget;
        std::optional<Money> actual;
        std::optional<Money> difference;
        bool over;
        std::optional<std::int64_t> usedTenths;
    };
    const Case cases[] = {
        {-5000000, -4000000, 1000000, false, 800},  // spent less than planned
        {-5000000, -6000000, -1000000, true, 1200}, // spent more
        {10000000, 8000000, -2000000, true, 800},   // earned less
        {10000000, 12000000, 2000000, false, 1200}, // earned more
        {std::nullopt, -10000, -10000, true, std::nullopt},
        {0, 10000, 10000, false, std::nullopt},
        {-30000, std::nullopt, 30000, false, 0},
        {-30000, -10000, 20000, false, 333},
        {-30000, -20000, 10000, false, 667},
        {std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const BudgetFigures figures{c.budget, c.actual};
        EXPECT_EQ(figures.difference(), c.difference);
        EXPECT_EQ(figures.overBudget(), c.over);
        EXPECT_EQ(figures.usedTenths(), c.usedTenths);
    }
}

TEST_F(BudgetGridTest, AFileWithoutBudgetTablesOrBudgetsHasNoYears)
{
    const std::string cash =
        "INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, CURRENCYID) "
        "VALUES (1, 'Cash', 'Cash', 'Open', 1);";
    // The described file has no budget tables at all, while the nested one has a plan whose name
    // is not a year.
    for (const auto& [layout, sql] :
         {std::pair{Layout::Described, cash},
          std::pair{Layout::Nested, cash + "INSERT INTO BUDGETYEAR_V1 VALUES (1, 'Someday');"}}) {
        MakeReport(layout, sql);
        EXPECT_TRUE(ReadBook().years().empty());
    }
}

} // namespace
} // namespace quillet::test
