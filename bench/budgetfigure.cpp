// Figure 17: the Budget view of a year of the file by month, and a change of budget year.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "analysis/budgetmodel.h"
#include "budget/budgetbook.h"
#include "budget/budgetgrid.h"
#include "db/connection.h"
#include "reportview/qvreport.h"
#include "text/moneytext.h"

#include <cstdio>
#include <set>

namespace quillet::bench {

namespace {

constexpr double ViewSecondsTarget = 0.3;
constexpr double ChangeSecondsTarget = 0.1;

// The file's budgets, or where it has none (as the generated files), a year
// budget for the year and the one before with an entry for every category and
// sub-category of the rows, and month budgets that override a third of them.
BudgetBook BenchBudgets(const TQVReport& report, int year)
{
    const ReportData& data = report.data();
    BudgetBook book = ReadBudgetBook(data.DataSet().connection().handle(), data.layout());
    if (book.hasYear(year))
        return book;
    const ReportResult& result = *report.result();
    std::set<CategoryKey> keys;
    for (std::size_t row = 0; row < result.rowCount(); ++row)
        keys.insert({std::string(result.text(row, ReportColumns::CategoryColumn)),
                     std::string(result.text(row, ReportColumns::SubCategoryColumn))});
    std::vector<BudgetPlan> plans;
    for (const int planned : {year - 1, year}) {
        BudgetPlan whole{planned, 0, {}};
        Money amount = -1000000;
        for (const CategoryKey& key : keys)
            whole.entries.push_back({key, amount -= 12345});
        plans.push_back(whole);
        for (int month = 1; month <= 12; ++month) {
            BudgetPlan part{planned, month, {}};
            for (std::size_t entry = month % 3; entry < whole.entries.size(); entry += 3)
                part.entries.push_back({whole.entries[entry].category, whole.entries[entry].monthAmount * 2});
            plans.push_back(part);
        }
    }
    return BudgetBook(std::move(plans));
}

} // namespace

void BudgetFigure(const BenchOptions& options, Connection& connection, DateValue lastDay)
{
    const int year = DecodeDate(lastDay).year - 1;
    ReportTab tab(connection);
    tab.selectAllAccounts();
    tab.report().RunReport(EncodeDate(year, 1, 1), EncodeDate(year, 12, 31));
    const BudgetBook book = BenchBudgets(tab.report(), year);
    const auto timed = [](const auto& work) {
        const Stopwatch clock;
        work();
        return clock.seconds();
    };
    Samples view, change;
    BudgetModel model;
    std::unique_ptr<BudgetActuals> actuals;
    for (int run = 0; run < options.runs; ++run) {
        view.add(timed([&] {
            actuals = std::make_unique<BudgetActuals>(*tab.report().result());
            model.setGrid(BuildBudgetGrid(*actuals, book, year));
        }));
        change.add(timed([&] { model.setGrid(BuildBudgetGrid(*actuals, book, run % 2 ? year : year - 1)); }));
    }
    const std::size_t yearRows = tab.report().result()->rowCount();
    const int lines = model.rowCount();
    // The same view over every year of the file, as a range of all dates shows it.
    tab.report().RunReport(WholeRangeStart(), WholeRangeEnd());
    Samples whole;
    for (int run = 0; run < options.runs; ++run)
        whole.add(timed([&] {
            actuals = std::make_unique<BudgetActuals>(*tab.report().result());
            model.setGrid(BuildBudgetGrid(*actuals, book, year));
        }));
    std::printf(
        "17 budget against actual of %d, %zu rows, %d lines: by month %.3f s (target <= %.1f s, %s); a "
        "change of budget year %.3f s (target <= %.1f s, %s); over every year, %zu rows: %.3f s "
        "[median of %zu]\n",
        year, yearRows, lines, view.median(), ViewSecondsTarget, Verdict(view.median() <= ViewSecondsTarget),
        change.median(), ChangeSecondsTarget, Verdict(change.median() <= ChangeSecondsTarget),
        tab.report().result()->rowCount(), whole.median(), view.count());
}

} // namespace quillet::bench
