#pragma once

#include "cli/commandline.h"
#include "cli/exportformats.h"
#include "text/money.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCoreApplication;
class QIODevice;

namespace quillet {

// Where a command-line run writes and what it takes from its surroundings.
struct CommandLineContext
{
    QIODevice& standardOutput;
    QIODevice& standardError;
    // The day periods are seen from.
    QDate today = QDate::currentDate();
    // The moment printed pages are produced; empty for the current local time.
    std::function<DateValue()> clock;
    // Whether to tell the progress on the standard error.
    bool progress = false;
    // The program's settings files, which no export may replace.
    std::vector<std::string> settingsFiles;
    // The descriptor standardOutput writes to, which must not be one of those
    // files either; -1 when it writes to none.
    int standardOutputDescriptor = -1;
    // The page and workbook writers, where the program links them.
    LinkedWriters writers;
};

// What a program that links the page and workbook writers lends the command
// line: the writers, and the application object that painting pages needs. A
// program without them gives handOver instead, which passes the run to one
// that has them and answers its exit status.
struct LinkedOutput
{
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> paintingApplication = {};
    LinkedWriters writers = {};
    std::function<int()> handOver = {};
};

// Runs the request: writes the report, or the help or the version, and answers
// the exit status. Every failure is told on the standard error.
int RunCommand(const CommandLine& line, const CommandLineContext& context);
// Reads the arguments, the program's name first, and runs them; a usage error answers ExitUsage.
int RunCommandLine(const QStringList& arguments, const CommandLineContext& context);

// The program from the command line: reads the arguments before any
// application object exists and runs without a window system (a PDF is painted
// on the screen-less platform), writing to the real standard output and error.
// settingsFiles, called once the application object exists, names the files
// that no export may replace. Pages and workbooks are written, or handed over, as linked says.
int CommandLineMain(int argc, char** argv, const std::function<std::vector<std::string>()>& settingsFiles,
                    const LinkedOutput& linked = {});

} // namespace quillet
