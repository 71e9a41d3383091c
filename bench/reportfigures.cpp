// Figures 1 to 3: building the whole report, changing its filter, exporting it.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"
#include "shellreference.h"

#include "db/commitwatch.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/readtransaction.h"
#include "db/rowset.h"
#include "output/reportcsv.h"
#include "output/savefile.h"
#include "report/categorycollector.h"
#include "report/entities.h"
#include "report/reportrows.h"
#include "report/reportstatement.h"
#include "report/reporttable.h"
#include "reportview/qvreport.h"
#include "reportview/workwait.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace quillet::bench {

namespace {

constexpr double ReportRatioTarget = 0.5;
constexpr double ReportMmapRatioTarget = 0.9;
constexpr double ReportFloorRatioTarget = 0.6;
constexpr double FilterSecondsTarget = 0.1;
constexpr double CsvRatioTarget = 1.0;

struct ReportTimes
{
    Samples total;
    Samples shell;
    Samples shellMmap;
    Samples floor;
    Samples sql;
    Samples categories;
    Samples tableFill;
    Samples view;
    Samples sameState;
};

// What reading every part from one committed state adds to a parted read: a
// watch on a connection of its own with its two version reads, and a read
// transaction begun and ended on each part's connection (opened in any case).
double TimeSameState(Connection& connection)
{
    std::vector<SqliteHandle> parts;
    for (unsigned part = 0; part < DefaultReportSplit().parts; ++part)
        parts.push_back(connection.file()->openConnection());
    const Stopwatch clock;
    const CommitWatch watch(*connection.file());
    for (const SqliteHandle& part : parts) {
        const ReadTransaction transaction(part.get());
    }
    watch.unchanged();
    return clock.seconds();
}

// The steps of RunReport one by one, on a report of its own: the statement with
// the storing of its rows, the category walk, the fill, and the paint. The table
// fill alone is timed on a separate table; the rest of FillGrid is the view's reset.
void TimeBreakdown(Connection& connection, const std::string& sql, ReportTimes& times)
{
    ReportTab tab(connection);
    TQVReport& report = tab.report();
    Query& query = report.DataSet();
    query.setSql(sql);

    Stopwatch clock;
    WorkWait wait;
    query.OpenWithRows(ReadReportRows(connection, sql, wait));
    times.sql.add(clock.seconds());

    TQVRCategories categories;
    clock = Stopwatch();
    CollectCategories(*query.rows(), categories);
    times.categories.add(clock.seconds());

    clock = Stopwatch();
    report.FillGrid();
    const double fillGrid = clock.seconds();
    clock = Stopwatch();
    tab.paint();
    const double paint = clock.seconds();

    const auto shown = std::make_shared<ShownRows>(ShownRows{query.rows(), query.passingRows()});
    clock = Stopwatch();
    const ReportResult result(shown, WholeRangeStart(), WholeRangeEnd());
    const double tableFill = clock.seconds();
    times.tableFill.add(tableFill);
    times.view.add(std::max(0.0, fillGrid - tableFill) + paint);
}

// What the engine alone does for the report's statement: every row and cell made, nothing written.
std::string EngineFloorStatement(const std::string& statement)
{
    static constexpr std::array<const char*, 10> columns = {
        "TRANSDATE", "TRANSAMOUNT", "TRANSCODE",    "FROMACCOUNT", "TOACCOUNT",
        "PAYEENAME", "CATEGNAME",   "SUBCATEGNAME", "NOTES",       "REALAMOUNT"};
    std::string lengths;
    for (const char* column : columns)
        lengths += std::string(lengths.empty() ? "" : "+") + "length(" + column + ")";
    return "SELECT count(*), sum(" + lengths + ") FROM (" + statement + ")";
}

// sql: the program's statement; reference: the shell's.
void Figure1(const BenchOptions& options, Connection& connection, const std::string& sql,
             const std::string& reference)
{
    ReportTimes times;
    // Each run's own ratios: the machine's speed drifts between runs more than
    // within one, where the program and its references follow each other. The
    // program runs before and after the references, and its mean is compared,
    // so a drift during the run weighs on both sides alike.
    Samples ratios, mmapRatios, floorRatios;
    for (int run = 0; run < options.runs; ++run) {
        const double before = TimeWholeReport(connection);
        const double shell = RunShellCsv(options.database, reference, "/dev/null").seconds;
        const double shellMmap = RunShellCsv(options.database, reference, "/dev/null", true).seconds;
        const double floor =
            RunShellCsv(options.database, EngineFloorStatement(reference), "/dev/null").seconds;
        const double after = TimeWholeReport(connection);
        times.shell.add(shell);
        times.shellMmap.add(shellMmap);
        times.floor.add(floor);
        times.total.add(before);
        times.total.add(after);
        ratios.add((before + after) / 2 / shell);
        mmapRatios.add((before + after) / 2 / shellMmap);
        floorRatios.add((before + after) / 2 / floor);
        TimeBreakdown(connection, sql, times);
        times.sameState.add(TimeSameState(connection));
    }
    const double ratio = ratios.median();
    const double mmapRatio = mmapRatios.median();
    std::printf("1 report of all open accounts, whole range: %.3f s; sqlite3 -csv >/dev/null: %.3f s, "
                "ratio %.2f (target <= %.1f, %s); the same with mmap_size set: %.3f s, ratio %.2f "
                "(target <= %.1f, %s) [median of %zu runs; in each the program runs before and after the "
                "references, and a ratio is the median of each run's own]\n",
                times.total.median(), times.shell.median(), ratio, ReportRatioTarget,
                Verdict(ratio <= ReportRatioTarget), times.shellMmap.median(), mmapRatio,
                ReportMmapRatioTarget, Verdict(mmapRatio <= ReportMmapRatioTarget), times.shell.count());
    const double floorRatio = floorRatios.median();
    std::printf("1 the same against the engine floor (the statement's rows counted and their cells' lengths "
                "summed in the shell, no output): %.3f s, ratio %.2f (target <= %.1f, %s)\n",
                times.floor.median(), floorRatio, ReportFloorRatioTarget,
                Verdict(floorRatio <= ReportFloorRatioTarget));
    std::printf("  breakdown: SQL in %u parts %.3f s (of which one committed state for the parts %.4f s), "
                "categories %.3f s, table fill %.3f s, view %.3f s (reset and first paint)\n",
                DefaultReportSplit().parts, times.sql.median(), times.sameState.median(),
                times.categories.median(), times.tableFill.median(), times.view.median());
}

} // namespace

