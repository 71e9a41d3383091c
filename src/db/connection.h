#pragma once

#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace quillet {

class Query;

// The program's one database connection. Open runs AfterConnect once the file
// is open; Close closes every bound query, then the file, then runs AfterDisconnect.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // UTF-8 path; empty opens a private temporary database.
    void setPath(std::string path) { m_path = std::move(path); }
    const std::string& path() const { return m_path; }

    // Does nothing when open. A failed SQLite open leaves the connection closed
    // and throws EDatabaseError; a failure in AfterConnect leaves it open and propagates.
    void Open();
    // Does nothing when closed. Failures while closing a query are ignored.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    std::function<void()> AfterConnect;
    std::function<void()> AfterDisconnect;

    sqlite3* handle() const { return m_db; }

private:
    friend class Query;
    void bind(Query* query);
    void unbind(Query* query);

    std::string m_path;
    sqlite3* m_db = nullptr;
    std::vector<Query*> m_queries;
};

} // namespace quillet
