#include "app/settingsfile.h"
#include "app/windowprogram.h"
#include "cli/commandline.h"
#include "cli/commandlinerun.h"
#include "db/freedmemory.h"

#include <QStringList>

// The program as started: reports in text formats are written here, with Qt
// Core alone; the window, printed pages and workbooks are the window program's.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Options with two dashes (or -h) ask for a report or help without the window, and so for no display.
    if (!quillet::WantsCommandLine(arguments))
        return quillet::StartWindowProgram(argv);
    quillet::TuneAllocator();
    return quillet::CommandLineMain(argc, argv, quillet::ProtectedSettingsFiles,
                                    {.handOver = [argv] { return quillet::StartWindowProgram(argv); }});
}
