// Figures 7 and 8: the print preview, against the preview that produced every page before it showed the
// first.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "db/connection.h"
#include "db/query.h"
#include "output/print.h"
#include "output/printpainter.h"
#include "output/printrows.h"
#include "preview/pageview.h"
#include "preview/previewdialog.h"
#include "preview/productionprogress.h"
#include "reportview/qvreport.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace quillet::bench {

namespace {

// Applied to the whole report only; the times of the shorter report are printed without a verdict.
constexpr double FirstPageSecondsTarget = 0.3;
// Limits the growth from before Print to the peak, not the size of the process.
constexpr double PreviewMiBTarget = 200;
constexpr double MiB = 1024.0 * 1024.0;

// The preview as the Print button opens it, up to its first page on the screen.
void ShowFirstPage(TfrmPrint& form)
{
    PreviewDialog dialog(form);
    dialog.show();
    // Delivers the events that show() posted, so the dialog is laid out before the viewport is
    // drawn.
    QApplication::processEvents();
    // Draws the viewport into a pixmap, which makes it paint even on a platform without a real
    // screen. The picture itself is dropped.
    dialog.view().viewport()->grab();
    // An empty page cache means that nothing was produced; throwing keeps such a run from counting
    // as a very fast one.
    if (dialog.pages().cachedBytes() == 0)
        throw std::runtime_error("the preview drew no page");
}

// The preview this program had before: a counting pass, then Qt's preview
// widget, which asks for every page before it shows the first.
void ProduceEveryPageFirst(TfrmPrint& form)
{
    // The counting pass: its pages are dropped, and only the time it takes matters here.
    ProducePages(
        ShownPrintRows(form.dataSet()), form.texts(), [] { return 0.0; }, [](const Page&) { return true; });
    QPrinter printer(QPrinter::HighResolution);
    SetReportPageLayout(printer);
    QPrintPreviewWidget widget(&printer);
    // Must be connected before updatePreview, which emits paintRequested and so runs the whole
    // Render before it returns.
    QObject::connect(&widget, &QPrintPreviewWidget::paintRequested,
                     [&form](QPrinter* target) { form.Render(*target); });
    widget.updatePreview();
}

// A user looking through the preview: the first page, pages spread over the
// report, the last one, zooms in and out; then the preview closes.
void BrowsePages(TfrmPrint& form)
{
    PreviewDialog dialog(form);
    dialog.show();
    QApplication::processEvents();
    PageView& view = dialog.view();
    const auto look = [&] { view.viewport()->grab(); };
    look();
    const int pages = view.pageCount();
    for (int step = 1; step <= 40; ++step) {
        // Multiplying before dividing spreads the steps evenly: of 90 pages, step 20 gives 45 and
        // step 40 gives 90, while 90 / 40 rounded first would give 40 and 80.
        view.setCurrentPage(pages * step / 40);
        look();
    }
    for (int step = 0; step < 6; ++step) {
        view.zoomIn();
        look();
    }
    view.showFirstPage();
    look();
    view.fitPage();
    look();
    // Closes the preview inside the preview function, so the memory HoldPreview reads afterwards
    // is what stays once it is gone.
    dialog.reject();
}

// A report already run over its range, from which the print flow can be started again and again.
// The report is built in the constructor, so its cost stays out of the preview times and of the
// memory read before Print.
struct ReportToPrint
{
    explicit ReportToPrint(Connection& connection, DateValue endDate) : tab(connection)
    {
        tab.selectAllAccounts();
        tab.report().RunReport(WholeRangeStart(), endDate);
    }

    // Uses a new form for each call, so no sample gets pages from the one before. The clock starts
    // after the form is set up and stops when Print returns, so it covers the print flow, the
    // preview function and the destruction of that function's dialog.
    double secondsToPreview(TfrmPrint::Preview preview)
    {
        TfrmPrint form;
        // As the program has it.
        form.setProgress(ShowProductionProgress);
        TQVReport& report = tab.report();
        form.setPreview(std::move(preview));
        const Stopwatch clock;
        form.Print(report.shownRows(), report.result()->total(), report.result()->startDate(), report.result()->endDate());
        return clock.seconds();
    }

    std::size_t rows() { return tab.report().DataSet().passingRows().size(); }