void FilterFigure(const BenchOptions& options, TQVReport& report, ReportTab& tab)
{
    const std::string type = "Withdrawal";
    const TQVRCategory* category =
        report.data().categories().Count() > 0 ? report.data().categories().Items(0) : nullptr;
    const std::string categoryName = category ? category->CategName : std::string();

    // Each change as the filter panel makes it, with the repaint that follows.
    const auto timed = [&](const auto& change) {
        const Stopwatch clock;
        change();
        tab.paint();
        return clock.seconds();
    };
    Samples oneType, typeAndCategory, clear;
    for (int run = 0; run < options.runs; ++run) {
        oneType.add(timed([&] {
            TQVReport::FilterBatch batch(report);
            report.SetFilter("");
            report.AddFilter("TRANSCODE", type, "OR");
            batch.apply();
        }));
        typeAndCategory.add(timed([&] {
            TQVReport::FilterBatch batch(report);
            report.SetFilter("");
            report.AddFilter("TRANSCODE", type, "OR");
            report.AddFilter("CATEGNAME", categoryName, "AND");
            batch.apply();
        }));
        clear.add(timed([&] { report.SetFilter(""); }));
    }
    const double worst = std::max({oneType.median(), typeAndCategory.median(), clear.median()});
    std::printf("2 filter change on that report: one type %.3f s, a type and a category %.3f s, "
                "clear %.3f s (target <= %.1f s each, %s) [median of %zu]\n",
                oneType.median(), typeAndCategory.median(), clear.median(), FilterSecondsTarget,
                Verdict(worst <= FilterSecondsTarget), oneType.count());
}

