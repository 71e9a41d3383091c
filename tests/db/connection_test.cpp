/*
 * Exercises opening, closing and reading through Connection and Query on small fixture databases,
 * comparing failures by result code and exact message. A typical test sets a path and a statement
 * and lets Query::Open open the connection when nothing has done so yet, so errors from the file
 * and from the statement surface in the same place. Tests that expect an error from a fresh
 * connection can use errorOf, which returns the caught exception for inspection. The BusyCounter
 * hook is static state, so the test that installs it also takes it out.
 */
#include "db/busycounter.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/query.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace quillet {
namespace {

using test::MakeDb;
using test::MakeFinanceDb;
using test::TempDir;

std::string fileBytes(const std::string& path)
{
    // Binary mode keeps line endings untouched, so the comparison sees the exact bytes. A file
    // that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a statement on a fresh connection and returns the error it raised.
EDatabaseError errorOf(const std::string& path, const std::string& sql)
{
    Connection connection;
    connection.setPath(path);
    Query query(connection);
    query.setSql(sql);
    // The connection was not opened beforehand: query.Open() does that too, so a failure to open
    // the file is caught here along with a failure of the statement.
    try {
        query.Open();
    } catch (const EDatabaseError& error) {
        return error;
    }
    // Reached only when nothing was thrown. The test is marked as failed, and an error with code 0
    // goes back so that the caller's checks still have something to look at.
    ADD_FAILURE() << "no error for " << sql;
    return EDatabaseError(0, "");
}

TEST(DatabaseError, MessageIsTrimmedEngineTextOrTheCodesStandardText)
{
    // Whitespace goes from both ends before the prefix is added. Text that is empty or only
    // whitespace gives way to the code's standard text, as "\n" does with code 26, and codes
    // beyond the known ones, 27 and -1 here, give "unknown error".
    EXPECT_STREQ(EDatabaseError(14, " \tcannot open file\r\n").what(), "SQL Error: cannot open file");
    EXPECT_STREQ(EDatabaseError(1, "").what(), "SQL Error: SQL logic error or missing database");
    EXPECT_STREQ(EDatabaseError(26, "\n").what(), "SQL Error: file is encrypted or is not a database");
    EXPECT_EQ(ResultCodeText(0), "not an error");
    EXPECT_EQ(ResultCodeText(25), "bind index out of range");
    EXPECT_EQ(ResultCodeText(27), "unknown error");
    EXPECT_EQ(ResultCodeText(-1), "unknown error");
}

TEST(Connection, MissingTableFailsWithCodeOneAndTheStandardText)
{
    // SQLite's own text would name the missing table; the expected message is the general one for
    // code 1, so callers must not look for the table name in it.
    const EDatabaseError error = errorOf(MakeDb("CREATE TABLE T(A);"), "SELECT * FROM INFOTABLE_V1");
    EXPECT_EQ(error.code(), 1);
    EXPECT_STREQ(error.what(), "SQL Error: SQL logic error or missing database");
}

TEST(Connection, FileOfRandomBytesOpensAndFailsAtTheFirstStatement)
{
    const std::string path = TempDir() + "/random.qvb";
    // The fixed seed gives the same 4096 bytes on every run, so the outcome does not depend on
    // chance.
    std::mt19937 generator(7);
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(static_cast<char>(generator()));
    }
    Connection connection;
    connection.setPath(path);
    // Opening succeeds because the content is not judged yet. SQLite checks the header when the
    // first statement needs it, and then reports code 26, SQLITE_NOTADB.
    connection.Open();
    EXPECT_TRUE(connection.IsOpen());
    Query query(connection);
    query.setSql("SELECT DISTINCT * FROM ACCOUNTLIST_V1 WHERE STATUS=\"Open\"");
    try {
        query.Open();
        FAIL() << "random bytes read as a database";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.code(), 26);
        EXPECT_STREQ(error.what(), "SQL Error: file is encrypted or is not a database");
    }
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_FALSE(query.IsOpen());
}

