// Figure 11: opening a file that can be read only through a private copy.
#include "benchclock.h"
#include "figures.h"

#include "db/readonlyopen.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace quillet::bench {

namespace {

// Opens the file as the program does and reads its first statement's rows.
double TimeOpen(const std::string& path, bool expectSnapshot)
{
    const Stopwatch clock;
    const std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(path);
    const SqliteHandle connection = file->openConnection();
    if (sqlite3_exec(connection.get(), "SELECT count(*) FROM ACCOUNTLIST_V1", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("cannot read " + path);
    if (file->isSnapshot() != expectSnapshot)
        throw std::runtime_error("unexpected way of reading " + path);
    return clock.seconds();
}

// The file as the finance application leaves it in WAL mode: no log, no index.
std::string WalCopy(const BenchOptions& options)
{
    const std::string copy = options.workFolder + "/wal-copy.qvb";
    std::filesystem::copy_file(options.database, copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(copy.c_str(), &db);
    const int walRc =
        rc == SQLITE_OK ? sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) : rc;
    sqlite3_close(db);
    if (walRc != SQLITE_OK)
        throw std::runtime_error("cannot make a WAL copy of the file");
    return copy;
}

} // namespace

void SnapshotFigure(const BenchOptions& options)
{
    const std::string walCopy = WalCopy(options);
    Samples inPlace, copied;
    for (int run = 0; run < options.runs; ++run) {
        inPlace.add(TimeOpen(options.database, false));
        copied.add(TimeOpen(walCopy, true));
    }
    std::filesystem::remove(walCopy);
    const double megabytes = static_cast<double>(std::filesystem::file_size(options.database)) / 1e6;
    std::printf(
        "11 opening a %.0f MB file read-only: %.3f s in place, %.3f s through a private copy (a WAL file "
        "without its index) [median of %zu]\n",
        megabytes, inPlace.median(), copied.median(), copied.count());
}

} // namespace quillet::bench
