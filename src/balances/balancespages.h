#pragma once

#include "balances/balances.h"
#include "output/gridpages.h"

namespace quillet {

// The balances as a grid for the pages: the accounts and the net worth lines
// (in bold) down the left, the currency and the four amounts across, each
// amount in its currency's format.
class PrintableBalances : public PrintableGrid
{
public:
    explicit PrintableBalances(Balances balances);

    std::string labelTitle() const override { return "Account"; }
    int valueColumnCount() const override;
    std::string valueColumnName(int column) const override;
    int periodColumnCount() const override { return valueColumnCount(); }
    std::string lineText(int line) const override;
    bool strongLine(int line) const override;
    int lineDepth(int) const override { return 0; }
    std::optional<Value> value(int line, int column) const override;

    // Every line, the net worth lines last.
    std::vector<int> lines() const;

private:
    Balances m_balances;
    std::vector<const BalanceLine*> m_lines;
};

} // namespace quillet
