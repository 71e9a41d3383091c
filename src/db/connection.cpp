/*
 * Owns the open handle and the list of bound queries; whichever of a query and its connection is
 * destroyed first tells the other.
 */
#include "db/connection.h"

#include "db/busycounter.h"
#include "db/query.h"

#include <algorithm>

namespace quillet {

Connection::Connection() = default;

Connection::~Connection()
{
    for (Query* query : m_queries) {
        query->Close();
        // A query that outlives the connection then skips unbind and throws from connection()
        // instead of following a dangling pointer.
        query->m_connection = nullptr;
    }
}

void Connection::Open()
{
    if (IsOpen())
        return;
    {
        BusyCounter busy;
        std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(m_path);
        m_db = file->openConnection();
        // Set last: if either call above throws, both members are still null and IsOpen() stays
        // false.
        m_file = std::move(file);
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
        m_db.reset();
        m_file.reset();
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
