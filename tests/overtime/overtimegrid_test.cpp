/*
 * Compares the over-time grid with sums SQLite works out from the same ledger, then pins down
 * periods, order of lines, averages and CSV with known figures. The tests fill a report first and
 * pass its result to BuildOverTime; the grid then gives figures, and for each figure a narrowing
 * that, set on the report, must leave rows adding up to it. In the big comparison both sides
 * become maps with the same keys, so a missing or extra figure fails just as a wrong one does. A
 * narrowing stays on the report until it is cleared or the report is run again.
 */
#include "output/overtimecsv.h"
#include "overtime/overtimegrid.h"
#include "report/reportresult.h"
#include "reporttesting.h"
#include "support/querylines.h"

#include <QLocale>

#include <map>
#include <sstream>

namespace quillet::test {
namespace {

// Two years of transactions on Cash (1) and Bank (2) and Savings (4): every
// code, rows without payee, category or sub-category, amounts with cents, one
// unreconciled row in ten, and no row in June 2023.
const char* const YearsSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, SUBCATEGID, TRANSDATE)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 900)
SELECT i, CASE i % 3 WHEN 0 THEN 4 ELSE 1 + i % 2 END,
  CASE WHEN i % 7 = 3 THEN 1 + (i / 7) % 4 ELSE -1 END,
  CASE i % 5 WHEN 0 THEN -1 ELSE 1 + i % 2 END,
  CASE WHEN i % 7 = 3 THEN 'Transfer' WHEN i % 4 = 1 THEN 'Deposit' ELSE 'Withdrawal' END,
  (i * 3779 % 100000) / 100.0, CASE i % 10 WHEN 9 THEN '' ELSE 'R' END,
  CASE i % 3 WHEN 0 THEN 'lunch ' || i ELSE 'note ' || i END,
  CASE i % 6 WHEN 0 THEN NULL WHEN 5 THEN 3 ELSE 1 + i % 2 END,
  CASE i % 6 WHEN 1 THEN 2 WHEN 2 THEN 1 + 2 * (i % 12 = 8) END,
  date('2023-01-01', '+' || (i * 37 % 720) || ' days')
FROM n;
DELETE FROM CHECKINGACCOUNT_V1 WHERE TRANSDATE LIKE '2023-06-%';
)sql";

// The shown rows as the test works them out itself, by line and period.
const std::string ShownSql = ShownRowsSql("2023-01-15", "2024-11-20") + R"sql(
SELECT LINE, PERIOD, SUM(CENTS), COUNT(*) FROM shown WHERE WANTED GROUP BY LINE, PERIOD
)sql";

// Gives the column that Expected puts in place of LINE, in the select list and in GROUP BY alike.
// Tag gives an empty string, which would make no valid query, so Expected is only for the four
// other kinds.
std::string LineSql(OverTimeRows rows)
{
    switch (rows) {
    case OverTimeRows::Category:
        return "CAT";
    case OverTimeRows::Payee:
        return "PAYEE";
    case OverTimeRows::Account:
        return "ACC";
    case OverTimeRows::Type:
        return "CODE";
    // A row counts once per tag, which no GROUP BY does; the tag lines have tests of their own.
    case OverTimeRows::Tag:
        break;
    }
    return {};
}

// Cuts the period's name out of the ISO date text D, spelled as the grid's periodName spells it,
// because both end up in the same map keys.
std::string PeriodSql(OverTimePeriod period)
{
    switch (period) {
    case OverTimePeriod::Month:
        return "substr(D, 1, 7)";
    case OverTimePeriod::Quarter:
        // Whole-number division puts months 1 to 3 in quarter 1 and months 10 to 12 in quarter 4:
        // November gives (11 + 2) / 3 = 4, hence "2024-Q4".
        return "substr(D, 1, 4) || '-Q' || ((CAST(substr(D, 6, 2) AS INTEGER) + 2) / 3)";
    case OverTimePeriod::Year:
        return "substr(D, 1, 4)";
    }
    return {};
}

// Gives the condition a row must meet to count for the figure. A zero amount goes with money out,
// so money in and money out together hold each row of Net exactly once. BalanceAtEnd has no
// condition here, and its empty string must not reach a query.
std::string FigureSql(OverTimeFigure figure)
{
    switch (figure) {
    case OverTimeFigure::Net:
        return "1";
    case OverTimeFigure::MoneyIn:
        return "CENTS > 0";
    case OverTimeFigure::MoneyOut:
        return "CENTS <= 0";
    case OverTimeFigure::BalanceAtEnd:
        break;
    }
    return {};
}

