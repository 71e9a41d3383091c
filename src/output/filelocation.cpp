/*
 * Resolves a path to a real folder and a name in it, which also works for a file that does not
 * exist yet. Locate lets fs::canonical resolve the folder, but follows links in the last name
 * itself, one per pass, so that it can stop at a link or at a missing target.
 */
#include "output/filelocation.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

} // namespace

std::string FileLocation::path() const
{
    return (fs::path(folder) / name).string();
}

const char* KindOfEntry(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a file";
}

bool FileLocation::isSameFileAs(const FileLocation& other) const
{
    if (folder == other.folder && name == other.name)
        return true;
    // Catches hard links, whose places differ; the comparison above covers names with no entry
    // yet.
    return entry && other.entry && entry->st_dev == other.entry->st_dev &&
           entry->st_ino == other.entry->st_ino;
}

std::optional<FileLocation> Locate(const std::string& path, LastLink last)
{
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    fs::path current = fs::absolute(path, error);
    // Makes up to 41 passes: 40 links and the entry they end at.
    for (int link = 0; !error && link <= MaxLinks; ++link) {
        fs::path folder = current.parent_path();
        fs::path name = current.filename();
        // "x/", "x/." and "x/.." name a folder, which must exist.
        if (name.empty() || name == "." || name == "..") {
            const fs::path whole = fs::canonical(current, error);
            if (error)
                return std::nullopt;
            // For "/home/x/.." the whole is "/home", giving folder "/" and name "home".
            folder = whole.parent_path();
            name = whole.filename();
        }
        folder = fs::canonical(folder, error);
        if (error)
            return std::nullopt;
        FileLocation location{folder.string(), name.string(), std::nullopt};
        struct stat entry
        {
        };
        // A missing name is a valid result without an entry; any other error gives none.
        if (::lstat(location.path().c_str(), &entry) != 0)
            return errno == ENOENT ? std::optional(location) : std::nullopt;
        location.entry = entry;
        if (!S_ISLNK(entry.st_mode) || last == LastLink::Keep)
            return location;
        const fs::path target = fs::read_symlink(location.path(), error);
        // A relative target counts from the link's folder; an absolute one replaces it, as the
        // path operator drops the left side.
        current = folder / target;
    }
    return std::nullopt;
}

} // namespace quillet
