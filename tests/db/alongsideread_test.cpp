#include "db/alongsideread.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/rowset.h"
#include "support/filestates.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

std::int64_t Count(Connection& connection, const std::string& table)
{
    Query query(connection);
    query.setSql("SELECT count(*) AS N FROM " + table);
    query.Open();
    return query.FieldInt("N");
}

struct WriterCase
{
    const char* journalMode;
    // Enough to keep the writer committing while the reads go on; in rollback
    // mode each commit waits for the readers.
    int pairsAtATime;
};

// Another program adds a payee and a category together, and removes them
// together, again and again, while the payees are counted on a connection of
// their own and the categories on the open one: both counts always come from
// one committed state.
TEST(ReadAlongside, BothSidesReadOneCommittedStateBesideAWriter)
{
    const std::string pair = "BEGIN; INSERT INTO PAYEE_V1 (PAYEENAME) VALUES ('p');"
                             " INSERT INTO CATEGORY_V1 (CATEGNAME) VALUES ('c'); COMMIT;"
                             " BEGIN; DELETE FROM PAYEE_V1; DELETE FROM CATEGORY_V1; COMMIT;\n";
    for (const WriterCase& c : {WriterCase{"WAL", 200}, WriterCase{"DELETE", 50}}) {
        SCOPED_TRACE(c.journalMode);
        std::string pairs;
        for (int i = 0; i < c.pairsAtATime; ++i)
            pairs += pair;
        const std::string path = test::MakeFinanceDb("");
        test::WriterProcess writer(path);
        // The first commit makes the log and its index, so the file is read in place.
        writer.run(std::string("PRAGMA journal_mode=") + c.journalMode + "; PRAGMA synchronous=OFF;" + pair);
        Connection connection;
        connection.setPath(path);
        connection.Open();
        ASSERT_FALSE(connection.file()->isSnapshot());
        for (int read = 0; read < 300; ++read) {
            writer.feed(pairs);
            std::int64_t categories = -1;
            const std::shared_ptr<RowSet> payees =
                ReadAlongside(connection, {ReadPart{"SELECT count(*) FROM PAYEE_V1", {}}},
                              [&] { categories = Count(connection, "CATEGORY_V1"); });
            ASSERT_EQ(payees->rowCount(), 1u);
            ASSERT_EQ(std::stoll(std::string(payees->text(0, 0))), categories) << "read " << read;
        }
        connection.Close();
        EXPECT_EQ(writer.finish(), "");
    }
}

TEST(ReadAlongside, AFileWithoutPathIsReadOnItsOneConnection)
{
    Connection connection;
    connection.Open();
    bool read = false;
    const std::shared_ptr<RowSet> rows =
        ReadAlongside(connection, {ReadPart{"SELECT 1", {}}, ReadPart{"SELECT 2", {}}}, [&] { read = true; });
    EXPECT_TRUE(read);
    ASSERT_EQ(rows->rowCount(), 2u);
    EXPECT_EQ(rows->text(1, 0), "2");
}

} // namespace
} // namespace quillet
