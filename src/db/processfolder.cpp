/*
 * Makes a temporary folder whose name carries the process id, so that a later run can tell from
 * the name alone whether its owner still lives. MakeProcessFolder sweeps out the leftovers before
 * it creates the new folder, and ProcessFolder removes its own on destruction.
 */
#include "db/processfolder.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

bool IsRunning(pid_t pid)
{
    // Signal 0 only tests for the process. Any error but ESRCH, such as EPERM for another user's
    // process, counts as running, so its folder is kept.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// "<prefix><pid>-XXXXXX" of a process that has ended.
bool IsAbandoned(const std::string& name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // With prefix "x-", "x-4711-AbCdEf" gives 4711. If digits end the name, end points at the
    // string's terminating null, which can be read.
    return error == std::errc() && end != rest.data() && *end == '-' && pid > 0 && !IsRunning(pid);
}

void RemoveAbandonedFolders(const fs::path& temporary, std::string_view prefix)
{
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsAbandoned(entry->path().filename().string(), prefix) && entry->is_directory(ignored))
            fs::remove_all(entry->path(), ignored);
    }
}

} // namespace

std::optional<fs::path> MakeProcessFolder(std::string_view prefix)
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error)
        return std::nullopt;
    RemoveAbandonedFolders(temporary, prefix);
    std::string folder = (temporary / (std::string(prefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data()))
        return std::nullopt;
    return folder;
}

ProcessFolder::~ProcessFolder()
{
    std::error_code ignored;
    if (m_path)
        fs::remove_all(*m_path, ignored);
}

} // namespace quillet
