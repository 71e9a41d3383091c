/*
 * Makes a new folder for this process under the system's temporary folder, after sweeping out
 * those whose process has ended. The process number written into each name is what a later call
 * parses back, so the name built here and the parsing must change together. Errors during the
 * sweep are dropped, while a failed creation throws.
 */
#include "db/snapshotfolder.h"

#include "db/dberror.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FolderPrefix = "quillet-snapshot-";

bool IsRunning(pid_t pid)
{
    // Signal 0 sends nothing and just tests for the process; EPERM, for one, still means it
    // exists, so ESRCH alone counts as ended.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// "quillet-snapshot-<pid>-XXXXXX" of a process that has ended.
bool IsAbandoned(const std::string& name)
{
    if (!name.starts_with(FolderPrefix))
        return false;
    const std::string_view rest = std::string_view(name).substr(FolderPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // For "quillet-snapshot-12" parsing stops at the string's closing zero, not at a dash, so the
    // folder is kept.
    return error == std::errc() && end != rest.data() && *end == '-' && pid > 0 && !IsRunning(pid);
}

void RemoveAbandonedFolders(const fs::path& temporary)
{
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsAbandoned(entry->path().filename().string()) && entry->is_directory(ignored))
            fs::remove_all(entry->path(), ignored);
    }
}

} // namespace

fs::path MakeSnapshotFolder()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error)
        throw EDatabaseError(SQLITE_CANTOPEN, "cannot find the temporary folder for a copy of the file");
    RemoveAbandonedFolders(temporary);
    std::string folder =
        (temporary / (std::string(FolderPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
    if (!mkdtemp(folder.data()))
        throw EDatabaseError(SQLITE_CANTOPEN, "cannot create a temporary folder for a copy of the file");
    return folder;
}

} // namespace quillet
