// Figure 16: a report of a small file written by the command line, whole processes against the shell.
#include "benchclock.h"
#include "figures.h"
#include "generatedfile.h"
#include "reporttab.h"
#include "shellreference.h"

#include "db/connection.h"
#include "report/reportstatement.h"
#include "reportview/qvreport.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace quillet::bench {

namespace {

// Upper bound for the program's seconds divided by the shell's, so the program may take a fifth
// longer and still pass.
constexpr double CommandLineRatioTarget = 1.2;
constexpr int CommandLineTransactions = 10'000;

// The program as built with this benchmark.
QString ProgramPath()
{
    // QStringLiteral needs a literal at compile time, so the build has to define the macro as a
    // quoted path.
    return QStringLiteral(QUILLET_PROGRAM_PATH);
}

// Seconds from just before the process is started until it has ended, so start-up and exit count
// as well as the export. Throws if the export fails, so that a failed run never enters the
// samples.
double TimeCommandLine(const std::string& database, const std::string& output)
{
    QProcess program;
    // The child's error output goes straight to this program's, where the reason for a failure can
    // be read.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Stopwatch clock;
    program.start(ProgramPath(),
                  {QStringLiteral("--export"), QString::fromStdString(output), QStringLiteral("--from"),
                   QStringLiteral("1900-01-01"), QStringLiteral("--to"), QStringLiteral("2099-12-31"),
                   QString::fromStdString(database)});
    // The -1 waits without a time limit in place of Qt's default of 30 seconds. A process that did
    // not start, crashed or returned a non-zero code counts as failed.
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0)
        throw std::runtime_error("quillet-reports --export failed");
    return clock.seconds();
}

} // namespace

void CommandLineFigure(const BenchOptions& options)
{
    if (!QFileInfo(ProgramPath()).isExecutable()) {
        std::printf("16 command line: skipped, %s is not built\n", ProgramPath().toLocal8Bit().constData());
        return;
    }
    // The fifth digit group of the count is also the generator's argument, so the printed number
    // of transactions is the one asked for.
    const std::string database =
        GeneratedFile(options, QStringLiteral("commandline.qvb"), {QString::number(CommandLineTransactions)});
    std::string reference;
    {
        // The block closes the tab and the connection before the first timed run; only the text of
        // the statement is kept for the shell.
        Connection connection;
        connection.setPath(database);
        connection.Open();
        ReportTab tab(connection);
        tab.selectAllAccounts();
        reference = ReportStatement(SelectedAccountLists(tab.report().data().accounts()), WholeRangeStart(),
                                    WholeRangeEnd());
    }
    const std::string output = options.workFolder + "/commandline.csv";
    Samples program, shell, ratios;
    // Both processes are timed in each run and compared within it. The ratio reported is the
    // median of these quotients, which can differ from the quotient of the two printed medians.
    for (int run = 0; run < options.runs; ++run) {
        const double seconds = TimeCommandLine(database, output);
        const double shellSeconds = RunShellCsv(database, reference, output).seconds;
        program.add(seconds);
        shell.add(shellSeconds);
        ratios.add(seconds / shellSeconds);
    }
    const double ratio = ratios.median();
    std::printf(
        "16 command line, the report of %d transactions to CSV, whole processes: %.3f s; sqlite3 -csv "
        "to a file: %.3f s; ratio %.2f (target <= %.1f, %s) [median of %zu]\n",
        CommandLineTransactions, program.median(), shell.median(), ratio, CommandLineRatioTarget,
        Verdict(ratio <= CommandLineRatioTarget), program.count());
}

} // namespace quillet::bench
