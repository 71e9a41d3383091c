#pragma once

#include "budget/budgetgrid.h"
#include "spreadsheet/sheetwriter.h"
#include "text/money.h"

namespace quillet {

// The grid as the sheet "Budget", with the Budget view's columns: Category and
// Sub-category, each month's budget, actual and difference, the range's, and
// the share of its budget used; a line per category and per sub-category
// (folding under its category), the Total line last, in bold. Amounts are
// numbers in the file's money format; a figure that nothing counts in stays empty.
class BudgetSheet : public SheetWriter
{
public:
    BudgetSheet(BudgetGrid grid, const TMoneyFormat& format) : m_grid(std::move(grid)), m_format(format) {}

    std::string name() const override { return "Budget"; }
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    BudgetGrid m_grid;
    TMoneyFormat m_format;
};

} // namespace quillet
