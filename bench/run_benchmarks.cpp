// Measures the figures of docs/performance.md on a synthetic finance file.
//   run_benchmarks [--quick] [--runs N] [--over-time | --budget | --conversion | --balances] [--two-cores] DATABASE
// --quick: one run of each figure and a short printed report, to check that
// the benchmark still builds and works; its times mean nothing.
// --over-time: figure 13 alone, on the report of all open accounts.
// --budget: figure 17 alone.
// --conversion: figure 18 alone.
// --balances: figure 19 alone, on the report of all open accounts.
// --two-cores: this process, its threads and children kept to two CPUs. Without
// it, on a machine of more cores, the figures are printed with all of them and
// then again by a run of this program with it.
#include "benchdialogs.h"
#include "figures.h"
#include "reporttab.h"

#include "db/connection.h"
#include "db/freedmemory.h"
#include "db/query.h"
#include "report/reportrows.h"
#include "report/usablecores.h"
#include "reportview/qvreport.h"
#include "text/money.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sched.h>

namespace quillet::bench {

const char* Verdict(bool withinTarget)
{
    return withinTarget ? "within target" : "MISSES target";
}

} // namespace quillet::bench

namespace {

using quillet::bench::BenchOptions;

constexpr const char* TwoCoresOption = "--two-cores";

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--quick] [--runs N] [--over-time | --budget | --conversion | --balances] [--two-cores] DATABASE\n",
                 program);
    return 2;
}

// Keeps this process, and every thread and process it starts later, to the
// first two CPUs it may run on, as taskset does.
void KeepToTwoCores()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw std::runtime_error("cannot read the CPUs this process may run on");
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    if (sched_setaffinity(0, sizeof two, &two) != 0)
        throw std::runtime_error("cannot keep this process to two CPUs");
}

void PrintCores()
{
    std::printf("cores this process may use: %u; a report is read in up to %u parts\n",
                quillet::UsableCores(), quillet::DefaultReportSplit().parts);
}

