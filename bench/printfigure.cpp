// Figure 4: the printed report of about ten thousand rows rendered to a PDF file.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "db/query.h"
#include "output/print.h"
#include "output/printpainter.h"
#include "preview/productionprogress.h"
#include "reportview/qvreport.h"

#include <QPdfWriter>

#include <cstdio>
#include <optional>
#include <string>

namespace quillet::bench {

namespace {

constexpr double FirstPageSecondsTarget = 1.0;

// Render starts every sheet after the first with newPage, so the first call
// marks the moment the first page is complete.
class TimedPdfWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;

    bool newPage() override
    {
        if (!m_firstPage)
            m_firstPage = m_clock.seconds();
        return QPdfWriter::newPage();
    }

    void startClock() { m_clock = Stopwatch(); }
    double seconds() const { return m_clock.seconds(); }
    std::optional<double> firstPage() const { return m_firstPage; }

private:
    Stopwatch m_clock;
    std::optional<double> m_firstPage;
};

} // namespace

void PrintFigure(const BenchOptions& options, Connection& connection, const ReportFacts& facts)
{
    ReportTab tab(connection);
    tab.selectAllAccounts();
    TQVReport& report = tab.report();
    report.RunReport(WholeRangeStart(), facts.printEndDate);
    const std::string pdf = options.workFolder + "/report.pdf";

    Samples flow, firstPage, render;
    int pages = 0;
    TfrmPrint form;
    // As the program has it.
    form.setProgress(ShowProductionProgress);
    const auto print = [&] {
        form.Print(report.shownRows(), report.result()->total(), report.result()->startDate(), report.result()->endDate());
    };
    for (int run = 0; run < options.slowRuns; ++run) {
        const Stopwatch clock;
        // The print flow as the Print button runs it, with a PDF file in place of the preview.
        form.setPreview([&](TfrmPrint& printForm) {
            flow.add(clock.seconds());
            TimedPdfWriter writer(QString::fromStdString(pdf));
            SetReportPageLayout(writer);
            writer.startClock();
            pages = printForm.Render(writer);
            const double seconds = writer.seconds();
            render.add(seconds);
            firstPage.add(writer.firstPage().value_or(seconds));
        });
        print();
    }
    std::printf("4 printed report of %zu rows to PDF: %d pages in %.3f s, %.1f pages/s; first page after "
                "%.3f s (target <= %.1f s, %s); the print flow before it %.3f s [median of %zu]\n",
                report.DataSet().passingRows().size(), pages, render.median(), pages / render.median(),
                firstPage.median(), FirstPageSecondsTarget,
                Verdict(firstPage.median() <= FirstPageSecondsTarget), flow.median(), render.count());
}

} // namespace quillet::bench
