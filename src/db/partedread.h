#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;

namespace quillet {

class ReadOnlyFile;
class RowSet;

// One statement of a parted read, with the texts bound to its named parameters.
struct ReadPart
{
    std::string sql;
    std::vector<std::pair<std::string, std::string>> textParams;
};

// The rows of one part, read on db; rowsRead as for ReadRows. Throws EDatabaseError.
std::shared_ptr<RowSet> ReadPartRows(sqlite3* db, const ReadPart& part,
                                     std::atomic<std::size_t>* rowsRead = nullptr);
// A statement that gives one integer over the same part, the part's texts bound
// to its parameters; 0 for an empty statement. Throws EDatabaseError.
std::int64_t ReadPartCount(sqlite3* db, const std::string& countSql, const ReadPart& part);

// Reads statements over the same file at the same time, each on a read-only
// connection and a thread of its own, and joins their rows in part order.
// Every part reads the same committed state of the file: the parts begin their
// read transactions inside a CommitWatch, and when another program committed
// meanwhile they are read again; after SameStateTries such tries they are read
// one after another in one transaction on one connection. Only the threads
// touch their connections; cancel may be called from any thread.
class PartedRead
{
public:
    static constexpr int SameStateTries = 3;

    // At least one part. finished is called once, on a thread of the read, when it has ended.
    // counts, where given, holds a count statement per part (ReadPartCount), read after
    // the part's rows in the same read transaction.
    PartedRead(std::shared_ptr<const ReadOnlyFile> file, std::vector<ReadPart> parts,
               std::function<void()> finished, std::vector<std::string> counts = {});
    // Cancels what still runs and waits for it.
    ~PartedRead();
    PartedRead(const PartedRead&) = delete;
    PartedRead& operator=(const PartedRead&) = delete;

    // Stops every part soon; take then gives no rows.
    void cancel();
    bool cancelled() const { return m_cancelled; }

    // The rows the parts of this try have read so far; from any thread.
    std::size_t rowsRead() const { return m_rowsRead.load(std::memory_order_relaxed); }
    // The sum of the parts' counts, once take has given rows.
    std::int64_t counted() const { return m_counted.load(); }

    // Waits until every part of the first try has begun its read transaction
    // (or failed before), or the read has ended. A CommitWatch made before the
    // read, and unchanged once a read transaction has begun on another
    // connection after this wait, shows that the parts and that transaction
    // read one state.
    void waitUntilStarted();

    // Waits for every part. Null when cancelled; otherwise the rows of all parts
    // in order, or the failure of the first part that failed (EDatabaseError).
    std::shared_ptr<RowSet> take();

private:
    void run();
    // One try on a connection and a thread per part; false when another program
    // committed while the parts began.
    bool readTogether();
    void readPart(std::size_t index);
    void readAllInOne();
    void markSettled(bool started);
    static int stopRequested(void* read);

    std::shared_ptr<const ReadOnlyFile> m_file;
    std::vector<ReadPart> m_parts;
    std::vector<std::string> m_counts;
    std::function<void()> m_finished;
    std::vector<std::shared_ptr<RowSet>> m_rows;
    std::vector<std::exception_ptr> m_failures;
    std::atomic<bool> m_cancelled{false};
    // Another program committed while the parts of this try began.
    std::atomic<bool> m_stale{false};
    std::atomic<std::size_t> m_rowsRead{0};
    std::atomic<std::int64_t> m_counted{0};
    int m_tries = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Parts of this try that began their transactions, and that began or failed before it.
    std::size_t m_started = 0;
    std::size_t m_settled = 0;
    // Over all tries.
    std::size_t m_everSettled = 0;
    bool m_ended = false;

    std::thread m_thread;
};

} // namespace quillet
