/*
 * Follows the state of a tab's views on two round trips: into the tab and back out, and into a
 * SavedReport and back out. The first test drives a laid-out tab through setState and state, then
 * saves what it shows. The second needs no tab: it feeds saved names straight to SavedViewState,
 * and passes the state it gets through SaveViewState for another reading.
 */
#include "analysistesting.h"

#include "analysis/reportviews.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// What the tab is told is what it shows and what it gives back, view on top included.
TEST_F(SummaryTest, TheTabsViewsGiveBackTheStateTheyAreTold)
{
    m_tab.layOut(report());
    ASSERT_EQ(m_tab.state(), ReportViewState{});
    ReportViewState state;
    state.view = ReportViewState::View::OverTime;
    state.grouping = {GroupField::Payee, GroupField::Month};
    state.chart = ChartKind::RunningSum;
    state.overTime = {OverTimeRows::Account, OverTimePeriod::Quarter, OverTimeFigure::MoneyOut};
    // The over-time view is on top, yet choices for the summary and the balances are set as well:
    // the tab must keep those too.
    state.balancesChart = BalancePeriod::Week;

    m_tab.setState(state);

    EXPECT_EQ(m_tab.state(), state);
    EXPECT_TRUE(m_tab.shownOverTime());
    EXPECT_FALSE(m_tab.shownSummary());

    // A saved report names no balances: a tab showing them is saved showing its transactions.
    state.view = ReportViewState::View::Balances;
    m_tab.setState(state);
    EXPECT_TRUE(m_tab.shownBalances());
    SavedReport saved;
    // Set to something other than the expected answer, so that Transactions can only come from
    // SaveViewState.
    saved.view = SavedReport::View::Summary;
    SaveViewState(m_tab.state(), saved);
    EXPECT_EQ(saved.view, SavedReport::View::Transactions);
}

// A saved report's names for the views: each one the views do not know keeps
// the first choice and is told once.
TEST(SavedViewStateTest, NamesNotKnownKeepTheFirstChoicesAndAreTold)
{
    struct Names
    {
        std::string groupBy{};
        std::string thenBy{};
        std::string chart{};
        std::string overTimeRows{};
    };
    struct Case
    {
        const char* name;
        Names names;
        Grouping grouping;
        std::vector<std::string> notes;
    };
    const std::string unknownSummary =
        "The summary's grouping or chart is not known; the first choices are shown.";
    // A field named twice drops both levels, while an unknown second field drops only itself:
    // Payee then Mood still groups by Payee. Empty braces as the grouping stand for the first
    // choice.
    const Case cases[] = {
        {"first choices", {}, {}, {}},
        {"known",
         {.groupBy = "Payee", .thenBy = "Month", .chart = "Running total"},
         {GroupField::Payee, GroupField::Month},
         {}},
        {"twice",
         {.groupBy = "Payee", .thenBy = "Payee"},
         {},
         {"The summary cannot be grouped by Payee twice; the first choices are shown."}},
        {"unknown field", {.groupBy = "Mood"}, {}, {unknownSummary}},
        {"unknown second field",
         {.groupBy = "Payee", .thenBy = "Mood"},
         {GroupField::Payee, std::nullopt},
         {unknownSummary}},
        {"unknown chart", {.chart = "Pie"}, {}, {unknownSummary}},
        {"unknown grid rows",
         {.overTimeRows = "Mood"},
         {},
         {"The over-time grid's rows, columns or figure are not known; the first choices are shown."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedReport saved;
        saved.groupBy = c.names.groupBy;
        saved.thenBy = c.names.thenBy;
        saved.chart = c.names.chart;
        saved.overTimeRows = c.names.overTimeRows;
        std::vector<std::string> notes;
        const ReportViewState state = SavedViewState(saved, notes);
        EXPECT_EQ(state.grouping, c.grouping);
        EXPECT_EQ(notes, c.notes);
        // What was fallen back to is saved and read once more. This reading must give the same
        // state without a note, so an unknown name is not complained about again after saving.
        SavedReport again;
        SaveViewState(state, again);
        std::vector<std::string> none;
        EXPECT_EQ(SavedViewState(again, none), state);
        EXPECT_TRUE(none.empty());
    }
}

} // namespace
} // namespace quillet::test