namespace {

std::int64_t Figure3(const BenchOptions& options, const TQVReport& report, const std::string& sql)
{
    const std::string reportCsv = options.workFolder + "/report.csv";
    const std::string shellOutput = options.workFolder + "/shell.csv";
    Samples exports, shell;
    std::int64_t shellBytes = 0;
    for (int run = 0; run < options.runs; ++run) {
        const ShellRun reference = RunShellCsv(options.database, sql, shellOutput);
        shell.add(reference.seconds);
        shellBytes = reference.bytes;
        const Stopwatch clock;
        SaveFile(reportCsv, [&report](QIODevice& file) {
            WriteReportCsv(report.table(), CsvAmounts::AsShown, file);
            return true;
        });
        exports.add(clock.seconds());
    }
    const double ratio = exports.median() / shell.median();
    std::printf("3 CSV export of that report: %.3f s (%lld bytes); sqlite3 -csv to a file: %.3f s "
                "(%lld bytes); ratio %.2f (target <= %.1f, %s) [median of %zu]\n",
                exports.median(), static_cast<long long>(QFileInfo(QString::fromStdString(reportCsv)).size()),
                shell.median(), static_cast<long long>(shellBytes), ratio, CsvRatioTarget,
                Verdict(ratio <= CsvRatioTarget), exports.count());
    return shellBytes;
}

// Every cell of both, compared row by row, NULLs told apart from empty texts.
bool SameAsOneConnection(Connection& connection, const std::string& sql, const RowSet& rows)
{
    Query whole(connection);
    whole.setParamCheck(false);
    whole.setSql(sql);
    whole.Open();
    const RowSet& expected = *whole.rows();
    if (expected.rowCount() != rows.rowCount())
        return false;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        for (int column = 0; column < ReportTable::ColumnCount; ++column)
            if (rows.text(row, column) != expected.text(row, column) ||
                rows.isNull(row, column) != expected.isNull(row, column))
                return false;
    return true;
}

} // namespace

ReportFacts ReportFigures(const BenchOptions& options, Connection& connection)
{
    // The first run warms the page cache for every run that follows, the shell's included.
    ReportTab tab(connection);
    tab.selectAllAccounts();
    TQVReport& report = tab.report();
    report.RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.paint();
    const std::string sql = report.DataSet().sql();
    // The shell runs the report's statement without the account columns the
    // program adds to it over several currencies: its CSV holds what the report shows.
    const std::string reference =
        ReportStatement(SelectedAccountLists(report.data().accounts()), WholeRangeStart(), WholeRangeEnd(),
                        {report.data().layout(), report.data().includeUnreconciled()});
    ReportFacts facts;
    Query count(connection);
    count.setSql("SELECT COUNT(*) AS N FROM CHECKINGACCOUNT_V1");
    count.Open();
    facts.transactions = count.FieldInt("N");
    const RowSet& rows = *report.DataSet().rows();
    facts.rows = rows.rowCount();
    if (facts.rows > 0) {
        const std::size_t last = std::min(options.printRows, facts.rows) - 1;
        facts.printEndDate = DateFromText(rows.text(last, rows.columnIndex("TRANSDATE")));
        facts.lastDate = DateFromText(rows.text(facts.rows - 1, rows.columnIndex("TRANSDATE")));
    }
    std::printf("report rows: %zu; the same rows in the same order as one connection reading the whole "
                "statement: %s\n",
                facts.rows, SameAsOneConnection(connection, sql, rows) ? "yes" : "NO");
    RunShellCsv(options.database, reference, "/dev/null");

    Figure1(options, connection, sql, reference);
    FilterFigure(options, report, tab);
    facts.shellCsvBytes = Figure3(options, report, reference);
    WorkbookFigure(options, report);
    SummaryFigure(options, report);
    OverTimeFigure(options, report);
    BalancesFigure(options, report);
    return facts;
}

} // namespace quillet::bench