// "line|period" -> "cents|count" from SQLite; the line "*" and the empty period stand for all.
using Sums = std::map<std::string, std::string>;

// Holds both sides of the comparison: Expected asks the database file directly and never looks at
// the report, while Shown reads the grid and drills down in m_report. That independence is what
// gives an equal result its worth.
class OverTimeGridTest : public ReportDataTest
{
protected:
    void SetUp() override
    {
        MakeReport(YearsSql);
        Select({"Cash", "Bank"});
        // The ledger's dates go from 1 January 2023 to 719 days later, 20 December 2024, so this
        // range leaves out rows at both ends and starts and stops within a month. A failed ASSERT
        // in SetUp also keeps the test's body from running on a report that was not filled.
        ASSERT_EQ(Run(2023, 1, 15, 2024, 11, 20), ReportData::RunOutcome::Filled);
    }

    // Runs the grouped query once for each kind of line and period and gathers the answers in one
    // map. Since every query has a GROUP BY, a line and period without rows gives no entry at all
    // rather than a zero, which matches a grid figure without a value.
    Sums Expected(const OverTimeOptions& options, const std::string& where) const
    {
        // The figure's condition is bracketed but 'where' is not: a 'where' with a bare OR in it
        // would need brackets of its own, as AND binds tighter.
        const std::string wanted = "(" + FigureSql(options.figure) + ") AND " + where;
        Sums sums;
        const auto add = [&](const std::string& line, const std::string& period) {
            const std::string sql =
                Replaced(Replaced(Replaced(ShownSql, "WANTED", wanted), "LINE", line), "PERIOD", period);
            std::istringstream lines(QueryLines(m_connection.path(), sql));
            for (std::string text; std::getline(lines, text);) {
                // Splits at the second bar: "Food|2023-02|-1234|3" becomes the key "Food|2023-02"
                // and the value "-1234|3". A name holding a bar or a line break would be split in
                // the wrong place.
                const std::size_t second = text.find('|', text.find('|') + 1);
                sums[text.substr(0, second)] = text.substr(second + 1);
            }
        };
        const std::string line = LineSql(options.rows);
        // The second pass groups by an empty text, so its keys end in the bar, as in "Food|", and
        // hold the line's total over all periods.
        for (const std::string& period : {PeriodSql(options.period), std::string("''")}) {
            add(line, period);
            add("'*'", period);
            if (options.rows == OverTimeRows::Category)
                add("CAT || '/' || SUB", period);
        }
        return sums;
    }

    // Every figure of the grid, keyed as Expected keys them, with the count of its rows.
    Sums Shown(const OverTimeGrid& grid, OverTimeFigure figure)
    {
        Sums sums;
        // Only the direct parent goes into the key, as in "Food/Groceries", which is enough for
        // the two levels of this ledger. The Total line is answered first because it is not one of
        // the grid's own lines.
        const auto key = [&](int line) {
            if (line == OverTimeGrid::TotalLine)
                return std::string("*");
            const OverTimeLine& shown = grid.line(line);
            return shown.parent < 0 ? shown.name : grid.line(shown.parent).name + "/" + shown.name;
        };
        // Leaves out a figure without a value, then checks the others twice: the narrowed report's
        // total must equal the figure here, and its row count goes into the map to meet SQLite's
        // COUNT(*).
        const auto add = [&](int line, std::optional<int> period, std::optional<Money> value) {
            if (!value)
                return;
            // Money counts ten-thousandths, so 12.34 is 123400 and whole cents are multiples of
            // 100. Without this check the division by 100 below would hide a stray fraction of a
            // cent.
            EXPECT_EQ(*value % 100, 0) << "not whole cents";
            m_report->setNarrowing(grid.narrowing(line, period, figure));
            const std::size_t count = m_report->result()->rowCount();
            EXPECT_EQ(m_report->result()->total(), *value) << "drill-down of " << key(line);
            sums[key(line) + "|" + (period ? grid.periodName(*period) : "")] =
                std::to_string(*value / 100) + "|" + std::to_string(count);
        };
        for (int line = OverTimeGrid::TotalLine; line < grid.lineCount(); ++line) {
            for (int period = 0; period < grid.periodCount(); ++period)
                add(line, period, grid.cell(line, period, figure));
            add(line, std::nullopt, grid.lineTotal(line, figure));
        }
        // The report is shared by all rounds of a test, and the next grid has to be built from its
        // full result, not from the last drill-down.
        m_report->setNarrowing(std::nullopt);
        return sums;
    }
};

