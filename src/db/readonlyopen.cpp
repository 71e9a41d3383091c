#include "db/readonlyopen.h"

#include "db/busyretry.h"
#include "db/dberror.h"
#include "db/engineround.h"
#include "db/readtuning.h"
#include "db/snapshotfolder.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

std::atomic<long long> busyWaitMs{3000};

// The byte of the header that reads 2 in a database kept in WAL mode.
constexpr int WalVersionOffset = 18;
constexpr int WalVersion = 2;
// Tries at copying a file that another program changes while it is copied.
constexpr int SnapshotTries = 3;

// A path as a URI, so that nothing in it ("file:", "?", "#", "%") is read as URI syntax.
std::string uriFor(const fs::path& path, const char* query)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : fs::absolute(path).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    if (query && *query)
        uri.append("?").append(query);
    return uri;
}

fs::path sibling(const fs::path& path, const char* suffix)
{
    return fs::path(path.string() + suffix);
}

bool isPresent(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Reads through SQLite's own file layer: a plain open and close of the database
// file would drop the locks that connections of this process hold on it.
class VfsFile
{
public:
    explicit VfsFile(const fs::path& path) : m_vfs(sqlite3_vfs_find(nullptr))
    {
        m_storage.resize(static_cast<std::size_t>(m_vfs->szOsFile));
        m_file = reinterpret_cast<sqlite3_file*>(m_storage.data());
        // The file layer expects a name laid out as SQLite lays out its own.
        m_name = sqlite3_create_filename(fs::absolute(path).c_str(), "", "", 0, nullptr);
        int outFlags = 0;
        if (!m_name || m_vfs->xOpen(m_vfs, m_name, m_file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB,
                                    &outFlags) != SQLITE_OK)
            m_file = nullptr;
    }
    ~VfsFile()
    {
        if (m_file && m_file->pMethods)
            m_file->pMethods->xClose(m_file);
        sqlite3_free_filename(m_name);
    }
    VfsFile(const VfsFile&) = delete;
    VfsFile& operator=(const VfsFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }

    sqlite3_int64 size() const
    {
        sqlite3_int64 size = 0;
        return m_file->pMethods->xFileSize(m_file, &size) == SQLITE_OK ? size : -1;
    }

    // The bytes at offset; fewer at the end of the file.
    std::string read(sqlite3_int64 offset, int count) const
    {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        const int rc = m_file->pMethods->xRead(m_file, bytes.data(), count, offset);
        if (rc == SQLITE_IOERR_SHORT_READ) {
            const sqlite3_int64 left = size() - offset;
            bytes.resize(left > 0 ? static_cast<std::size_t>(left) : 0);
        } else if (rc != SQLITE_OK) {
            throw EDatabaseError(SQLITE_IOERR, "");
        }
        return bytes;
    }

private:
    sqlite3_vfs* m_vfs;
    sqlite3_filename m_name = nullptr;
    std::vector<std::byte> m_storage;
    sqlite3_file* m_file = nullptr;
};

// A log's header: its magic number (the last bit says in which byte order its
// checksums are summed), the format version, and the checksum of its first 24 bytes.
constexpr std::uint32_t WalMagic = 0x377f0682;
constexpr std::uint32_t WalFormatVersion = 3007000;
constexpr int WalHeaderBytes = 32;

std::uint32_t wordAt(const unsigned char* bytes, bool bigEndian)
{
    return bigEndian ? std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                           std::uint32_t(bytes[2]) << 8 | bytes[3]
                     : std::uint32_t(bytes[3]) << 24 | std::uint32_t(bytes[2]) << 16 |
                           std::uint32_t(bytes[1]) << 8 | bytes[0];
}

// A log the engine would not take as one. One shorter than its header holds
// nothing, and the engine reads it as an empty log.
bool isDamagedLog(const fs::path& log)
{
    std::array<unsigned char, WalHeaderBytes> header{};
    std::ifstream in(log, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), WalHeaderBytes))
        return false;
    const std::uint32_t magic = wordAt(header.data(), true);
    if ((magic & ~1u) != WalMagic || wordAt(header.data() + 4, true) != WalFormatVersion)
        return true;
    const bool bigEndianSums = (magic & 1u) != 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (int at = 0; at < 24; at += 8) {
        first += wordAt(header.data() + at, bigEndianSums) + second;
        second += wordAt(header.data() + at + 4, bigEndianSums) + first;
    }
    return first != wordAt(header.data() + 24, true) || second != wordAt(header.data() + 28, true);
}

