/*
 * Presents a budget grid through the PrintableGrid interface, which asks for titles, line names
 * and values by index. PrintedBudget owns its grid and works out the columns once, when it is
 * made; each value is then found through its column's month and figure. BudgetPrintout hands the
 * object to the printout as a shared pointer to const.
 */
#include "budget/budgetpages.h"

#include "budget/budgetcolumns.h"
#include "text/moneytext.h"

namespace quillet {

namespace {

class PrintedBudget : public PrintableGrid
{
public:
    explicit PrintedBudget(BudgetGrid grid) : m_grid(std::move(grid)), m_columns(BudgetColumns(m_grid)) {}

    std::string labelTitle() const override { return "Category / Sub-category"; }
    int valueColumnCount() const override { return static_cast<int>(m_columns.size()); }
    std::string valueColumnName(int column) const override { return BudgetColumnTitle(m_grid, at(column)); }
    int periodColumnCount() const override { return 3 * m_grid.monthCount(); }
    std::string lineText(int line) const override { return m_grid.lineText(line); }
    bool strongLine(int line) const override { return line == BudgetGrid::TotalLine; }
    int lineDepth(int line) const override { return m_grid.line(line).depth; }
    std::optional<Value> value(int line, int column) const override
    {
        const BudgetColumn& shown = at(column);
        if (shown.figure == BudgetColumn::Figure::Used) {
            const std::string used = BudgetUsedText(m_grid, line, shown);
            if (used.empty())
                return std::nullopt;
            // The flag comes from the figures, as the percentage does not show it: -620 against
            // -500 reads 124.0% and is over budget.
            return Value{used, BudgetColumnFigures(m_grid, line, shown).overBudget()};
        }
        const std::optional<Money> amount = BudgetColumnAmount(m_grid, line, shown);
        if (!amount)
            return std::nullopt;
        return Value{MoneyText(*amount), *amount < 0};
    }

private:
    const BudgetColumn& at(int column) const { return m_columns[static_cast<std::size_t>(column)]; }

    // Must stay declared before m_columns: members are initialised in this order, and the columns
    // are worked out from m_grid.
    BudgetGrid m_grid;
    std::vector<BudgetColumn> m_columns;
};

} // namespace

GridPrintout BudgetPrintout(BudgetGrid grid, const std::vector<int>& lines, GridPageTexts texts)
{
    return GridPrintout(std::make_shared<const PrintedBudget>(std::move(grid)), lines, std::move(texts));
}

} // namespace quillet
