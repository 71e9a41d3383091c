/*
 * Times the sqlite3 shell as a child process, to give a reference for running one statement. The
 * clock spans only start to exit: the arguments are built before it starts, and the exit state and
 * the output's size are looked at after it is read.
 */
#include "shellreference.h"

#include "benchclock.h"

#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace quillet::bench {

ShellRun RunShellCsv(const std::string& database, const std::string& sql, const std::string& outputPath,
                     bool mmap)
{
    QProcess shell;
    shell.setProgram(QStringLiteral("sqlite3"));
    // No ~/.sqliterc, so that the reference does what the statement does and no more.
    QStringList arguments = {QStringLiteral("-batch"), QStringLiteral("-init"), QStringLiteral("/dev/null"),
                             QStringLiteral("-readonly"), QStringLiteral("-csv")};
    if (mmap)
        arguments << QStringLiteral("-cmd") << QStringLiteral("PRAGMA mmap_size=1073741824");
    // The shell takes its options first, then the database, then the statement.
    arguments << QString::fromStdString(database) << QString::fromStdString(sql);
    shell.setArguments(arguments);
    shell.setStandardOutputFile(QString::fromStdString(outputPath));
    const Stopwatch clock;
    shell.start();
    if (!shell.waitForStarted(-1))
        throw std::runtime_error("cannot start sqlite3 (install the Debian package sqlite3)");
    // -1 waits without limit; the default of 30 seconds would give up on a slow statement.
    shell.waitForFinished(-1);
    ShellRun run;
    run.seconds = clock.seconds();
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        throw std::runtime_error("sqlite3 failed: " + shell.readAllStandardError().toStdString());
    run.bytes = QFileInfo(QString::fromStdString(outputPath)).size();
    return run;
}

} // namespace quillet::bench
