// Figure 15: the report of a file in today's layout beside the same number of transactions in the described
// one; the file of the layout the given file does not have is written for it.
#include "figures.h"
#include "generatedfile.h"
#include "reporttab.h"

#include "benchclock.h"

#include "db/connection.h"
#include "db/rowset.h"
#include "report/filelayout.h"
#include "reportview/qvreport.h"

#include <cstdio>
#include <exception>

namespace quillet::bench {

namespace {

constexpr double CurrentShapeRatioTarget = 1.15;

} // namespace

void CurrentShapeFigure(const BenchOptions& options, Connection& given, std::int64_t transactions)
{
    // The file of the other layout, with as many transactions, whichever layout the given one has.
    const bool givenIsCurrent = ReadFileLayout(given.handle()).nestedCategories;
    const std::string other =
        givenIsCurrent ? GeneratedFile(options, QStringLiteral("described.qvb"), {QString::number(transactions)})
                       : GeneratedFile(options, QStringLiteral("current.qvb"),
                                       {QStringLiteral("--shape=current"), QString::number(transactions)});
    Connection generated;
    generated.setPath(other);
    Connection& current = givenIsCurrent ? given : generated;
    Connection& described = givenIsCurrent ? generated : given;
    try {
        generated.Open();
        ReportTab tab(current);
        tab.selectAllAccounts();
        tab.report().RunReport(WholeRangeStart(), WholeRangeEnd());
        tab.paint();
        const std::size_t rows = tab.report().DataSet().rows()->rowCount();
        Samples ofCurrent, ofDescribed, ratios;
        for (int run = 0; run < options.runs; ++run) {
            const double before = TimeWholeReport(described);
            const double seconds = TimeWholeReport(current);
            const double after = TimeWholeReport(described);
            ofCurrent.add(seconds);
            ofDescribed.add(before);
            ofDescribed.add(after);
            ratios.add(seconds / ((before + after) / 2));
        }
        const double ratio = ratios.median();
        std::printf(
            "15 report of all open accounts, whole range, on %lld transactions in today's layout (nested "
            "categories, split, deleted and unreconciled rows, times, 64-bit ids; %zu rows): %.3f s; "
            "the described layout's file: %.3f s; ratio %.2f (target <= %.2f, %s) [median of %zu]\n",
            static_cast<long long>(transactions), rows, ofCurrent.median(), ofDescribed.median(), ratio,
            CurrentShapeRatioTarget, Verdict(ratio <= CurrentShapeRatioTarget), ofCurrent.count());
        std::printf("15 the filter, search and sort figures on that report:\n");
        FilterFigure(options, tab.report(), tab);
    } catch (const std::exception& failure) {
        std::printf("15 report of a file in today's layout: FAILS: %s\n", failure.what());
        return;
    }
    SearchSortFigure(options, current);
}

} // namespace quillet::bench
