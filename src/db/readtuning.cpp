#include "db/readtuning.h"

#include <sqlite3.h>

namespace quillet {

namespace {

constexpr const char* ReadingPragmas = "PRAGMA mmap_size=1073741824; PRAGMA cache_size=-16384;";

} // namespace

void TuneForReading(sqlite3* db)
{
    // Only speed is at stake: a setting the engine refuses leaves its default.
    sqlite3_exec(db, ReadingPragmas, nullptr, nullptr, nullptr);
}

} // namespace quillet
