/*
 * Replaces a file by way of a temporary one: WriteBlock resolves the path, fills and syncs a new
 * file beside the target, then renames it over the target. An existing target that is neither a
 * regular file nor a folder is written directly instead. FileHandle and TemporaryName clean up
 * when a later step throws. Permissions, content, fsync and close all come before the rename,
 * because the rename is what makes the new content visible.
 */
#include "output/safewrite.h"

#include "output/textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }

    // Closing can report a failed write that the kernel had deferred.
    bool close()
    {
        const int fd = m_fd;
        // Cleared before closing, so the destructor does not close the same number again, which by
        // then could belong to another file.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Removes the temporary file unless it has become the target.
class TemporaryName
{
public:
    explicit TemporaryName(std::string name) : m_name(std::move(name)) {}
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName()
    {
        if (!m_name.empty())
            ::unlink(m_name.c_str());
    }
    const std::string& name() const { return m_name; }
    // An empty name turns off the unlink in the destructor.
    void release() { m_name.clear(); }

private:
    std::string m_name;
};

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes: if 4 of 10 are taken, the next call starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path names, through any links; the path itself when it names nothing yet.
std::string resolved(const std::string& path)
{
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target.string();
}

void writeInPlace(std::string_view bytes, const std::string& target, const std::string& shownPath)
{
    // Opened without O_CREAT, since the caller has already seen that the target exists.
    FileHandle file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0)
        throw EFileError("Cannot create file " + shownPath);
    if (!writeAll(file.get(), bytes) || !file.close())
        throw EFileError("Stream write error");
}

// A replaced file keeps its permissions; a new one gets those of any new file.
mode_t newFileMode(const struct stat* existing)
{
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    if (existing)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    return 0666 & ~mask;
}

} // namespace

void WriteBlock(std::string_view bytes, const std::string& path)
{
    const std::string target = resolved(path);
    struct stat existing
    {
    };
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (path.empty() || (exists && S_ISDIR(existing.st_mode)))
        throw EFileError("Cannot create file " + path);
    // A device or a pipe cannot be replaced, only written.
    if (exists && !S_ISREG(existing.st_mode)) {
        writeInPlace(bytes, target, path);
        return;
    }

    const fs::path targetPath(target);
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    // mkstemp overwrites the X characters in place, so pattern then holds the real name.
    std::string pattern =
        (targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX")).string();
    FileHandle file(::mkstemp(pattern.data()));
    if (file.get() < 0)
        throw EFileError("Cannot create file " + path);
    TemporaryName temporary(pattern);
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly.
    if (::fchmod(file.get(), newFileMode(exists ? &existing : nullptr)) != 0)
        throw EFileError("Cannot create file " + path);
    // Syncing before the rename keeps a system crash from leaving the target's name on content
    // that never reached the disk.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close())
        throw EFileError("Stream write error");
    if (::rename(temporary.name().c_str(), target.c_str()) != 0)
        throw EFileError("Cannot create file " + path);
    temporary.release();
}

} // namespace quillet
