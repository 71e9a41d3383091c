#pragma once

#include "db/dberror.h"
#include "db/readonlyopen.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace quillet {

// What a reader beside a writer in WAL mode can be told for a moment: the file
// is busy while the writer restarts its log or rebuilds its index, the index
// must be rebuilt by the writer or is not made yet, or a read lock could not be
// had in the engine's own tries. None of them says anything about the file.
inline bool IsPassingState(int extendedCode)
{
    if (extendedCode == SQLITE_READONLY_RECOVERY || extendedCode == SQLITE_READONLY_CANTINIT)
        return true;
    const int primary = extendedCode & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_PROTOCOL;
}

// The attempt is made again while it meets a passing state, until the busy
// wait runs out; a lock that the busy handler already waited for has used that
// time up.
template <typename Attempt> auto RetriedWhileBusy(const Attempt& attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + ReadOnlyFile::busyWait();
    for (;;) {
        try {
            return attempt();
        } catch (const EDatabaseError& error) {
            if (!IsPassingState(error.extendedCode()) || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        std::this_thread::sleep_for(ReadOnlyFile::BusyRetryPause);
    }
}

} // namespace quillet
