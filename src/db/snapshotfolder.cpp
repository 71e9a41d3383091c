/*
 * Turns an empty result from MakeProcessFolder into an EDatabaseError with SQLITE_CANTOPEN, so a
 * caller gets either a path or an exception.
 */
#include "db/snapshotfolder.h"

#include "db/dberror.h"
#include "db/processfolder.h"

#include <sqlite3.h>

namespace quillet {

std::filesystem::path MakeSnapshotFolder()
{
    const std::optional<std::filesystem::path> folder = MakeProcessFolder("quillet-snapshot-");
    if (!folder)
        throw EDatabaseError(SQLITE_CANTOPEN, "cannot create a temporary folder for a copy of the file");
    return *folder;
}

} // namespace quillet