    ReportTab tab;
};

// All in MiB: resident before Print with the report already built, the highest resident size since
// then, and resident after the preview closed.
struct PreviewMemory
{
    double before = 0;
    double peak = 0;
    double after = 0;
};

// Measures in a child process, which HoldPreview serves, so memory left by other figures or by the
// other kind of preview does not blur the numbers.
PreviewMemory ChildPreviewMemory(const BenchOptions& options, DateValue endDate, bool everyPageFirst)
{
    const QStringList words =
        ChildOutput({QStringLiteral("--hold-preview"), QString::fromStdString(options.database),
                     QString::number(endDate, 'g', 17),
                     everyPageFirst ? QStringLiteral("old") : QStringLiteral("new")})
            .split(QLatin1Char(' '));
    // Expects the line HoldPreview prints: the word "preview", then the bytes before, at the peak
    // and after.
    if (words.size() != 4 || words[0] != QStringLiteral("preview"))
        throw std::runtime_error("unexpected output of the preview memory child");
    // MiB is a double, so the division keeps fractions: 157810688 bytes become 150.5.
    return {words[1].toLongLong() / MiB, words[2].toLongLong() / MiB, words[3].toLongLong() / MiB};
}

} // namespace

void PreviewFigure(const BenchOptions& options, Connection& connection, const ReportFacts& facts)
{
    // Ends at the date ReportFigures took from the row at the printRows limit, which keeps this
    // report short enough to run both previews on it.
    ReportToPrint part(connection, facts.printEndDate);
    Samples partNew, partOld;
    for (int run = 0; run < options.slowRuns; ++run) {
        partNew.add(part.secondsToPreview(ShowFirstPage));
        partOld.add(part.secondsToPreview(ProduceEveryPageFirst));
    }
    std::printf("7 print preview of %zu rows: first page shown %.3f s after Print; the preview that produced "
                "every page first: %.3f s [median of %zu]\n",
                part.rows(), partNew.median(), partOld.median(), partNew.count());

    // The whole report is timed with the current preview only, over the larger number of runs.
    ReportToPrint whole(connection, WholeRangeEnd());
    Samples wholeNew;
    for (int run = 0; run < options.runs; ++run)
        wholeNew.add(whole.secondsToPreview(ShowFirstPage));
    std::printf("7 print preview of %zu rows: first page shown %.3f s after Print (target <= %.1f s, %s) "
                "[median of %zu]\n",
                facts.rows, wholeNew.median(), FirstPageSecondsTarget,
                Verdict(wholeNew.median() <= FirstPageSecondsTarget), wholeNew.count());
}

void PreviewMemoryFigure(const BenchOptions& options, const ReportFacts& facts)
{
    const PreviewMemory partNew = ChildPreviewMemory(options, facts.printEndDate, false);
    const PreviewMemory partOld = ChildPreviewMemory(options, facts.printEndDate, true);
    const PreviewMemory wholeNew = ChildPreviewMemory(options, WholeRangeEnd(), false);
    const auto line = [](const char* what, const PreviewMemory& m) {
        std::printf("  %s: resident %.1f MiB before Print, peak %.1f MiB (+%.1f), %.1f MiB after it closes "
                    "(+%.1f)\n",
                    what, m.before, m.peak, m.peak - m.before, m.after, m.after - m.before);
    };
    // Both reports must stay under the limit with the current preview; the old one is printed for
    // comparison and has no say. From 150 MiB to a peak of 320 is +170 and passes.
    std::printf("8 memory of the print preview while paging through it (target: under %.0f MiB more, %s)\n",
                PreviewMiBTarget,
                Verdict(wholeNew.peak - wholeNew.before < PreviewMiBTarget &&
                        partNew.peak - partNew.before < PreviewMiBTarget));
    // The count is approximate because the report is cut at a date: all rows of the last day come
    // along, even past printRows.
    const std::string part = "report of about " + std::to_string(options.printRows) + " rows";
    line(part.c_str(), partNew);
    line("the same with the preview that produced every page first", partOld);
    line("whole report", wholeNew);
}

// The child's side of ChildPreviewMemory. Its one line of output is parsed there by position, so
// both must change together.
int HoldPreview(const std::string& database, DateValue endDate, bool everyPageFirst)
{
    // Declared before the report, so it is destroyed after the report that uses it.
    Connection connection;
    connection.setPath(database);
    connection.Open();
    ReportToPrint report(connection, endDate);
    // Comes after the report is built; otherwise VmHWM could show the peak of building it instead
    // of that of the preview.
    ResetPeakMemory();
    const std::int64_t before = ProcessStatusBytes("VmRSS");
    // The returned time is ignored. The current preview is browsed here rather than only opened,
    // so its peak includes paging and zooming.
    report.secondsToPreview(everyPageFirst ? TfrmPrint::Preview(ProduceEveryPageFirst) : BrowsePages);
    std::printf("preview %lld %lld %lld\n", static_cast<long long>(before),
                static_cast<long long>(ProcessStatusBytes("VmHWM")),
                static_cast<long long>(ProcessStatusBytes("VmRSS")));
    return 0;
}

} // namespace quillet::bench
