#pragma once

#include "db/readonlyopen.h"

#include <cstdint>

namespace quillet {

// Tells whether another connection has committed to a file since the watch was
// made. Connections that begin their read transactions after the watch is made
// and before unchanged() is true all read the same committed state: the file
// had no other state in between.
class CommitWatch
{
public:
    // Opens a connection of its own and notes the file's data version. Throws EDatabaseError.
    explicit CommitWatch(const ReadOnlyFile& file);

    // Reads the version again, outside any transaction so that it is the latest.
    // A checkpoint may count as a commit. Throws EDatabaseError.
    bool unchanged() const;

private:
    std::int64_t version() const;

    SqliteHandle m_db;
    std::int64_t m_version;
};

} // namespace quillet
