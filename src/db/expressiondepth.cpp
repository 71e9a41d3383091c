/*
 * Asks a short-lived in-memory connection for its limit on the first call and keeps the answer, or
 * 1000 if the open fails.
 */
#include "db/expressiondepth.h"

#include <sqlite3.h>

namespace quillet {

int ExpressionDepthLimit()
{
    static const int limit = [] {
        sqlite3* db = nullptr;
        int depth = 1000;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) ==
            SQLITE_OK)
            depth = sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, -1);
        sqlite3_close_v2(db);
        return depth;
    }();
    return limit;
}

} // namespace quillet
