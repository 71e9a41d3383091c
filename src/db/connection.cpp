#include "db/connection.h"

#include "db/busycounter.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/readtuning.h"

#include <sqlite3.h>

#include <algorithm>

namespace quillet {

Connection::Connection() = default;

Connection::~Connection()
{
    for (Query* query : m_queries) {
        query->Close();
        query->m_connection = nullptr;
    }
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Connection::Open()
{
    if (IsOpen())
        return;
    {
        BusyCounter busy;
        sqlite3* db = nullptr;
        const int rc = sqlite3_open(m_path.c_str(), &db);
        if (rc != SQLITE_OK) {
            const std::string message = db ? sqlite3_errmsg(db) : "";
            sqlite3_close_v2(db);
            throw EDatabaseError(rc, message);
        }
        TuneForReading(db);
        m_db = db;
    }
    if (AfterConnect)
        AfterConnect();
}

void Connection::Close()
{
    if (!IsOpen())
        return;
    {
        BusyCounter busy;
        for (Query* query : std::vector<Query*>(m_queries)) {
            try {
                query->Close();
            } catch (...) {
                // A query that fails to close must not keep the connection open.
            }
        }
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    if (AfterDisconnect)
        AfterDisconnect();
}

void Connection::bind(Query* query)
{
    m_queries.push_back(query);
}

void Connection::unbind(Query* query)
{
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), query), m_queries.end());
}

} // namespace quillet
