#include "db/partedread.h"

#include "db/dberror.h"
#include "db/readonlyopen.h"
#include "db/rowset.h"
#include "db/statementrows.h"

#include <sqlite3.h>

namespace quillet {

namespace {

// Virtual machine steps between two looks at the cancel flag.
constexpr int CancelCheckSteps = 1000;

int StopWhenCancelled(void* flag)
{
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

} // namespace

PartedRead::PartedRead(std::shared_ptr<const ReadOnlyFile> file, std::vector<ReadPart> parts,
                       std::function<void()> finished)
    : m_file(std::move(file)), m_parts(std::move(parts)), m_finished(std::move(finished)),
      m_rows(m_parts.size()), m_failures(m_parts.size()), m_running(m_parts.size())
{
    m_threads.reserve(m_parts.size());
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_threads.emplace_back([this, i] { readPart(i); });
}

PartedRead::~PartedRead()
{
    cancel();
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
}

void PartedRead::cancel()
{
    m_cancelled = true;
}

void PartedRead::readPart(std::size_t index)
{
    try {
        const SqliteHandle db = m_file->openConnection();
        sqlite3_progress_handler(db.get(), CancelCheckSteps, StopWhenCancelled, &m_cancelled);
        const ReadPart& part = m_parts[index];
        const Statement statement = PrepareReading(db.get(), part.sql);
        for (const auto& [name, value] : part.textParams) {
            const int param = sqlite3_bind_parameter_index(statement.get(), name.c_str());
            if (param > 0)
                sqlite3_bind_text(statement.get(), param, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
        }
        m_rows[index] = ReadRows(statement.get());
    } catch (...) {
        m_failures[index] = std::current_exception();
    }
    if (--m_running == 0 && m_finished)
        m_finished();
}

std::shared_ptr<RowSet> PartedRead::take()
{
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
    if (m_cancelled)
        return nullptr;
    for (const std::exception_ptr& failure : m_failures)
        if (failure)
            std::rethrow_exception(failure);
    std::shared_ptr<RowSet> rows = m_rows.front();
    for (std::size_t i = 1; i < m_rows.size(); ++i)
        rows->append(*m_rows[i]);
    return rows;
}

} // namespace quillet
