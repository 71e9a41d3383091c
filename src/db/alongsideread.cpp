#include "db/alongsideread.h"

#include "db/commitwatch.h"
#include "db/connection.h"
#include "db/readtransaction.h"
#include "db/rowset.h"

namespace quillet {

std::shared_ptr<RowSet> ReadAlongside(Connection& connection, const std::vector<ReadPart>& parts,
                                      const std::function<void()>& alongside)
{
    // A private temporary database cannot be opened a second time.
    for (int tries = 0; tries < PartedRead::SameStateTries && !connection.path().empty(); ++tries) {
        const CommitWatch watch(*connection.file());
        PartedRead read(connection.file(), parts, nullptr);
        // The parts begin first: in rollback mode a writer waiting for their lock
        // keeps further readers out, and the parts do not wait for anyone.
        read.waitUntilStarted();
        const ReadTransaction transaction(connection.handle());
        if (!watch.unchanged())
            continue;
        alongside();
        return read.take();
    }
    const ReadTransaction transaction(connection.handle());
    alongside();
    std::shared_ptr<RowSet> rows;
    for (const ReadPart& part : parts) {
        std::shared_ptr<RowSet> partRows = ReadPartRows(connection.handle(), part);
        if (rows)
            rows->append(*partRows);
        else
            rows = std::move(partRows);
    }
    return rows;
}

} // namespace quillet
