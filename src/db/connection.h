#pragma once

#include "db/readonlyopen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace quillet {

class Query;

// The program's one database connection, read-only (see ReadOnlyFile). Open runs
// AfterConnect once the file is open; Close closes every bound query, then the
// file, then runs AfterDisconnect.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // UTF-8 path, taken literally; empty opens a private temporary database.
    void setPath(std::string path) { m_path = std::move(path); }
    const std::string& path() const { return m_path; }

    // Does nothing when open. A failed open (no such file, locked for longer than
    // the busy wait) leaves the connection closed and throws EDatabaseError; a
    // failure in AfterConnect leaves it open and propagates.
    void Open();
    // Does nothing when closed. Failures while closing a query are ignored.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // The open file, from which further connections on it can be opened; null while closed.
    std::shared_ptr<const ReadOnlyFile> file() const { return m_file; }

    std::function<void()> AfterConnect;
    std::function<void()> AfterDisconnect;

    sqlite3* handle() const { return m_db.get(); }

private:
    friend class Query;
    void bind(Query* query);
    void unbind(Query* query);

    std::string m_path;
    std::shared_ptr<const ReadOnlyFile> m_file;
    SqliteHandle m_db;
    std::vector<Query*> m_queries;
};

} // namespace quillet
