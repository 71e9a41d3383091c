// Figure 5: the load step of opening the file when the main window is created.
#include "benchclock.h"
#include "figures.h"

#include "app/mainwindow.h"
#include "app/settingsfile.h"

#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace quillet::bench {

namespace {

double TimeMainWindow(const QTemporaryDir& settingsFolder, bool expectOpen)
{
    const Stopwatch clock;
    const TfrmMain window(settingsFolder.path().toStdString());
    const double seconds = clock.seconds();
    if (window.connection().IsOpen() != expectOpen)
        throw std::runtime_error(expectOpen ? "the main window did not open the file"
                                            : "unexpected open file");
    return seconds;
}

} // namespace

void OpenFigure(const BenchOptions& options)
{
    const QTemporaryDir withFile;
    const QTemporaryDir withoutFile;
    if (!withFile.isValid() || !withoutFile.isValid())
        throw std::runtime_error("cannot make a settings folder");
    WriteSettingsFile(SettingsPath(withFile.path().toStdString()), options.database);

    // The first window of the process pays for fonts and styles; it is not counted.
    TimeMainWindow(withoutFile, false);
    Samples opening, plain;
    for (int run = 0; run < options.runs; ++run) {
        plain.add(TimeMainWindow(withoutFile, false));
        opening.add(TimeMainWindow(withFile, true));
    }
    std::printf("5 opening the file while the main window is created: %.3f s (accounts, currencies, types, "
                "info); the window %.3f s with the file, %.3f s without [median of %zu]\n",
                opening.median() - plain.median(), opening.median(), plain.median(), opening.count());
}

} // namespace quillet::bench