bool isWalDatabase(const fs::path& path)
{
    const VfsFile file(path);
    if (!file.isOpen())
        return false;
    const std::string header = file.read(0, 100);
    return header.size() > WalVersionOffset + 1 && header[WalVersionOffset] == WalVersion &&
           header[WalVersionOffset + 1] == WalVersion;
}

void copyDatabase(const fs::path& from, const fs::path& to)
{
    const VfsFile source(from);
    if (!source.isOpen())
        throw EDatabaseError(SQLITE_CANTOPEN, "");
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    constexpr int Block = 1 << 20;
    for (sqlite3_int64 offset = 0;; offset += Block) {
        const std::string bytes = source.read(offset, Block);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (static_cast<int>(bytes.size()) < Block)
            break;
    }
    if (!out.flush())
        throw EDatabaseError(SQLITE_FULL, "");
}

// Size and modification time of the files copied, to notice a writer at work meanwhile.
std::vector<std::pair<std::uintmax_t, fs::file_time_type>> stamps(const std::vector<fs::path>& paths)
{
    std::vector<std::pair<std::uintmax_t, fs::file_time_type>> result;
    for (const fs::path& path : paths) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        const fs::file_time_type time = fs::last_write_time(path, error);
        result.emplace_back(error ? 0 : size, error ? fs::file_time_type() : time);
    }
    return result;
}

struct StatementCloser
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Reads the header once, which is when SQLite finds a state it would have to
// write to read; the extended result code, SQLITE_OK when the read went through.
int probe(sqlite3* db)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement.get());
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

bool isBusy(int rc)
{
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}

} // namespace

void SqliteCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

void ReadOnlyFile::setBusyWait(std::chrono::milliseconds wait)
{
    busyWaitMs = wait.count();
}

std::chrono::milliseconds ReadOnlyFile::busyWait()
{
    return std::chrono::milliseconds(busyWaitMs.load());
}

ReadOnlyFile::ReadOnlyFile(std::string path) : m_path(std::move(path)) {}

