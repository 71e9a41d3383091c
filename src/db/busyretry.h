#pragma once

#include "db/dberror.h"
#include "db/readonlyopen.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace quillet {

// Beside a writer in WAL mode a reader can be told the file is busy for the
// moment the writer restarts its log or index, which SQLite's busy handler does
// not wait out. The attempt is made again until the busy wait runs out; a lock
// that the busy handler already waited for has used that time up.
template <typename Attempt> auto RetriedWhileBusy(const Attempt& attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + ReadOnlyFile::busyWait();
    for (;;) {
        try {
            return attempt();
        } catch (const EDatabaseError& error) {
            if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        std::this_thread::sleep_for(ReadOnlyFile::BusyRetryPause);
    }
}

} // namespace quillet