TEST(Connection, EmptyPathOpensAPrivateTemporaryDatabase)
{
    Connection connection;
    connection.Open();
    ASSERT_TRUE(connection.IsOpen());
    Query query(connection);
    query.setSql("SELECT 1 AS ONE");
    query.Open();
    EXPECT_EQ(query.FieldInt("ONE"), 1);
}

TEST(Connection, EventsRunOncePerChangeAndCloseClosesEveryBoundQuery)
{
    Connection connection;
    connection.setPath(MakeFinanceDb("INSERT INTO INFOTABLE_V1 VALUES (1, 'USERNAME', 'Ann');"));
    int connects = 0, disconnects = 0;
    connection.AfterConnect = [&] { ++connects; };
    connection.AfterDisconnect = [&] { ++disconnects; };

    Query first(connection), second(connection);
    first.setSql("SELECT * FROM INFOTABLE_V1");
    second.setSql("SELECT * FROM ACCOUNTLIST_V1");
    first.Open(); // opens the connection itself
    // The connection is open already, so this call must not raise AfterConnect a second time.
    connection.Open();
    second.Open();
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(first.IsOpen() && second.IsOpen());

    connection.Close();
    // The second Close finds nothing open and must leave the disconnect count at 1.
    connection.Close();
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(second.IsOpen());
}

TEST(Connection, FailureInAfterConnectLeavesTheConnectionOpen)
{
    Connection connection;
    connection.setPath(MakeDb("CREATE TABLE T(A);"));
    // The handler queries the very connection whose Open() is still running. Its table is missing,
    // so the error passes out through Open(), which does not undo the connection.
    connection.AfterConnect = [&] {
        Query query(connection);
        query.setSql("SELECT * FROM ACCOUNTLIST_V1");
        query.Open();
    };
    EXPECT_THROW(connection.Open(), EDatabaseError);
    EXPECT_TRUE(connection.IsOpen());
}

TEST(Connection, QueriesOutlivingTheConnectionAreHarmless)
{
    // Held by pointer so that it can be destroyed before the query bound to it. The query then
    // counts as closed, and opening it throws instead of reaching for the destroyed connection.
    auto connection = std::make_unique<Connection>();
    Query query(*connection);
    query.setSql("SELECT 1");
    query.Open();
    connection.reset();
    EXPECT_FALSE(query.IsOpen());
    EXPECT_THROW(query.Open(), std::logic_error);
}

TEST(Query, StatementsThatWriteAreRefusedAndTheFileStaysUnchanged)
{
    const std::string path = MakeFinanceDb("INSERT INTO PAYEE_V1 VALUES (1, 'Shop', NULL, NULL);");
    const std::string before = fileBytes(path);
    for (const char* sql : {"DELETE FROM PAYEE_V1", "UPDATE PAYEE_V1 SET PAYEENAME='x'", "CREATE TABLE X(A)",
                            "INSERT INTO PAYEE_V1 VALUES (2, 'B', 1, 1)"}) {
        SCOPED_TRACE(sql);
        // Code 8 is SQLITE_READONLY. Every statement gets its own connection from errorOf, so one
        // refusal cannot influence the next.
        EXPECT_EQ(errorOf(path, sql).code(), 8);
    }
    EXPECT_EQ(fileBytes(path), before);
}

