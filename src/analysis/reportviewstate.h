#pragma once

#include "analysis/summarycharts.h"
#include "balances/balanceseries.h"
#include "overtime/overtimegrid.h"
#include "report/savedreport.h"
#include "summary/summarytree.h"

#include <string>
#include <vector>

namespace quillet {

// What a report's tab shows beside its rows: the view on top and each view's
// choices. The tab's views read and write it; saving and opening a report keep it.
struct ReportViewState
{
    enum class View { Transactions, Summary, OverTime, Budget, Balances };

    View view = View::Transactions;
    Grouping grouping;
    ChartKind chart = ChartKind::Spending;
    OverTimeOptions overTime;
    // As BudgetYearName names the year; empty for the year of the report's From.
    std::string budgetYear;
    // The length of the periods the balances' chart draws.
    BalancePeriod balancesChart = BalancePeriod::Month;

    bool operator==(const ReportViewState&) const = default;
};

// The state the saved report names. A choice the views do not know keeps its
// first choice and adds a sentence saying so to notes.
ReportViewState SavedViewState(const SavedReport& saved, std::vector<std::string>& notes);
// Names the state's choices in the saved report; a saved report names no
// balances, and a tab showing them is saved showing its transactions.
void SaveViewState(const ReportViewState& state, SavedReport& saved);

} // namespace quillet
