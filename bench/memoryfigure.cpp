// Figure 6: peak resident memory of a process that holds the whole report.
#include "figures.h"
#include "reporttab.h"

#include "db/connection.h"
#include "report/qvreport.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace quillet::bench {

namespace {

constexpr double MemoryRatioTarget = 2.5;

std::int64_t ChildPeak(const std::string& database, bool withReport)
{
    const QString output =
        ChildOutput({withReport ? QStringLiteral("--hold-report") : QStringLiteral("--hold-no-report"),
                     QString::fromStdString(database)});
    if (!output.startsWith(QStringLiteral("VmHWM ")))
        throw std::runtime_error("unexpected output of the memory child: " + output.toStdString());
    return output.mid(6).toLongLong();
}

} // namespace

std::int64_t ProcessStatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == std::string(field) + ":") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

QString ChildOutput(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the memory child process failed");
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

int HoldReport(const std::string& database, bool withReport)
{
    Connection connection;
    connection.setPath(database);
    connection.Open();
    std::unique_ptr<ReportTab> tab;
    if (withReport) {
        tab = std::make_unique<ReportTab>(connection);
        tab->selectAllAccounts();
        tab->report().RunReport(WholeRangeStart(), WholeRangeEnd());
        tab->paint();
    }
    std::printf("VmHWM %lld\n", static_cast<long long>(ProcessStatusBytes("VmHWM")));
    return 0;
}

void MemoryFigure(const BenchOptions& options, const ReportFacts& facts)
{
    const std::int64_t peak = ChildPeak(options.database, true);
    const std::int64_t baseline = ChildPeak(options.database, false);
    const double ratio = static_cast<double>(peak) / static_cast<double>(facts.shellCsvBytes);
    constexpr double MiB = 1024.0 * 1024.0;
    std::printf("6 peak memory of a process holding the report of %zu rows: %.1f MiB; sqlite3 CSV output "
                "%.1f MiB; ratio %.2f (target <= %.1f, %s); the same process without a report %.1f MiB\n",
                facts.rows, peak / MiB, facts.shellCsvBytes / MiB, ratio, MemoryRatioTarget,
                Verdict(ratio <= MemoryRatioTarget), baseline / MiB);
}

} // namespace quillet::bench
