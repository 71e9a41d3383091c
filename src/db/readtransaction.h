#pragma once

struct sqlite3;

namespace quillet {

// A read transaction whose snapshot is taken when it is made: every statement
// run on the connection while it lives reads that one committed state of the
// file, whatever other programs commit meanwhile. Ends when destroyed.
class ReadTransaction
{
public:
    // Throws EDatabaseError; passing states are waited out (RetriedWhileBusy).
    explicit ReadTransaction(sqlite3* db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* m_db;
};

} // namespace quillet
