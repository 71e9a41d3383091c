#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quillet {

class ReadOnlyFile;
class RowSet;

// One statement of a parted read, with the texts bound to its named parameters.
struct ReadPart
{
    std::string sql;
    std::vector<std::pair<std::string, std::string>> textParams;
};

// Reads statements over the same file at the same time, each on a read-only
// connection and a thread of its own, and joins their rows in part order. Only
// the threads touch their connections; cancel may be called from any thread.
class PartedRead
{
public:
    // At least one part. finished is called once, on the thread of the part that ends last.
    PartedRead(std::shared_ptr<const ReadOnlyFile> file, std::vector<ReadPart> parts,
               std::function<void()> finished);
    // Cancels what still runs and waits for it.
    ~PartedRead();
    PartedRead(const PartedRead&) = delete;
    PartedRead& operator=(const PartedRead&) = delete;

    // Stops every part soon; take then gives no rows.
    void cancel();
    bool cancelled() const { return m_cancelled; }

    // Waits for every part. Null when cancelled; otherwise the rows of all parts
    // in order, or the failure of the first part that failed (EDatabaseError).
    std::shared_ptr<RowSet> take();

private:
    void readPart(std::size_t index);

    std::shared_ptr<const ReadOnlyFile> m_file;
    std::vector<ReadPart> m_parts;
    std::function<void()> m_finished;
    std::vector<std::shared_ptr<RowSet>> m_rows;
    std::vector<std::exception_ptr> m_failures;
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::size_t> m_running{0};
    std::vector<std::thread> m_threads;
};

} // namespace quillet
