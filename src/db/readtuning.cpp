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

void TuneEngine()
{
    // Refused once the engine has started (a connection opened elsewhere first); that costs only speed.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
}

} // namespace quillet