TEST(Query, ReadsFieldsByNameWithNullAsEmptyOrZero)
{
    Connection connection;
    connection.setPath(MakeFinanceDb(R"sql(
        INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
            VALUES (3, 'Cash', 'Open', 1234.5678, NULL);
        INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
            VALUES (4, 'Card', 'Open', -0.00005, 2);)sql"));
    Query query(connection);
    query.setSql("SELECT * FROM ACCOUNTLIST_V1 ORDER BY ACCOUNTID");
    query.Open();
    ASSERT_FALSE(query.Eof());
    // Column names match whatever their case.
    EXPECT_EQ(query.FieldInt("accountid"), 3);
    EXPECT_EQ(query.FieldText("AccountName"), "Cash");
    // Money comes back as whole ten-thousandths, so 1234.5678 reads as 12345678.
    EXPECT_EQ(query.FieldMoney("INITIALBAL"), 12345678);
    EXPECT_EQ(query.FieldInt("CURRENCYID"), 0);
    EXPECT_EQ(query.FieldText("NOTES"), "");
    query.Next();
    EXPECT_EQ(query.FieldMoney("INITIALBAL"), 0); // -0.5 ten-thousandths: ties to even
    EXPECT_EQ(query.FieldInt("CURRENCYID"), 2);
    query.Next();
    EXPECT_TRUE(query.Eof());
    EXPECT_THROW(query.FieldText("ACCOUNTNAME"), std::runtime_error);
    // Past the last row even an existing column throws. Going back to a valid row makes sure the
    // next throw is due to the unknown name alone.
    query.First();
    EXPECT_THROW(query.FieldText("NOSUCHCOLUMN"), std::runtime_error);
}

TEST(Query, NamedIntegerParameterIsBoundOnlyWhenParametersAreScanned)
{
    Connection connection;
    connection.setPath(MakeFinanceDb(R"sql(
        INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME) VALUES (1, 'Dollar'), (2, 'Euro');)sql"));
    Query query(connection);
    query.setSql("SELECT * FROM CURRENCYFORMATS_V1\r\nWHERE CURRENCYID=:CID");
    query.setIntParam("CID", 2);
    query.Open();
    EXPECT_EQ(query.FieldText("CURRENCYNAME"), "Euro");
    query.Close();

    // Without the scan the value 2 is not bound. SQLite treats an unbound parameter as NULL, and
    // CURRENCYID=NULL holds for no row, so the result is empty and no error is raised.
    query.setParamCheck(false);
    query.Open();
    EXPECT_TRUE(query.Eof());
}

TEST(Query, RowFilterWalksOnlyPassingRowsAndCanBeLifted)
{
    Connection connection;
    Query query(connection);
    query.setSql("SELECT 1 AS N UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4");
    query.setRowFilter([](const RowSet& rows, std::size_t row) { return rows.text(row, 0) != "2"; });
    query.Open();
    auto walk = [&] {
        std::string seen;
        for (query.First(); !query.Eof(); query.Next())
            seen += query.FieldText("N");
        return seen;
    };
    EXPECT_EQ(walk(), "134");
    // The filter is replaced while the query stays open; the next walk starts at the first row
    // that passes the new one, and a null filter lets all four through.
    query.setRowFilter([](const RowSet& rows, std::size_t row) { return rows.text(row, 0) == "4"; });
    EXPECT_EQ(walk(), "4");
    query.setRowFilter(nullptr);
    EXPECT_EQ(walk(), "1234");
    EXPECT_EQ(query.passingRows().size(), 4u);
}

// A view keeps the list it was given while the query filters anew or closes.
TEST(Query, SharedPassingRowsStayAsTheyWere)
{
    Connection connection;
    Query query(connection);
    query.setSql("SELECT 1 AS N UNION ALL SELECT 2 UNION ALL SELECT 3");
    query.Open();
    // The list holds row indexes, not values, so the row with N = 3 appears as 2.
    const Query::PassingRows every = query.sharedPassingRows();
    query.setRowFilter([](const RowSet& rows, std::size_t row) { return rows.text(row, 0) == "3"; });
    const Query::PassingRows third = query.sharedPassingRows();
    query.Close();

    EXPECT_EQ(*every, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(*third, (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(query.passingRows().empty());
}

TEST(BusyCounter, HookHearsOnlyTheOutermostUse)
{
    std::vector<bool> heard;
    BusyCounter::setHook([&](bool busy) { heard.push_back(busy); });
    {
        Connection connection;
        Query query(connection);
        query.setSql("SELECT 1");
        // Raises the depth from 0 to 1, and the hook hears true. Uses nested inside it go unheard,
        // and false follows when this object, declared last and so destroyed first, leaves the
        // block.
        BusyCounter outer;
        query.Open();
        EXPECT_EQ(BusyCounter::depth(), 1);
    }
    // The hook refers to the local vector heard, so it has to go before this function returns.
    BusyCounter::setHook(nullptr);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(BusyCounter::depth(), 0);
}

} // namespace
} // namespace quillet
