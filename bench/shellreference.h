#pragma once

#include <cstdint>
#include <string>

namespace quillet::bench {

struct ShellRun
{
    double seconds = 0;
    std::int64_t bytes = 0;
};

// Runs a statement in the sqlite3 command-line shell with CSV output into
// outputPath (/dev/null to leave out the cost of writing a file). The time is
// the whole process, from start to exit. Throws std::runtime_error when the
// shell is missing or fails. With mmap the shell first sets PRAGMA mmap_size to
// the size the program uses (which writes one line of output).
ShellRun RunShellCsv(const std::string& database, const std::string& sql, const std::string& outputPath,
                     bool mmap = false);

} // namespace quillet::bench
