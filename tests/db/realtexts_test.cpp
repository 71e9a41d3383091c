/*
 * Compares the text ReadRows gives for REAL values with the text SQLite makes of the same values
 * through CAST. An in-memory table is filled with hand-picked and computed numbers, and one query
 * returns each number and its negation beside their casts. Rows are then compared pairwise.
 */
#include "db/rowset.h"
#include "db/statementrows.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>

namespace quillet {
namespace {

// The statement in the test is declared after the database and so goes first, which sqlite3_close
// needs to succeed.
struct CloseDb
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Every REAL cell read back must be the engine's own text for it, whichever
// sign or magnitude came first and however often it recurs.
TEST(RealTexts, ReadRealsAreTheEnginesOwnTexts)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, CloseDb> db(raw);
    // The first computed series stays within -15 to 15 and has at most 3001 different values in
    // 6000 rows, so values recur: K = 1 gives (1917 - 1500) / 100.0 = 4.17. The second varies in
    // magnitude, as its modulus is halved up to 39 times.
    ASSERT_EQ(sqlite3_exec(db.get(), R"sql(
        CREATE TABLE T (N INTEGER PRIMARY KEY, X REAL);
        INSERT INTO T (X) VALUES (12.5), (-12.5), (-7.25), (7.25), (0.0), (-0.0), (3), (-3),
            (0.1 + 0.2), (-(0.1 + 0.2)), (1e15), (-1e16), (123456789012345678.0), (5e-324), (-5e-324),
            (1e300 * 1e10), (-1e300 * 1e10), (1.0 / 3), (-1.0 / 3), (-1.0 / 3), (1.0 / 3);
        INSERT INTO T (X) VALUES (0.01), (0.05), (0.1), (0.5), (1.0), (10.0), (100.0), (12.3), (-0.07),
            (999999999999.99), (-999999999999.99), (1000000000000.0), (1000000000000.01),
            (0.015), (1.005), (12.345), (12.34 + 1e-12), (0.001), (99.999999999);
        WITH RECURSIVE I(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM I WHERE K < 6000)
        INSERT INTO T (X) SELECT ((K * 7919) % 3001 - 1500) / 100.0 FROM I;
        WITH RECURSIVE I(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM I WHERE K < 6000)
        INSERT INTO T (X) SELECT ((K * 2654435761) % (100000000000000 >> (K % 40))) / 100.0 FROM I;
    )sql",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    const Statement statement =
        PrepareReading(db.get(), "SELECT X, CAST(X AS TEXT), -X, CAST(-X AS TEXT) FROM T ORDER BY N");
    const std::shared_ptr<RowSet> rows = ReadRows(statement.get());
    // 21 and 19 listed values and two series of 6000.
    ASSERT_EQ(rows->rowCount(), 12040u);
    for (std::size_t row = 0; row < rows->rowCount(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(rows->text(row, 0), rows->text(row, 1));
        ASSERT_EQ(rows->text(row, 2), rows->text(row, 3));
    }
}

} // namespace
} // namespace quillet
