/*
 * Translates between a tab's ReportViewState and the names kept in a SavedReport. SavedViewState
 * starts from the default state and replaces a choice only when its name is known, so an
 * unreadable name costs that choice and not the whole report. SaveViewState writes the names that
 * the lookups in SavedViewState compare with.
 */
#include "analysis/reportviewstate.h"

#include <utility>

namespace quillet {

namespace {

// The chart's title doubles as its stored name and is compared exactly: changing a text in
// ChartKindName makes reports saved with the old one fall back to the first chart.
std::optional<ChartKind> ChartNamed(const std::string& name)
{
    for (const ChartKind kind : ChartKinds)
        if (ChartKindName(kind).toStdString() == name)
            return kind;
    return std::nullopt;
}

// The views as a saved report names them, beside the tab's.
constexpr std::pair<SavedReport::View, ReportViewState::View> SavedViews[] = {
    {SavedReport::View::Transactions, ReportViewState::View::Transactions},
    {SavedReport::View::Summary, ReportViewState::View::Summary},
    {SavedReport::View::OverTime, ReportViewState::View::OverTime},
    {SavedReport::View::Budget, ReportViewState::View::Budget}};

} // namespace

ReportViewState SavedViewState(const SavedReport& saved, std::vector<std::string>& notes)
{
    ReportViewState state;
    for (const auto& [savedView, view] : SavedViews)
        if (savedView == saved.view)
            state.view = view;
    const std::optional<GroupField> first = ChoosableGroupFieldNamed(saved.groupBy);
    const std::optional<GroupField> second = ChoosableGroupFieldNamed(saved.thenBy);
    // Grouping by one field twice is refused as a whole: state.grouping keeps its default, and the
    // note names the field.
    if (first && first == second)
        notes.push_back(GroupedTwiceText(*first) + "; the first choices are shown.");
    else if (first)
        state.grouping = {*first, second};
    const std::optional<ChartKind> chart = ChartNamed(saved.chart);
    if (chart)
        state.chart = *chart;
    // An empty name means no choice was saved and gives no note; only a name that is present but
    // unknown does.
    if ((!saved.groupBy.empty() && !first) || (!saved.thenBy.empty() && !second) ||
        (!saved.chart.empty() && !chart))
        notes.push_back("The summary's grouping or chart is not known; the first choices are shown.");
    // The three names stand or fall together: one unknown name leaves all of state.overTime at its
    // defaults.
    if (const std::optional<OverTimeOptions> options =
            OverTimeOptionsNamed(saved.overTimeRows, saved.overTimeColumns, saved.overTimeFigure))
        state.overTime = *options;
    else
        notes.push_back(
            "The over-time grid's rows, columns or figure are not known; the first choices are shown.");
    state.budgetYear = saved.budget;
    return state;
}

void SaveViewState(const ReportViewState& state, SavedReport& saved)
{
    // Set first because Balances matches no entry of SavedViews.
    saved.view = SavedReport::View::Transactions;
    for (const auto& [savedView, view] : SavedViews)
        if (view == state.view)
            saved.view = savedView;
    saved.groupBy = GroupFieldName(state.grouping.first);
    saved.thenBy = state.grouping.second ? GroupFieldName(*state.grouping.second) : std::string();
    saved.chart = ChartKindName(state.chart).toStdString();
    saved.overTimeRows = OverTimeRowsName(state.overTime.rows);
    saved.overTimeColumns = OverTimePeriodName(state.overTime.period);
    saved.overTimeFigure = OverTimeFigureName(state.overTime.figure);
    saved.budget = state.budgetYear;
}

} // namespace quillet
