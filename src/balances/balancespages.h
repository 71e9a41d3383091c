#pragma once

#include "balances/balances.h"
#include "output/printlayout.h"

#include <string>

namespace quillet {

// What the balances' pages say besides the figures.
struct BalancePageTexts
{
    // The page header's line, such as "Reconciled balance, 3/1/24 - 3/31/24".
    std::string title;
    // The footer's line on the accounts, filter and search; empty for none.
    std::string footnote;
};

// Lines (accounts, then net worth) under the column header of one page.
inline constexpr int BalanceLinesPerPage = 31;

// The balances on A4 landscape pages, laid out as the report's pages are: on
// every page the title and the column header, then the lines, the net worth
// lines shaded; the footer at the foot.
class BalancesPrintout
{
public:
    BalancesPrintout(Balances balances, BalancePageTexts texts);

    int pageCount() const;
    // Page 'number', from 1.
    Page page(int number) const;

private:
    Balances m_balances;
    BalancePageTexts m_texts;
};

} // namespace quillet
