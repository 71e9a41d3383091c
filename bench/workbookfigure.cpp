// Figure 12: the whole report as a workbook against the same report as CSV with
// plain numbers, and the memory each export adds to the process that holds it.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "db/connection.h"
#include "output/reportcsv.h"
#include "output/savefile.h"
#include "report/readwait.h"
#include "reportview/qvreport.h"
#include "spreadsheet/workbookexport.h"

#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace quillet::bench {

namespace {

constexpr double WorkbookRatioTarget = 2.0;
constexpr double MiB = 1024.0 * 1024.0;

// The writer refers to the report and does not copy it, so the report must outlive the writer. It
// returns true whatever happened to the file while writing.
FileWriter PlainCsv(const TQVReport& report)
{
    return [&report](QIODevice& file) {
        WriteReportCsv(report.table(), CsvAmounts::Plain, file);
        return true;
    };
}

double TimeSave(const std::string& path, const FileWriter& write)
{
    // The time covers the whole of SaveFile, with whatever it does around the writer, not just the
    // formatting of the rows.
    const Stopwatch clock;
    SaveFile(path, write);
    return clock.seconds();
}

long long FileBytes(const std::string& path)
{
    // QFileInfo gives 0 for a file that does not exist, so a size of 0 bytes in the output can
    // mean a missing file.
    return QFileInfo(QString::fromStdString(path)).size();
}

// What the export adds to the resident memory of the process at its peak, in MiB.
double ChildExportMemory(const BenchOptions& options, bool workbook)
{
    // The child's answer is the line that HoldExport prints: a marker, the resident bytes before
    // the export and the peak bytes after it.
    const QStringList words =
        ChildOutput({QStringLiteral("--hold-export"), QString::fromStdString(options.database),
                     QString::fromStdString(options.workFolder),
                     workbook ? QStringLiteral("xlsx") : QStringLiteral("csv")})
            .split(QLatin1Char(' '));
    // The count is tested first, so words[0] is read only when there are three words. Other output
    // throws instead of passing for a figure.
    if (words.size() != 3 || words[0] != QStringLiteral("export"))
        throw std::runtime_error("unexpected output of the export memory child");
    // Peak less baseline: "export 104857600 157286400" gives 52428800 / 1048576 = 50 MiB. The
    // divisor is a double, so fractions are kept.
    return (words[2].toLongLong() - words[1].toLongLong()) / MiB;
}

} // namespace

void WorkbookFigure(const BenchOptions& options, const TQVReport& report)
{
    const std::string workbook = options.workFolder + "/report.xlsx";
    const std::string csv = options.workFolder + "/plain.csv";
    Samples workbooks, csvs;
    // CSV and workbook take turns, so both medians come from the same number of runs and the one
    // count printed holds for both.
    for (int run = 0; run < options.slowRuns; ++run) {
        csvs.add(TimeSave(csv, PlainCsv(report)));
        // Made outside the timed call, and declared first so that it outlasts the writer built
        // with it.
        PlainReadWait wait;
        workbooks.add(TimeSave(workbook, ReportWorkbookWriter(report.data(), wait)));
    }
    const double ratio = workbooks.median() / csvs.median();
    std::printf("12 workbook export of that report: %.3f s (%lld bytes); CSV with plain numbers: %.3f s "
                "(%lld bytes); ratio %.2f (target <= %.1f, %s) [median of %zu]\n",
                workbooks.median(), FileBytes(workbook), csvs.median(), FileBytes(csv), ratio,
                WorkbookRatioTarget, Verdict(ratio <= WorkbookRatioTarget), workbooks.count());
}

void WorkbookMemoryFigure(const BenchOptions& options)
{
    // Each call has a child of its own, so the peak of one export cannot show up in the other's
    // figure. The order in which the two arguments are evaluated is not fixed, and the result does
    // not depend on it.
    std::printf(
        "12 memory the export adds to the process holding the report, at its peak: workbook %+.1f MiB, "
        "CSV with plain numbers %+.1f MiB\n",
        ChildExportMemory(options, true), ChildExportMemory(options, false));
}

// The child's side of ChildExportMemory: it loads and paints the report as a process holding it
// would, makes one export and prints the memory before it and at its peak.
int HoldExport(const std::string& database, const std::string& folder, bool workbook)
{
    Connection connection;
    connection.setPath(database);
    connection.Open();
    ReportTab tab(connection);
    tab.selectAllAccounts();
    const TQVReport& report = tab.report();
    tab.report().RunReport(WholeRangeStart(), WholeRangeEnd());
    // Painting comes before the baseline, so that memory taken to show the report is not charged
    // to the export.
    tab.paint();
    // The peak is reset after the report is loaded; otherwise VmHWM could still hold a higher peak
    // from the run itself. The baseline is read next, before the export allocates anything.
    ResetPeakMemory();
    const std::int64_t before = ProcessStatusBytes("VmRSS");
    PlainReadWait wait;
    if (workbook)
        SaveFile(folder + "/held.xlsx", ReportWorkbookWriter(report.data(), wait));
    else
        SaveFile(folder + "/held.csv", PlainCsv(report));
    // ChildExportMemory splits this line at single spaces and expects three words, so the two
    // formats must change together.
    std::printf("export %lld %lld\n", static_cast<long long>(before),
                static_cast<long long>(ProcessStatusBytes("VmHWM")));
    return 0;
}

} // namespace quillet::bench