// Sub-category figures of a category whose rows have none are not lines of their own.
void DropLoneEmptySubCategories(Sums& expected, const OverTimeGrid& grid)
{
    // SQLite groups by category and sub-category even where the sub-category is empty throughout,
    // giving keys such as "Kid's/|2023". The grid gives such a category no children, so those keys
    // have to go before the maps are compared. Lines of the other kinds have no children either,
    // hence the check on rows().
    for (const int top : grid.topLines()) {
        if (!grid.line(top).children.empty() || grid.rows() != OverTimeRows::Category)
            continue;
        const std::string prefix = grid.line(top).name + "/";
        for (auto entry = expected.begin(); entry != expected.end();) {
            if (entry->first.rfind(prefix, 0) == 0) {
                // After the prefix the bar must follow at once, meaning an empty sub-category. A
                // named one here is a line the grid lost, and must fail the test instead of being
                // dropped quietly.
                EXPECT_EQ(entry->first.substr(prefix.size(), 1), "|") << entry->first;
                entry = expected.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

// Goes through 2 narrowings, 4 kinds of line, 3 periods and 3 figures, 72 grids in all.
TEST_F(OverTimeGridTest, EveryFigureAndItsDrillDownEqualAGroupByOverTheSameRows)
{
    // States one narrowing twice: 'filter' and 'search' for the report, 'where' for SQLite. The
    // two must be changed together.
    struct Narrowed
    {
        const char* name;
        const char* filter;
        const char* search;
        const char* where;
    };
    const Narrowed narrowings[] = {
        {"every row", "", "", "1"},
        {"filtered and searched", "TRANSCODE='Withdrawal' OR TRANSCODE='Deposit'", "lunch",
         "CODE IN ('Withdrawal', 'Deposit') AND NOTES LIKE '%lunch%'"},
    };
    for (const Narrowed& narrowed : narrowings) {
        // Filter and search are set before the grid is built, since BuildOverTime works on the
        // result as it stands at the call.
        m_report->SetFilter(narrowed.filter);
        m_report->setSearch(narrowed.search);
        for (const OverTimeRows rows :
             {OverTimeRows::Category, OverTimeRows::Payee, OverTimeRows::Account, OverTimeRows::Type})
            for (const OverTimePeriod period :
                 {OverTimePeriod::Month, OverTimePeriod::Quarter, OverTimePeriod::Year})
                for (const OverTimeFigure figure :
                     {OverTimeFigure::Net, OverTimeFigure::MoneyIn, OverTimeFigure::MoneyOut}) {
                    const OverTimeOptions options{rows, period, figure};
                    SCOPED_TRACE(std::string(narrowed.name) + ", " + OverTimeRowsName(rows) + " by " +
                                 OverTimePeriodName(period) + ", " + OverTimeFigureName(figure));
                    const OverTimeGrid grid = BuildOverTime(*m_report->result(), rows, period);
                    ASSERT_EQ(grid.error(), "");
                    Sums expected = Expected(options, narrowed.where);
                    DropLoneEmptySubCategories(expected, grid);
                    EXPECT_EQ(Shown(grid, figure), expected);
                }
    }
}

TEST_F(OverTimeGridTest, PeriodsRunFromTheReportsFirstToItsLastWithoutGaps)
{
    const OverTimeGrid months = BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Month);
    // From mid-January 2023 to mid-November 2024.
    ASSERT_EQ(months.periodCount(), 23);
    EXPECT_EQ(months.periodName(0), "2023-01");
    EXPECT_EQ(months.periodName(22), "2024-11");
    EXPECT_EQ(months.periodTitle(2), "March 2023");
    // The last day is written as 31 whatever the month. "2023-02-31" is no real day, but compared
    // as ISO text every date of February 2023 comes at or before it.
    EXPECT_EQ(months.periodDates(1), std::make_pair(std::string("2023-02-01"), std::string("2023-02-31")));
    // June 2023 has no row: it shows nothing, not zero, on every line.
    ASSERT_EQ(months.periodName(5), "2023-06");
    for (int line = OverTimeGrid::TotalLine; line < months.lineCount(); ++line)
        EXPECT_EQ(months.cell(line, 5, OverTimeFigure::Net), std::nullopt) << line;

    const OverTimeGrid quarters =
        BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Quarter);
    // From the first quarter of 2023 to the last of 2024, so index 7 is the last one; the partial
    // quarters at both ends count in full.
    ASSERT_EQ(quarters.periodCount(), 8);
    EXPECT_EQ(quarters.periodName(7), "2024-Q4");
    EXPECT_EQ(quarters.periodTitle(7), "Q4 2024");
    EXPECT_EQ(quarters.periodDates(1), std::make_pair(std::string("2023-04-01"), std::string("2023-06-31")));
    const OverTimeGrid years = BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Year);
    EXPECT_EQ(years.periodCount(), 2);
}

TEST_F(OverTimeGridTest, CategoriesHoldTheirSubCategoriesSortedByNameWithoutAValueLast)
{
    // Rows without a category (i % 6 = 0) are all entered on Savings, which is not selected. They
    // get onto the grid only as transfers into Cash or Bank, so "(no category)" below depends on
    // those too.
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Year);
    std::string shown;
    for (int line = 0; line < grid.lineCount(); ++line)
        shown += (grid.line(line).parent >= 0 ? "  " : "") + grid.lineText(line) + "\n";
    // Kid's has only rows without a sub-category and therefore no child line, while Bills and Food
    // have named ones and list the rest under "(no sub-category)", after the names.
    EXPECT_EQ(shown, "Bills\n  Power\n  (no sub-category)\nFood\n  Groceries\n  Snacks\n  (no sub-category)\n"
                     "Kid's\n(no category)\n");
    const RowNarrowing groceries = grid.narrowing(4, 1, OverTimeFigure::MoneyOut);
    EXPECT_EQ(groceries.label, "Food / Groceries, 2024, money out");
}

