#pragma once

#include "balances/balances.h"
#include "spreadsheet/sheetwriter.h"

namespace quillet {

// The balances as the sheet "Balances", with the columns and lines of their
// CSV: the amounts numbers in each line's currency format, the net worth lines in bold.
class BalancesSheet : public SheetWriter
{
public:
    explicit BalancesSheet(Balances balances) : m_balances(std::move(balances)) {}

    std::string name() const override { return "Balances"; }
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    Balances m_balances;
};

} // namespace quillet