ReadOnlyFile::~ReadOnlyFile()
{
    if (!m_snapshotFolder.empty()) {
        std::error_code ignored;
        fs::remove_all(m_snapshotFolder, ignored);
    }
}

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::open(const std::string& path)
{
    TuneEngine();
    return RetriedWhileBusy([&path] { return openOnce(path); });
}

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::openOnce(const std::string& path)
{
    std::shared_ptr<ReadOnlyFile> file(new ReadOnlyFile(path));
    if (path.empty()) {
        file->m_flags = SQLITE_OPEN_READONLY;
        return file;
    }
    // The file itself, not a link to it: SQLite keeps its working files beside the
    // file a link leads to, and does not read a link's last name at all.
    std::error_code error;
    const fs::path name = fs::canonical(path, error);
    if (error || !fs::is_regular_file(name, error))
        throw EDatabaseError(SQLITE_CANTOPEN, "");
    file->m_file = name;

    const bool wal = isWalDatabase(name) || isPresent(sibling(name, "-wal"));
    // The engine finds the log beside the name it is given; another name's log is never read.
    struct stat entry
    {
    };
    if (wal && ::stat(name.c_str(), &entry) == 0 && entry.st_nlink > 1)
        file->addNotice("The finance file " + path +
                        " has more than one name (a hard link). Changes still in its log under another "
                        "name may be missing from the report.");
    // Twice: a writer that starts its log again rewrites the header in one write.
    if (isDamagedLog(sibling(name, "-wal")) && isDamagedLog(sibling(name, "-wal"))) {
        file->addNotice("The log beside the finance file (" + sibling(name, "-wal").string() +
                        ") is damaged and was left out: the report shows the file without the changes "
                        "in that log.");
        file->takeSnapshot(Log::LeftOut);
        return file;
    }
    // A WAL file is read in place only beside the log and index of the program that writes it;
    // anything less makes SQLite create them.
    if (wal && !(isPresent(sibling(name, "-wal")) && isPresent(sibling(name, "-shm")))) {
        file->takeSnapshot();
        return file;
    }
    file->m_target = uriFor(name, wal ? "mode=ro&readonly_shm=1" : "mode=ro");
    file->m_flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int rc = probe(file->openConnection().get());
    // A writer at work keeps its index in states a reader that may not write to it cannot
    // always use; beside a live writer both files exist, so an ordinary reader creates nothing.
    if (wal && ((rc & 0xFF) == SQLITE_READONLY || isBusy(rc))) {
        file->m_target = uriFor(name, "mode=ro");
        rc = probe(file->openConnection().get());
    }
    if (isBusy(rc))
        throw EDatabaseError(SQLITE_BUSY, "");
    // A journal left by a crashed writer, or an index that cannot be read as it stands.
    if ((rc & 0xFF) == SQLITE_READONLY || (rc & 0xFF) == SQLITE_CANTOPEN)
        file->takeSnapshot();
    return file;
}

void ReadOnlyFile::addNotice(const std::string& text)
{
    m_notice += (m_notice.empty() ? "" : " ") + text;
}

void ReadOnlyFile::takeSnapshot(Log log)
{
    m_snapshotFolder = MakeSnapshotFolder();
    const fs::path& original = m_file;
    const fs::path copy = m_snapshotFolder / "snapshot.qvb";

    std::vector<fs::path> sources{original};
    std::vector<const char*> suffixes{"-journal"};
    if (log == Log::Copied)
        suffixes.push_back("-wal");
    for (const char* suffix : suffixes)
        if (isPresent(sibling(original, suffix)))
            sources.push_back(sibling(original, suffix));
    bool steady = false;
    for (int attempt = 0; attempt < SnapshotTries && !steady; ++attempt) {
        const auto before = stamps(sources);
        copyDatabase(original, copy);
        for (std::size_t i = 1; i < sources.size(); ++i) {
            const std::string suffix = sources[i].string().substr(original.string().size());
            std::error_code error;
            fs::copy_file(sources[i], sibling(copy, suffix.c_str()), fs::copy_options::overwrite_existing,
                          error);
            if (error)
                throw EDatabaseError(SQLITE_CANTOPEN, "");
        }
        steady = stamps(sources) == before;
    }
    if (!steady)
        throw EDatabaseError(SQLITE_BUSY, "");

    m_target = uriFor(copy, nullptr);
    m_flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
    // The copy's own recovery (rolling the journal back, indexing the log) happens here, once.
    const int rc = probe(openConnection().get());
    if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_NOTADB && (rc & 0xFF) != SQLITE_CORRUPT)
        throw EDatabaseError(rc, "");
}

SqliteHandle ReadOnlyFile::openConnection() const
{
    sqlite3* db = nullptr;
    // Each connection is used by one thread at a time, so the engine need not lock it on every call.
    const int rc = sqlite3_open_v2(m_target.c_str(), &db, m_flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "";
        sqlite3_close_v2(db);
        throw EDatabaseError(rc, message);
    }
    sqlite3_busy_timeout(db, static_cast<int>(busyWaitMs.load()));
    TuneForReading(db);
    AddEngineRound(db);
    return SqliteHandle(db, SqliteCloser{shared_from_this()});
}

} // namespace quillet