TEST_F(OverTimeGridTest, DrillDownStaysThroughFilterAndSearchAndGoesWithANewRun)
{
    const OverTimeGrid grid = BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Year);
    m_report->setNarrowing(grid.narrowing(0, 0, OverTimeFigure::Net));
    const std::size_t narrowed = m_report->result()->rowCount();
    m_report->SetFilter("TRANSCODE='Deposit'");
    m_report->setSearch("lunch");
    ASSERT_TRUE(m_report->narrowing());
    // Filter and search work within the drill-down, so fewer rows are left; taking both away has
    // to bring back exactly the drilled-down count.
    EXPECT_LT(m_report->result()->rowCount(), narrowed);
    m_report->SetFilter("");
    m_report->setSearch("");
    EXPECT_EQ(m_report->result()->rowCount(), narrowed);
    // The dates are the same as before, yet a new run still drops the narrowing, and the whole
    // report holds more rows than one line's single year.
    ASSERT_EQ(Run(2023, 1, 15, 2024, 11, 20), ReportData::RunOutcome::Filled);
    EXPECT_FALSE(m_report->narrowing());
    EXPECT_GT(m_report->result()->rowCount(), narrowed);
}

// Has no SetUp, so each test makes its own ledger, selects the account and runs its own range, in
// that order.
class OverTimeYearsTest : public ReportDataTest
{
};

