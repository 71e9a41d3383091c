/*
 * Checks that several SQL statements read as parts come back from take() as one set of rows in
 * list order. The tests share a small table of the numbers 1 to 4 and build each read from an
 * opened file, its parts and a callback. They then look at what take() gives: the joined rows, the
 * error of a failed part, or null after a cancel.
 */
#include "db/dberror.h"
#include "db/partedread.h"
#include "db/readonlyopen.h"
#include "db/rowset.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

namespace quillet {
namespace {

const char* const NumbersSql = "CREATE TABLE N (V INTEGER); INSERT INTO N VALUES (1), (2), (3), (4);";

std::shared_ptr<const ReadOnlyFile> NumbersFile()
{
    return ReadOnlyFile::open(test::MakeDb(NumbersSql));
}

std::string Values(const RowSet& rows)
{
    std::string values;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        values += std::string(rows.text(row, 0)) + ";";
    return values;
}

TEST(PartedRead, JoinsThePartsInOrderWithTheirParameters)
{
    // Atomic, so the callback may count from a thread other than the test's.
    std::atomic<int> finished = 0;
    PartedRead read(NumbersFile(),
                    {{"SELECT V FROM N WHERE V>=CAST(:From AS INTEGER) ORDER BY V", {{":From", "3"}}},
                     {"SELECT V FROM N WHERE V<3 ORDER BY V DESC", {}}},
                    [&finished] { ++finished; });
    const std::shared_ptr<RowSet> rows = read.take();
    ASSERT_NE(rows, nullptr);
    // The first part gives 3;4; and the second, in descending order, 2;1; so sorting the joined
    // rows would break this.
    EXPECT_EQ(Values(*rows), "3;4;2;1;");
    EXPECT_EQ(finished, 1);
}

struct FailureCase
{
    const char* name;
    const char* sql;
    bool fileRemovedAfterOpening;
    int code;
};

TEST(PartedRead, PassesOnTheFailureOfAPart)
{
    // The codes are SQLite's own: 1 is a general error, 8 a write to a read-only database, 14 a
    // file that cannot be opened.
    const FailureCase cases[] = {
        {"a statement the engine cannot read", "SELECT NOPE FROM N", false, 1},
        {"a statement that would write", "DELETE FROM N", false, 8},
        {"a file removed after it was opened", "SELECT V FROM N", true, 14},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = test::MakeDb(NumbersSql);
        const std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(path);
        if (c.fileRemovedAfterOpening)
            std::filesystem::remove(path);
        PartedRead read(file, {{"SELECT V FROM N", {}}, {c.sql, {}}}, {});
        try {
            read.take();
            ADD_FAILURE() << "no failure";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.code(), c.code);
        }
    }
}

TEST(PartedRead, GivesNoRowsOnceCancelled)
{
    PartedRead read(NumbersFile(), {{"SELECT V FROM N", {}}}, {});
    read.cancel();
    EXPECT_EQ(read.take(), nullptr);
    EXPECT_TRUE(read.cancelled());
}

} // namespace
} // namespace quillet
