// Figure 6: peak memory of a process that holds the whole report.
#include "figures.h"
#include "reporttab.h"

#include "db/connection.h"
#include "db/freedmemory.h"
#include "reportview/qvreport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quillet::bench {

namespace {

constexpr double MemoryRatioTarget = 1.0;
// The file's pages are mapped by the parts' connections; each should count about once.
constexpr double ResidentFileRatioTarget = 2.5;
// What closing six of seven tabs leaves, against one tab's share of the seven.
constexpr double ClosedTabsRatioTarget = 1.3;
// A peak that rises and falls between two samples goes unseen, so a longer pause makes the figure
// less exact.
constexpr auto SamplePause = std::chrono::milliseconds(2);

// The highest RssAnon seen while it lives: the process's own memory, without
// the pages of the file that the engine reads through memory mapping, which
// the system shares with every reader of the file and can drop at any time.
class AnonymousPeak
{
public:
    AnonymousPeak()
        : m_sampler([this] {
              // Only this thread writes m_peak, so reading it, comparing and storing need not be
              // one atomic step; stop() reads it after the join.
              while (!m_stop) {
                  m_peak = std::max<std::int64_t>(m_peak, ProcessStatusBytes("RssAnon"));
                  std::this_thread::sleep_for(SamplePause);
              }
          })
    {
    }
    // Destroying a thread that is still joinable ends the program, so an exception between
    // construction and stop() must also pass through here.
    ~AnonymousPeak() { stop(); }
    // Ends the sampling and returns the peak in bytes. The joinable test lets the destructor call
    // it again after HoldReport has, and the last reading covers growth since the final sample.
    std::int64_t stop()
    {
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return std::max<std::int64_t>(m_peak, ProcessStatusBytes("RssAnon"));
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_peak{0};
    // Declared last, because members are initialised in this order and the thread uses the two
    // above as soon as it starts.
    std::thread m_sampler;
};

struct Peaks
{
    std::int64_t anonymous = 0;
    std::int64_t resident = 0;
};

// Each measurement gets a fresh process, since VmHWM covers a process's whole life and memory from
// earlier figures would count. The child's line "RssAnonPeak 1048576 VmHWM 4194304" splits into
// four pieces, with the byte counts at 1 and 3.
Peaks ChildPeaks(const std::string& database, bool withReport)
{
    const QStringList output =
        ChildOutput({withReport ? QStringLiteral("--hold-report") : QStringLiteral("--hold-no-report"),
                     QString::fromStdString(database)})
            .split(' ');
    if (output.size() != 4 || output[0] != QStringLiteral("RssAnonPeak") ||
        output[2] != QStringLiteral("VmHWM"))
        throw std::runtime_error("unexpected output of the memory child: " + output.join(' ').toStdString());
    return {output[1].toLongLong(), output[3].toLongLong()};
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
            // The kernel gives these fields in kB: 2048 becomes 2,097,152 bytes.
            return kilobytes * 1024;
        }
        // Skips the rest of the line so that the next word read is again a field name.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

void ResetPeakMemory()
{
    // Writing 5 sets VmHWM back to the current resident size; the temporary stream flushes and
    // closes at the end of the statement.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs this same program again with other arguments and waits without limit. Only standard output
// is captured; errors go straight to this process's error stream.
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
    // Declared first so that the sampling covers opening the connection too.
    AnonymousPeak anonymous;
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
    // Stops while the tab is still alive, so the last reading includes the whole report.
    const std::int64_t anonymousPeak = anonymous.stop();
    std::printf("RssAnonPeak %lld VmHWM %lld\n", static_cast<long long>(anonymousPeak),
                static_cast<long long>(ProcessStatusBytes("VmHWM")));
    return 0;
}

int HoldTabs(const std::string& database)
{
    constexpr int Tabs = 7;
    Connection connection;
    connection.setPath(database);
    connection.Open();
    std::vector<std::unique_ptr<ReportTab>> tabs;
    for (int i = 0; i < Tabs; ++i) {
        tabs.push_back(std::make_unique<ReportTab>(connection));
        tabs.back()->selectAllAccounts();
        tabs.back()->report().RunReport(WholeRangeStart(), WholeRangeEnd());
        tabs.back()->paint();
    }
    const std::int64_t open = ProcessStatusBytes("RssAnon");
    tabs.resize(1);
    // Objects given to deleteLater wait for an event loop, and none runs here; without this call
    // they would still count as memory held after closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GiveBackFreedMemory();
    std::printf("tabs %lld %lld\n", static_cast<long long>(open),
                static_cast<long long>(ProcessStatusBytes("RssAnon")));
    return 0;
}

void ClosedTabsFigure(const BenchOptions& options, const ReportFacts& facts)
{
    const QStringList output =
        ChildOutput({QStringLiteral("--hold-tabs"), QString::fromStdString(options.database)}).split(' ');
    if (output.size() != 3 || output[0] != QStringLiteral("tabs"))
        throw std::runtime_error("unexpected output of the tabs child: " + output.join(' ').toStdString());
    constexpr double MiB = 1024.0 * 1024.0;
    const double open = output[1].toDouble();
    const double left = output[2].toDouble();
    // The 7 has to match Tabs in HoldTabs. With 700 MiB open a tab's share is 100 MiB, so 120 MiB
    // left gives 1.2, within the target.
    const double ratio = left / (open / 7);
    std::printf("6b memory of seven report tabs of %zu rows: %.1f MiB of its own (RssAnon); after closing "
                "six of them: %.1f MiB, %.2f of one tab's share of the seven (target <= %.1f, %s)\n",
                facts.rows, open / MiB, left / MiB, ratio, ClosedTabsRatioTarget,
                Verdict(ratio <= ClosedTabsRatioTarget));
}

void MemoryFigure(const BenchOptions& options, const ReportFacts& facts)
{
    const Peaks peak = ChildPeaks(options.database, true);
    // The baseline is printed for comparison and not subtracted in the ratio.
    const Peaks baseline = ChildPeaks(options.database, false);
    // facts.shellCsvBytes is filled by the CSV export in ReportFigures, so that has to run before
    // this.
    const double ratio = static_cast<double>(peak.anonymous) / static_cast<double>(facts.shellCsvBytes);
    constexpr double MiB = 1024.0 * 1024.0;
    const double fileBytes = static_cast<double>(QFileInfo(QString::fromStdString(options.database)).size());
    const double residentRatio = static_cast<double>(peak.resident) / fileBytes;
    std::printf("6 peak memory of a process holding the report of %zu rows: %.1f MiB of its own (RssAnon); "
                "sqlite3 CSV output %.1f MiB; ratio %.2f (target <= %.1f, %s); the same process without a "
                "report %.1f MiB\n",
                facts.rows, peak.anonymous / MiB, facts.shellCsvBytes / MiB, ratio, MemoryRatioTarget,
                Verdict(ratio <= MemoryRatioTarget), baseline.anonymous / MiB);
    std::printf(
        "6 peak resident with the mapped file pages (VmHWM): %.1f MiB, %.2f times the file's %.1f MiB "
        "(target <= %.1f, %s); without a report %.1f MiB\n",
        peak.resident / MiB, residentRatio, fileBytes / MiB, ResidentFileRatioTarget,
        Verdict(residentRatio <= ResidentFileRatioTarget), baseline.resident / MiB);
}

} // namespace quillet::bench
