#pragma once

#include "budget/budgetcategories.h"
#include "report/rownarrowing.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

class BudgetBook;
class ReportResult;

// The signed amounts of a report's shown rows by category and month, read once
// per result, so that a change of budget year reads no row again.
class BudgetActuals
{
public:
    struct Sum
    {
        Money amount = 0;
        std::uint32_t count = 0;
    };

    // The result's months are those its dates touch, or its rows' where it has
    // no dates. A stopped result, a date that is not yyyy-mm-dd or a sum beyond
    // the Money range gives its error and no sums.
    explicit BudgetActuals(const ReportResult& result);

    const std::string& error() const { return m_error; }
    // The first month as months since January of year 0, and how many follow.
    int firstMonth() const { return m_firstMonth; }
    int monthCount() const { return m_monthCount; }
    // What joins the names of nested categories in the rows; empty where they do not nest.
    const std::string& categoryDelimiter() const { return m_delimiter; }
    const std::vector<CategoryKey>& keys() const { return m_keys; }
    // The sum of the key's rows in the month (0 to monthCount() - 1).
    const Sum& sum(std::size_t key, int month) const
    {
        return m_sums[key * static_cast<std::size_t>(m_monthCount) + static_cast<std::size_t>(month)];
    }

private:
    bool collect(const ReportResult& result);

    std::string m_error;
    std::string m_delimiter;
    int m_firstMonth = 0;
    int m_monthCount = 0;
    std::vector<CategoryKey> m_keys;
    std::vector<Sum> m_sums;
};

// A line's budget and actual in one month or over the whole range. The budget
// is empty where no entry covers the line, the actual where no row counts in it.
struct BudgetFigures
{
    std::optional<Money> budget;
    std::optional<Money> actual;

    // Actual minus budget, a missing one counting as 0: above zero is better
    // than planned, for spending and income alike. Empty when both are.
    std::optional<Money> difference() const;
    // Worse than planned: spent more or earned less than the budget, or spent
    // without one.
    bool overBudget() const;
    // The actual as tenths of a percent of the budget, rounded half away from
    // zero; empty without a budget or with one of zero.
    std::optional<std::int64_t> usedTenths() const;
};

// One line: a category, or a sub-category under it; in a file of nested
// categories each level of a path is a line of its own under the one above.
struct BudgetLine
{
    CategoryKey key;
    int parent = -1;
    std::vector<int> children;
    // 0 for a category, 1 for the level under it, and so on.
    int depth = 0;
};

// The budget against the actual for every category of the budget year or of
// the rows, month by month over the report's range. A category line sums its
// own entry and everything under it, for the budget and the actual alike; the
// Total line sums every category.
class BudgetGrid
{
public:
    static constexpr int TotalLine = -1;

    BudgetGrid() = default;

    // Why there are no figures: the rows could not be read, or a sum left the Money range.
    const std::string& error() const { return m_error; }
    int year() const { return m_year; }

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const BudgetLine& line(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    // Category lines by name, those without a name last; each line's children likewise.
    const std::vector<int>& topLines() const { return m_topLines; }
    // Every line in the order shown, children under their parents, the Total line last.
    std::vector<int> everyLine() const;
    // "Total", "(no category)", "(no sub-category)" or the name; a nested category's own, not its path.
    std::string lineText(int line) const;
    // What the line is: "category", "sub-category" or "total".
    std::string levelName(int line) const;
    // The texts of the Category and Sub-category columns: the top category, and the path below it.
    std::pair<std::string, std::string> labelCells(int line) const;

    int monthCount() const { return m_monthCount; }
    // yyyy-mm.
    std::string monthName(int month) const;
    // "March 2024" under the month names of MoneyFormat.
    std::string monthTitle(int month) const;

    BudgetFigures figures(int line, int month) const;
    BudgetFigures rangeFigures(int line) const;

    // The rows behind a line's actual in a month, or over the range when month is empty.
    RowNarrowing narrowing(int line, std::optional<int> month) const;

private:
    friend class BudgetGridBuilder;
    std::size_t row(int line) const
    {
        return line == TotalLine ? m_lines.size() : static_cast<std::size_t>(line);
    }

    int topOf(int line) const;

    std::string m_error;
    std::string m_delimiter;
    int m_year = 0;
    int m_firstMonth = 0;
    int m_monthCount = 0;
    std::vector<BudgetLine> m_lines;
    std::vector<int> m_topLines;
    // Line by line, month by month, the Total line last; then per line over the range.
    std::vector<BudgetFigures> m_cells;
    std::vector<BudgetFigures> m_ranges = std::vector<BudgetFigures>(1);
};

// The grid of the budget year over the actuals' months. Months outside the year have no budget.
BudgetGrid BuildBudgetGrid(const BudgetActuals& actuals, const BudgetBook& book, int year);

} // namespace quillet
