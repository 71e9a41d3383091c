// Figure 5: the load step of opening the file when the main window is created.
#include "benchclock.h"
#include "figures.h"
#include "generatedfile.h"

#include "app/mainwindow.h"
#include "app/settingsfile.h"

#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace quillet::bench {

namespace {

// Times the constructor alone: the clock is read before the check, and the window's destruction
// comes after.
double TimeMainWindow(const QTemporaryDir& settingsFolder, bool expectOpen)
{
    const Stopwatch clock;
    const TfrmMain window(settingsFolder.path().toStdString());
    const double seconds = clock.seconds();
    // A window that failed to open its file would give a flattering time, so the run stops instead
    // of being counted.
    if (window.connection().IsOpen() != expectOpen)
        throw std::runtime_error(expectOpen ? "the main window did not open the file"
                                            : "unexpected open file");
    return seconds;
}

constexpr double ManyAccountsSecondsTarget = 0.2;
constexpr int ManyAccounts = 5000;

// The time the main window takes to open the file, less the window without a file.
double OpeningSeconds(const BenchOptions& options, const std::string& database, Samples& plain)
{
    const QTemporaryDir withFile;
    const QTemporaryDir withoutFile;
    if (!withFile.isValid() || !withoutFile.isValid())
        throw std::runtime_error("cannot make a settings folder");
    // Only this folder gets settings naming the database, which is what makes one window open a
    // file and the other none.
    WriteSettingsFile(SettingsPath(withFile.path().toStdString()), database);

    // The first window of the process pays for fonts and styles; it is not counted.
    TimeMainWindow(withoutFile, false);
    Samples opening;
    for (int run = 0; run < options.runs; ++run) {
        // The two kinds alternate, so a drift in the machine's speed weighs on both alike. The
        // plain times stay with the caller, which reports on them.
        plain.add(TimeMainWindow(withoutFile, false));
        opening.add(TimeMainWindow(withFile, true));
    }
    // A median of 0.250 s with the file and 0.180 s without gives 0.070 s for the opening.
    return opening.median() - plain.median();
}

} // namespace

void OpenFigure(const BenchOptions& options, std::int64_t transactions)
{
    Samples plain;
    const double opening = OpeningSeconds(options, options.database, plain);
    std::printf("5 opening the file while the main window is created: %.3f s (accounts, currencies, types, "
                "info); the window without a file %.3f s [median of %zu]\n",
                opening, plain.median(), plain.count());
    // A set of its own, so that the second measurement's median and count leave out the first's
    // samples.
    Samples plainAgain;
    const double many = OpeningSeconds(
        options,
        GeneratedFile(options, QStringLiteral("accounts-%1.qvb").arg(ManyAccounts),
                      {QString::number(transactions), QStringLiteral("20"), QString::number(ManyAccounts)}),
        plainAgain);
    std::printf("5 opening a file of %d accounts and %lld transactions: %.3f s (target <= %.1f s, %s) "
                "[median of %zu]\n",
                ManyAccounts, static_cast<long long>(transactions), many, ManyAccountsSecondsTarget,
                Verdict(many <= ManyAccountsSecondsTarget), plainAgain.count());
}

} // namespace quillet::bench