// The same figures again from a run of this program kept to two cores, its output passed on.
void RunOnTwoCores(const QStringList& arguments)
{
    std::printf("\n--- the same figures on two cores (%s) ---\n", TwoCoresOption);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                arguments + QStringList{QString::fromLatin1(TwoCoresOption)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the run on two cores failed");
}

// One figure of the report of all open accounts over the whole range, alone.
int RunReportFigure(const BenchOptions& options, void (*figure)(const BenchOptions&, quillet::TQVReport&))
{
    quillet::Connection connection;
    connection.setPath(options.database);
    connection.Open();
    std::printf("file: %s\n", options.database.c_str());
    quillet::bench::ReportTab tab(connection);
    tab.selectAllAccounts();
    tab.report().RunReport(quillet::bench::WholeRangeStart(), quillet::bench::WholeRangeEnd());
    std::printf("report rows: %zu\n", tab.report().result()->rowCount());
    figure(options, tab.report());
    return 0;
}

int RunConversionFigure(const BenchOptions& options)
{
    quillet::Connection connection;
    connection.setPath(options.database);
    connection.Open();
    std::printf("file: %s\n", options.database.c_str());
    quillet::bench::ConversionFigure(options, connection);
    return 0;
}

// Figure 15 on the last whole year before the last transaction's date.
int RunBudgetFigure(const BenchOptions& options)
{
    quillet::Connection connection;
    connection.setPath(options.database);
    connection.Open();
    std::printf("file: %s\n", options.database.c_str());
    quillet::Query last(connection);
    last.setSql("SELECT MAX(TRANSDATE) AS LAST FROM CHECKINGACCOUNT_V1");
    last.Open();
    const quillet::DateValue lastDate = quillet::bench::DateFromText(last.FieldText("LAST"));
    last.Close();
    quillet::bench::BudgetFigure(options, connection, lastDate);
    return 0;
}

int RunFigures(BenchOptions options)
{
    quillet::bench::BenchDialogs dialogs;
    quillet::setDialogs(&dialogs);
    const QString folder = QFileInfo(QString::fromStdString(options.database)).absolutePath();
    const QTemporaryDir work(folder + QStringLiteral("/bench-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a work folder in %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    options.workFolder = work.path().toStdString();

    quillet::Connection connection;
    connection.setPath(options.database);
    connection.Open();
    std::printf("file: %s\n", options.database.c_str());
    PrintCores();
    const quillet::bench::ReportFacts facts = quillet::bench::ReportFigures(options, connection);
    quillet::bench::PrintFigure(options, connection, facts);
    quillet::bench::PreviewFigure(options, connection, facts);
    quillet::bench::SummaryFollowFigure(options, connection);
    quillet::bench::BudgetFigure(options, connection, facts.lastDate);
    quillet::bench::SearchSortFigure(options, connection);
    quillet::bench::MoreFiltersFigure(options, connection);
    quillet::bench::CurrentShapeFigure(options, connection, facts.transactions);
    quillet::bench::ConversionFigure(options, connection);
    connection.Close();
    quillet::bench::CommandLineFigure(options);
    // Creating the main window installs the busy pointer; nothing measured in this process follows it.
    quillet::bench::OpenFigure(options, facts.transactions);
    quillet::bench::MemoryFigure(options, facts);
    quillet::bench::ClosedTabsFigure(options, facts);
    quillet::bench::PreviewMemoryFigure(options, facts);
    quillet::bench::WorkbookMemoryFigure(options);
    quillet::bench::SnapshotFigure(options);
    quillet::setDialogs(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does at its start.
    quillet::TuneAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool twoCores = std::any_of(
        argv + 1, argv + argc, [](const char* arg) { return std::string_view(arg) == TwoCoresOption; });
    try {
        if (twoCores)
            KeepToTwoCores();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "run_benchmarks: %s\n", error.what());
        return 1;
    }
    QApplication app(argc, argv);
    quillet::LoadMoneyFormat();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        QStringList args = app.arguments().mid(1);
        args.removeAll(QString::fromLatin1(TwoCoresOption));
        if (args.size() == 2 && (args[0] == "--hold-report" || args[0] == "--hold-no-report"))
            return quillet::bench::HoldReport(args[1].toStdString(), args[0] == "--hold-report");
        if (args.size() == 4 && args[0] == "--hold-export")
            return quillet::bench::HoldExport(args[1].toStdString(), args[2].toStdString(),
                                              args[3] == "xlsx");
        if (args.size() == 2 && args[0] == "--hold-tabs")
            return quillet::bench::HoldTabs(args[1].toStdString());
        if (args.size() == 4 && args[0] == "--hold-preview")
            return quillet::bench::HoldPreview(args[1].toStdString(), args[2].toDouble(), args[3] == "old");

        BenchOptions options;
        void (*alone)(const BenchOptions&, quillet::TQVReport&) = nullptr;
        bool budgetOnly = false;
        bool conversionOnly = false;
        for (int i = 0; i < args.size(); ++i) {
            if (args[i] == "--quick") {
                options.runs = 1;
                options.slowRuns = 1;
                options.printRows = 300;
            } else if (args[i] == "--runs" && i + 1 < args.size()) {
                options.runs = args[++i].toInt();
                if (options.runs < 1)
                    return Usage(argv[0]);
            } else if (args[i] == "--over-time") {
                alone = quillet::bench::OverTimeFigure;
            } else if (args[i] == "--budget") {
                budgetOnly = true;
            } else if (args[i] == "--conversion") {
                conversionOnly = true;
            } else if (args[i] == "--balances") {
                alone = quillet::bench::BalancesFigure;
            } else if (options.database.empty() && !args[i].startsWith("--")) {
                options.database = QFileInfo(args[i]).absoluteFilePath().toStdString();
            } else {
                return Usage(argv[0]);
            }
        }
        if (options.database.empty())
            return Usage(argv[0]);
        if (alone)
            return RunReportFigure(options, alone);
        if (budgetOnly)
            return RunBudgetFigure(options);
        if (conversionOnly)
            return RunConversionFigure(options);
        const int result = RunFigures(options);
        if (result == 0 && !twoCores && quillet::UsableCores() > 2)
            RunOnTwoCores(args);
        return result;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "run_benchmarks: %s\n", error.what());
        return 1;
    }
}
