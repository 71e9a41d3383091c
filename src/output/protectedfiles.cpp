/*
 * Tells whether the place a save would write to is one of the files in use, and gathers those
 * files from the whole program. Each FileProtection puts the address of its own path lists into
 * one shared list, and all() merges what stands there into a copy. contain() resolves the paths on
 * disk at the moment it is called, so it compares files and not spellings. One mutex guards the
 * shared list together with the path lists it points to.
 */
#include "output/protectedfiles.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace quillet {

namespace {

std::mutex protectionsLock;
std::vector<const ProtectedFiles*> protections;

// SQLite finds the working files beside the file a link leads to; the
// spelling's own are kept as well, in case anything opens it literally.
std::vector<std::string> databaseFiles(const std::string& path)
{
    std::vector<std::string> spellings{path};
    if (const std::optional<FileLocation> resolved = Locate(path))
        spellings.push_back(resolved->path());
    // If book.db is a link to /data/a.db, this gives eight names, from book.db to
    // /data/a.db-journal. The empty suffix keeps the database itself among them.
    std::vector<std::string> files;
    for (const std::string& spelling : spellings)
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            files.push_back(spelling + suffix);
    return files;
}

// A path that cannot be located matches nothing, and the search goes on with the next.
bool anyIs(const std::vector<std::string>& paths, const FileLocation& target, LastLink last)
{
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
        const std::optional<FileLocation> kept = Locate(path, last);
        return kept && kept->isSameFileAs(target);
    });
}

// Where a file of this name would be one of SQLite's working files, the file it
// works for: NAME-wal, NAME-shm, NAME-journal, or a super-journal NAME-mjXXXXXXXX.
std::optional<FileLocation> workedFor(const FileLocation& target)
{
    std::string owner;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (target.name.size() > std::strlen(suffix) && target.name.ends_with(suffix))
            owner = target.name.substr(0, target.name.size() - std::strlen(suffix));
    // For book.db-mj12AB34CD the owner is book.db. The last "-mj" counts, and something must stand
    // before it, so a name that is only a suffix has no owner.
    if (const std::size_t at = target.name.rfind("-mj"); owner.empty() && at != std::string::npos && at > 0)
        owner = target.name.substr(0, at);
    if (owner.empty())
        return std::nullopt;
    return Locate(target.folder + "/" + owner);
}

// A working file beside another name of the database: a hard link, or a link to it.
bool isWorkingFileOf(const std::string& database, const FileLocation& target)
{
    // With copy.db as a hard link to the database, copy.db-wal leads to copy.db, which is the same
    // file although no spelling in the list matches.
    const std::optional<FileLocation> owner = workedFor(target);
    const std::optional<FileLocation> file = owner ? Locate(database) : std::nullopt;
    return file && owner->isSameFileAs(*file);
}

} // namespace

bool ProtectedFiles::contain(const FileLocation& target, LastLink settingsLinks) const
{
    for (const std::string& database : databases)
        if (anyIs(databaseFiles(database), target, LastLink::Follow) || isWorkingFileOf(database, target))
            return true;
    return anyIs(settings, target, settingsLinks);
}

ProtectedFiles ProtectedFiles::withoutSettingsFile(const FileLocation& place) const
{
    ProtectedFiles rest{databases, {}};
    for (const std::string& path : settings) {
        // Keep compares the place of the link itself. A path that cannot be located stays in the
        // list.
        const std::optional<FileLocation> own = Locate(path, LastLink::Keep);
        if (!own || own->path() != place.path())
            rest.settings.push_back(path);
    }
    return rest;
}

FileProtection::FileProtection()
{
    const std::lock_guard lock(protectionsLock);
    protections.push_back(&m_files);
}

FileProtection::~FileProtection()
{
    const std::lock_guard lock(protectionsLock);
    // The entry must go before m_files does, or all() would read a destroyed object. Copying is
    // deleted, so the address registered by the constructor is still the one to find.
    protections.erase(std::find(protections.begin(), protections.end(), &m_files));
}

void FileProtection::setDatabase(const std::string& path)
{
    const std::lock_guard lock(protectionsLock);
    m_files.databases.clear();
    if (!path.empty())
        m_files.databases.push_back(path);
}

void FileProtection::setSettingsFiles(std::vector<std::string> paths)
{
    const std::lock_guard lock(protectionsLock);
    m_files.settings = std::move(paths);
}

ProtectedFiles FileProtection::all()
{
    const std::lock_guard lock(protectionsLock);
    // A copy, so that the caller can go on using it after the lock is released.
    ProtectedFiles files;
    for (const ProtectedFiles* protection : protections) {
        files.databases.insert(files.databases.end(), protection->databases.begin(),
                               protection->databases.end());
        files.settings.insert(files.settings.end(), protection->settings.begin(), protection->settings.end());
    }
    return files;
}

} // namespace quillet