TEST_F(OverTimeYearsTest, TenYearsOfMonthsWithRowsInAFew)
{
    // The last row is on the final day of the range, and its single cent shows up in the totals
    // only if that day is included.
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'a', 1, 1, '2015-03-09'),"
                            "(2, 1, -1, 2, 'Deposit', 100, 'R', 'b', 2, NULL, '2019-07-31'),"
                            "(3, 1, -1, 1, 'Withdrawal', 0.01, 'R', 'c', 1, 3, '2024-12-31')"));
    Select({"Cash"});
    ASSERT_EQ(Run(2015, 1, 1, 2024, 12, 31), ReportData::RunOutcome::Filled);
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Month);
    ASSERT_EQ(grid.periodCount(), 120);
    EXPECT_EQ(grid.periodName(119), "2024-12");
    int filled = 0;
    // Each month with a figure adds 1: March 2015, July 2019 and December 2024. The other 117 have
    // no value, yet still count in the averages.
    for (int period = 0; period < grid.periodCount(); ++period)
        filled += grid.cell(OverTimeGrid::TotalLine, period, OverTimeFigure::Net).has_value();
    EXPECT_EQ(filled, 3);
    // March 2015 is index 2, and -12.50 is -125000 ten-thousandths. The total below is -12.50 +
    // 100 - 0.01 = 87.49.
    EXPECT_EQ(grid.cell(OverTimeGrid::TotalLine, 2, OverTimeFigure::Net), -125000);
    EXPECT_EQ(grid.lineTotal(OverTimeGrid::TotalLine, OverTimeFigure::Net), 874900);
    // The total over all 120 months, to the ten-thousandth: 87.49 / 120 = 0.72908...
    EXPECT_EQ(grid.lineAverage(OverTimeGrid::TotalLine, OverTimeFigure::Net), 7291);
    // -12.51 / 120 = -0.10425 exactly: a tie goes away from zero.
    EXPECT_EQ(grid.lineAverage(OverTimeGrid::TotalLine, OverTimeFigure::MoneyOut), -1043);
}

// Dates on or before day 0 (30 December 1899) are dates like any other: the
// periods still run from the report's first date; a report before its first
// fill has none.
TEST_F(OverTimeYearsTest, RangesFromDayZeroAndBeforeKeepTheirPeriods)
{
    EXPECT_EQ(BuildOverTime(ReportResult(), OverTimeRows::Type, OverTimePeriod::Month).periodCount(), 0);
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'a', 1, 1, '2005-03-09')"));
    Select({"Cash"});
    // Both ends count: December 1899 to March 2005 is 106 * 12 - 9 + 1 = 1264 months. The average
    // spreads the one payment over them, -125000 / 1264 = -98.9, rounded to -99. Taking a date
    // value of 0 or less for "no date" would break the first three cases.
    const struct
    {
        int year, month, day;
        int periods;
        const char* first;
        Money average;
    } cases[] = {
        {1899, 12, 30, 1264, "1899-12", -99},
        {1899, 12, 29, 1264, "1899-12", -99},
        {1850, 1, 1, 1863, "1850-01", -67},
        {1900, 1, 1, 1263, "1900-01", -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(Run(c.year, c.month, c.day, 2005, 3, 31), ReportData::RunOutcome::Filled);
        const OverTimeGrid grid =
            BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Month);
        EXPECT_EQ(grid.periodCount(), c.periods);
        EXPECT_EQ(grid.periodName(0), c.first);
        EXPECT_EQ(grid.lineAverage(OverTimeGrid::TotalLine, OverTimeFigure::Net), c.average);
    }
}

// Lines go in the order of names every view shows: a name starting with a
// letter outside ASCII sorts with its letter, numbers by their value.
TEST_F(OverTimeYearsTest, LinesFollowTheOrderOfNamesOfEveryView)
{
    // A QLocale made without arguments is a copy of the current default, kept because setDefault
    // changes it for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    MakeReport(
        "INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (5, 'Éclair'), (6, 'Flat 10'), (7, 'Flat 2'), "
        "(8, 'Automobile');" +
        Transactions("(1, 1, -1, 5, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09'),"
                     "(2, 1, -1, 6, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09'),"
                     "(3, 1, -1, 7, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09'),"
                     "(4, 1, -1, 8, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09'),"
                     "(5, 1, -1, 1, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09'),"
                     "(6, 1, -1, -1, 'Withdrawal', 1, 'R', '', 1, 1, '2024-01-09')"));
    Select({"Cash"});
    ASSERT_EQ(Run(2024, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
    const OverTimeGrid grid = BuildOverTime(*m_report->result(), OverTimeRows::Payee, OverTimePeriod::Month);
    std::vector<std::string> lines;
    for (const int line : grid.topLines())
        lines.push_back(grid.lineText(line));
    // By bytes, "Éclair" would come after "Shop" and "Flat 10" before "Flat 2". "(no payee)" goes
    // last although a bracket sorts before letters. All amounts are equal, so the order can only
    // come from the names.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Automobile", "Éclair", "Flat 2", "Flat 10", "Shop", "(no payee)"}));
    QLocale::setDefault(before);
}

TEST_F(OverTimeYearsTest, AStoppedFillGivesItsErrorAndNoFigure)
{
    // 1e300 is far beyond what Money can hold, so the run throws partway. The report stays usable:
    // its result carries the error, and the grid built from it passes that on with no lines, not
    // even a figure for Total.
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 1e300, 'R', 'a', 1, 1, '2015-03-09')"));
    Select({"Cash"});
    EXPECT_ANY_THROW(Run(2015, 1, 1, 2015, 12, 31));
    const OverTimeGrid grid = BuildOverTime(*m_report->result(), OverTimeRows::Payee, OverTimePeriod::Month);
    EXPECT_NE(grid.error(), "");
    EXPECT_EQ(grid.lineCount(), 0);
    EXPECT_EQ(grid.lineTotal(OverTimeGrid::TotalLine, OverTimeFigure::Net), std::nullopt);
}

