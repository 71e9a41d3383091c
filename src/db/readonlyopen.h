#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace quillet {

class ReadOnlyFile;

// Closes the connection, then lets go of the file it was opened on (and so of its snapshot).
struct SqliteCloser
{
    std::shared_ptr<const ReadOnlyFile> file;
    void operator()(sqlite3* db) const;
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// A finance file opened so that nothing in its folder is created, deleted or
// rewritten. Most files are read in place with a read-only connection. A file
// whose state can only be read by writing (a log without its index, a WAL file
// closed cleanly, a journal left by a crashed writer) is copied to a private
// folder first and read there; the copy goes when the last connection on it does.
// A log that is no log (its header's magic number or checksum is wrong) is left
// out at once: read in place, the engine would retry its index for many seconds.
class ReadOnlyFile : public std::enable_shared_from_this<ReadOnlyFile>
{
public:
    // Decides how the file at path (UTF-8, taken literally) is read. An empty path
    // reads a private empty database. Throws EDatabaseError: code 14 for a path
    // that names no file, code 5 when another program keeps it locked for longer
    // than the busy wait.
    static std::shared_ptr<const ReadOnlyFile> open(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // A further connection on the same file, or on the same snapshot; with the
    // busy wait set. Throws EDatabaseError.
    SqliteHandle openConnection() const;

    const std::string& path() const { return m_path; }
    // True when the connections read a private copy.
    bool isSnapshot() const { return !m_snapshotFolder.empty(); }
    // What the user should be told about how the file is read (a damaged log left
    // out, a log that may be under another name); empty when nothing.
    const std::string& notice() const { return m_notice; }

    // How long a statement waits for another program's write lock.
    static void setBusyWait(std::chrono::milliseconds wait);
    static std::chrono::milliseconds busyWait();
    // Between two tries of a read that was told the file is busy within that wait.
    static constexpr std::chrono::milliseconds BusyRetryPause{5};

private:
    explicit ReadOnlyFile(std::string path);
    static std::shared_ptr<const ReadOnlyFile> openOnce(const std::string& path);
    enum class Log { Copied, LeftOut };
    void takeSnapshot(Log log = Log::Copied);
    void addNotice(const std::string& text);

    std::string m_path;
    // The file the path leads to, through any links.
    std::filesystem::path m_file;
    // What sqlite3_open_v2 is given, with its flags.
    std::string m_target;
    int m_flags = 0;
    std::filesystem::path m_snapshotFolder;
    std::string m_notice;
};

} // namespace quillet
