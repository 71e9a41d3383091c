#include "output/protectedfiles.h"

#include <filesystem>
#include <sys/stat.h>

namespace quillet {

namespace fs = std::filesystem;

std::vector<std::string> ProtectedFiles(const std::string& databasePath, const std::string& settingsPath)
{
    std::vector<std::string> files;
    if (!databasePath.empty()) {
        files.push_back(databasePath);
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            files.push_back(databasePath + suffix);
    }
    if (!settingsPath.empty())
        files.push_back(settingsPath);
    return files;
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    struct stat first
    {
    }, second{};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code error;
    const fs::path left = fs::weakly_canonical(fs::absolute(a), error);
    if (error)
        return false;
    const fs::path right = fs::weakly_canonical(fs::absolute(b), error);
    return !error && left == right;
}

} // namespace quillet