using NestedOverTimeTest = NestedReportTest;

// The grid's line a path of names leads to; -1 for none.
int LineAt(const OverTimeGrid& grid, const std::vector<std::string>& path)
{
    // Walks down one level per name, first among the top lines and then among the children of the
    // line just found. The whole path is needed because a name can occur twice, as Groceries does
    // under Food and under Bills.
    int found = -1;
    for (const std::string& name : path) {
        const std::vector<int>& lines = found < 0 ? grid.topLines() : grid.line(found).children;
        const auto next =
            std::find_if(lines.begin(), lines.end(), [&](int line) { return grid.line(line).name == name; });
        if (next == lines.end())
            return -1;
        found = *next;
    }
    return found;
}

TEST_F(NestedOverTimeTest, EveryCategoryLineSumsItselfAndEverythingBelowItInEachMonthAndDrillsDown)
{
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Month);
    ASSERT_EQ(grid.periodCount(), 12);
    for (const Category& category : Categories()) {
        SCOPED_TRACE(category.path.back() + " " + std::to_string(category.id));
        const int line = LineAt(grid, category.path);
        ASSERT_GE(line, 0);
        for (int month = 0; month < 2; ++month) {
            const auto [from, to] = grid.periodDates(month);
            // A month without rows has no value in the grid but is 0 in SQL, hence value_or(0).
            // The factor 100 turns cents into ten-thousandths.
            EXPECT_EQ(grid.cell(line, month, OverTimeFigure::Net).value_or(0),
                      sqlCents(category.id, from, to) * 100)
                << from;
        }
        // Without value_or here, a category with no rows in or below it would fail, even where SQL
        // gives 0.
        EXPECT_EQ(grid.lineTotal(line, OverTimeFigure::Net), sqlCents(category.id) * 100);
        m_report->setNarrowing(grid.narrowing(line, std::nullopt, OverTimeFigure::Net));
        EXPECT_EQ(m_report->result()->total(), sqlCents(category.id) * 100);
    }
}

TEST_F(NestedOverTimeTest, CsvWritesThePathBelowTheTopAndACategorysOwnRowsApart)
{
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Quarter);
    // A parent's line includes its children: Groceries is -27 - 20 = -47, and Food is -40 - 47 -
    // 10 = -97. Total therefore adds only the top lines, -5 - 97 - 7 + 100 = -9. Averages divide
    // by all four quarters, empty ones too: -97 / 4 = -24.25.
    EXPECT_EQ(OverTimeCsv(grid, OverTimeFigure::Net, CsvAmounts::Plain),
              "Category,Sub-category,2024-Q1,2024-Q2,2024-Q3,2024-Q4,Total,Average\r\n"
              "Bills,,-5.00,,,,-5.00,-1.25\r\n"
              "Bills,Groceries,-5.00,,,,-5.00,-1.25\r\n"
              "Food,,-97.00,,,,-97.00,-24.25\r\n"
              "Food,Dining,-40.00,,,,-40.00,-10.00\r\n"
              "Food,Groceries,-47.00,,,,-47.00,-11.75\r\n"
              "Food,\"Groceries : Organic\",-27.00,,,,-27.00,-6.75\r\n"
              "Food,\"Groceries : (no sub-category)\",-20.00,,,,-20.00,-5.00\r\n"
              "Food,\"(no sub-category)\",-10.00,,,,-10.00,-2.50\r\n"
              "Loop,,-7.00,,,,-7.00,-1.75\r\n"
              "Orphan,,100.00,,,,100.00,25.00\r\n"
              "Total,,-9.00,,,,-9.00,-2.25\r\n");
}

} // namespace
} // namespace quillet::test
