// Figure 10: typing a search word and clicking column headers on the whole report.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "report/reportcolumns.h"
#include "reportview/qvreport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace quillet::bench {

namespace {

constexpr double ChangeSecondsTarget = 0.1;
// About the shortest time from clicking the search field (or Ctrl+F) to the first key.
constexpr std::chrono::milliseconds FocusToFirstKey{500};

} // namespace

void SearchSortFigure(const BenchOptions& options, Connection& connection)
{
    ReportTab tab(connection);
    tab.selectAllAccounts();
    TQVReport& report = tab.report();
    report.RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.paint();

    // Each change as the window makes it, with the repaint that follows.
    const auto timed = [&](const auto& change) {
        const Stopwatch clock;
        change();
        tab.paint();
        return clock.seconds();
    };

    // The first keystroke folds the result's distinct texts once; typing on
    // searches only the rows the last keystroke kept. A number that is in no
    // pooled text makes every row's amounts be written.
    const std::string word = "leisure";
    // A first keystroke needs a new result each time, so there are at most three.
    Samples firstKeystrokes;
    for (int run = 0; run < std::min(options.runs, 3); ++run) {
        if (run > 0) {
            report.setSearch("");
            report.RunReport(WholeRangeStart(), WholeRangeEnd());
            tab.paint();
        }
        firstKeystrokes.add(timed([&] { report.setSearch(word.substr(0, 1)); }));
    }
    const double firstKeystroke = firstKeystrokes.median();
    Samples typing, widening, number, clearing;
    for (int run = 0; run < options.runs; ++run) {
        for (std::size_t length = 2; length <= word.size(); ++length)
            typing.add(timed([&] { report.setSearch(word.substr(0, length)); }));
        widening.add(timed([&] { report.setSearch(word.substr(0, 3) + " x"); }));
        number.add(timed([&] { report.setSearch("99.9"); }));
        clearing.add(timed([&] { report.setSearch(""); }));
        report.setSearch(word.substr(0, 1));
    }
    report.setSearch("");
    const double worstKeystroke =
        std::max({firstKeystroke, typing.median(), widening.median(), number.median(), clearing.median()});
    std::printf(
        "10 search keystroke on that report: first, with no time to prepare %.3f s (median of %zu); "
        "typing on %.3f s, a new word %.3f s, a number (\"99.9\") %.3f s, clearing %.3f s (target <= %.1f s "
        "each, %s) [median of %zu]\n",
        firstKeystroke, firstKeystrokes.count(), typing.median(), widening.median(), number.median(),
        clearing.median(), ChangeSecondsTarget, Verdict(worstKeystroke <= ChangeSecondsTarget),
        typing.count());

    // In the window the field takes focus before the first key, which folds the distinct texts.
    // Each sample needs a new result, so there are at most three.
    Samples prepared;
    for (int run = 0; run < std::min(options.runs, 3); ++run) {
        report.RunReport(WholeRangeStart(), WholeRangeEnd());
        tab.paint();
        report.prepareSearch();
        std::this_thread::sleep_for(FocusToFirstKey);
        prepared.add(timed([&] { report.setSearch(word.substr(0, 1)); }));
        report.setSearch("");
    }
    std::printf(
        "10 first search keystroke %.1f s after the search field took focus: %.3f s (target <= %.1f s, "
        "%s) [median of %zu]\n",
        std::chrono::duration<double>(FocusToFirstKey).count(), prepared.median(), ChangeSecondsTarget,
        Verdict(prepared.median() <= ChangeSecondsTarget), prepared.count());

    struct Click
    {
        const char* name;
        int column;
    };
    const Click clicks[] = {{"date", ReportColumns::DateColumn},
                            {"real amount", ReportColumns::RealAmountColumn},
                            {"payee", 5},
                            {"notes", 9}};
    for (const Click& click : clicks) {
        const double first = timed([&] { report.sortBy(click.column); });
        Samples again;
        for (int run = 0; run < options.runs; ++run)
            again.add(timed([&] { report.sortBy(click.column); }));
        std::printf("10 sort click on %s: first %.3f s (makes the sort keys), again %.3f s (target <= %.1f s "
                    "each, %s) [median of %zu]\n",
                    click.name, first, again.median(), ChangeSecondsTarget,
                    Verdict(std::max(first, again.median()) <= ChangeSecondsTarget), again.count());
    }
}

} // namespace quillet::bench
