/*
 * Supplies named builders, each of which writes one finance file into the folder it is given;
 * nothing is built while the list itself is made. A database is either built whole in the shared
 * temporary folder and its bytes copied to ledger.qvb, altered or not, or left in a WAL or journal
 * state by the filestates helpers. Random content comes from fixed seeds, so a failure repeats
 * with the same bytes. The entry locked by a writer is an ordinary ledger: its flag tells the test
 * that a lock is wanted, and no lock is taken here.
 */
#include "hostilecorpus.h"

#include "filestates.h"
#include "financeschemasql.h"
#include "fixturedb.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace quillet::test {

namespace fs = std::filesystem;

namespace {

// One currency, two accounts, categories and 300 reconciled transactions of 2024,
// enough pages for damage in the middle of the file to hit rows.
const char* const LedgerSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Savings', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Bills');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Snacks', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, CATEGID,
  SUBCATEGID, NOTES, TRANSDATE)
SELECT 1 + i % 2, CASE WHEN i % 7 = 0 THEN 2 - i % 2 ELSE -1 END, 1,
  CASE WHEN i % 7 = 0 THEN 'Transfer' WHEN i % 3 = 0 THEN 'Deposit' ELSE 'Withdrawal' END,
  i * 1.25, 'R', 1 + i % 2, CASE WHEN i % 2 = 0 THEN 1 END, printf('note %d %.200c', i, 'n'),
  date('2024-01-01', '+' || i || ' days')
FROM n;
)sql";

// Has no transactions, so it can run against a schema that lacks CHECKINGACCOUNT_V1.
const char* const AccountsOnlySql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Savings', 'Open', 0, 1);
)sql";

// A single deposit that the WAL cases keep in the log alone, so a reader that ignores the log
// misses exactly this row of 99.
const char* const LaterRowsSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, -1, 1, 'Deposit', 99, 'R', '2024-03-03');
)sql";

// 400 rows with notes of 2000 characters come to about 800,000 bytes, so the transaction spans
// many pages.
const char* const UnfinishedSql = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES, TRANSDATE)
SELECT 1, -1, 1, 'Deposit', 1, 'R', printf('%.2000c', 'u'), '2024-02-02' FROM n;
)sql";

// The stream is a temporary, so the file is flushed and closed at the end of that statement,
// before the caller gets the path.
std::string writeBytes(const std::string& folder, const std::string& bytes)
{
    const std::string path = folder + "/ledger.qvb";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ledgerBytes()
{
    return readBytes(MakeFinanceDb(LedgerSql));
}

// The database is built elsewhere and copied as bytes, which works because MakeDb has closed it by
// then.
std::string fromSql(const std::string& folder, const std::string& sql)
{
    return writeBytes(folder, readBytes(MakeDb(sql)));
}

std::string financeFile(const std::string& folder, const std::string& sql)
{
    return fromSql(folder, std::string(FinanceSchemaSql) + sql);
}

// The finance schema with one table's statement replaced.
std::string schemaWith(const std::string& table, const std::string& replacement)
{
    std::string schema = FinanceSchemaSql;
    // The cut runs from the first match to the first semicolon after it, inclusive, so the
    // replacement must bring its own semicolon, or be empty to drop the table. A table name that
    // is not found makes replace throw std::out_of_range.
    const std::size_t start = schema.find("CREATE TABLE " + table);
    const std::size_t end = schema.find(';', start);
    return schema.replace(start, end + 1 - start, replacement);
}

} // namespace

std::vector<HostileFile> HostileCorpus()
{
    return {
        {"zero-length", [](const std::string& folder) { return writeBytes(folder, ""); }},
        {"random bytes",
         [](const std::string& folder) {
             // The standard fixes this generator's output for a given seed, so the bytes are the
             // same on every run.
             std::mt19937 generator(11);
             std::string bytes(8192, '\0');
             for (char& byte : bytes)
                 byte = static_cast<char>(generator());
             return writeBytes(folder, bytes);
         }},
        {"truncated",
         [](const std::string& folder) {
             // The first half keeps SQLite's header, so the file still looks like a database but
             // ends before its pages do.
             const std::string bytes = ledgerBytes();
             return writeBytes(folder, bytes.substr(0, bytes.size() / 2));
         }},
        {"corrupted page",
         [](const std::string& folder) {
             // Overwrites bytes 12288 to 20479, the fourth and fifth blocks of 4096, and leaves
             // the header and the length alone, so the damage shows when those pages are read and
             // not on opening.
             std::string bytes = ledgerBytes();
             const std::size_t page = 4096;
             for (std::size_t at = 3 * page; at < 5 * page && at < bytes.size(); ++at)
                 bytes[at] = static_cast<char>(0xA5);
             return writeBytes(folder, bytes);
         }},
        {"missing tables",
         [](const std::string& folder) {
             // LedgerSql would not do here: its insert into the dropped table would fail and
             // MakeDb would throw.
             return fromSql(folder, schemaWith("CHECKINGACCOUNT_V1", "") + AccountsOnlySql);
         }},
        {"missing columns",
         [](const std::string& folder) {
             // The insert names no columns, so its three values must match the three columns of
             // the replaced table.
             return fromSql(folder,
                            schemaWith("ACCOUNTLIST_V1", "CREATE TABLE ACCOUNTLIST_V1 (ACCOUNTID "
                                                         "INTEGER PRIMARY KEY, ACCOUNTNAME TEXT, STATUS "
                                                         "TEXT);") +
                                "INSERT INTO ACCOUNTLIST_V1 VALUES (1, 'Cheque', 'Open');");
         }},
        {"wrong types",
         [](const std::string& folder) {
             // SQLite column types are affinities, not checks, so text that is no number stays
             // text in a numeric column and blobs are stored as they are.
             return financeFile(folder, std::string(LedgerSql) + R"sql(
UPDATE CHECKINGACCOUNT_V1 SET TRANSAMOUNT = 'twelve' WHERE TRANSID % 5 = 0;
UPDATE CHECKINGACCOUNT_V1 SET TRANSDATE = 20240105 WHERE TRANSID % 11 = 0;
UPDATE CHECKINGACCOUNT_V1 SET CATEGID = 'x', NOTES = x'00ff00' WHERE TRANSID % 13 = 0;
UPDATE CURRENCYFORMATS_V1 SET DECIMAL_POINT = 7, GROUP_SEPARATOR = x'ff';
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('USERNAME', 3.5), ('CREATEDATE', x'ff00');
)sql");
         }},
        {"NULL and 1e300 amounts",
         [](const std::string& folder) {
             // The order of the updates matters: 150 is divisible by 5, so that row is first set
             // to NULL and then to 1e300. The other way round, the huge amount would be lost.
             return financeFile(folder, std::string(LedgerSql) + R"sql(
UPDATE CHECKINGACCOUNT_V1 SET TRANSAMOUNT = NULL WHERE TRANSID % 5 = 0;
UPDATE CHECKINGACCOUNT_V1 SET TRANSAMOUNT = 1e300 WHERE TRANSID = 150;
)sql");
         }},
        {"huge and invalid UTF-8 texts",
         [](const std::string& folder) {
             // The CAST makes each value text with its bytes unchanged; the bare hex literal would
             // be stored as a blob. The notes of rows 10 and 20 become 1 MiB each.
             return financeFile(folder, std::string(LedgerSql) + R"sql(
UPDATE CHECKINGACCOUNT_V1 SET NOTES = printf('%.1048576c', 'N') WHERE TRANSID IN (10, 20);
UPDATE ACCOUNTLIST_V1 SET ACCOUNTNAME = CAST(x'ff41c3' AS TEXT) WHERE ACCOUNTID = 2;
UPDATE PAYEE_V1 SET PAYEENAME = CAST(x'e282' AS TEXT);
UPDATE CATEGORY_V1 SET CATEGNAME = CAST(x'c0af2e2e' AS TEXT) WHERE CATEGID = 2;
UPDATE CURRENCYFORMATS_V1 SET PFX_SYMBOL = CAST(x'e2' AS TEXT);
)sql");
         }},
        {"5000 accounts with 64-bit ids",
         [](const std::string& folder) {
             // 4294967296 is 2^32, so account 7 has the id 4294967303, which would shrink to 7 if
             // cut to 32 bits. That account also opens with 1e300. The deposits are selected from
             // the account table, giving one for each account.
             return financeFile(folder, R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
SELECT 4294967296 + i, 'Account ' || i, 'Open', CASE WHEN i = 7 THEN 1e300 ELSE i END, 1 FROM n;
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
SELECT ACCOUNTID, -1, 1, 'Deposit', 1, 'R', '2024-01-01' FROM ACCOUNTLIST_V1;
)sql");
         }},
        {"WAL with a log and its index",
         [](const std::string& folder) { return MakeWalWithLog(folder, LedgerSql, LaterRowsSql, true); }},
        {"WAL with a log and no index",
         [](const std::string& folder) { return MakeWalWithLog(folder, LedgerSql, LaterRowsSql, false); }},
        {"WAL with a damaged log",
         [](const std::string& folder) {
             // The clean file has no log or index, so random bytes take their places under the
             // names SQLite looks for: the database path plus each suffix.
             const std::string path = MakeCleanWal(folder, LedgerSql);
             std::mt19937 generator(12);
             for (const auto& [suffix, size] : {std::pair{"-wal", 8192}, {"-shm", 32768}}) {
                 std::string bytes(size, '\0');
                 for (char& byte : bytes)
                     byte = static_cast<char>(generator());
                 std::ofstream(path + suffix, std::ios::binary) << bytes;
             }
             return path;
         }},
        {"WAL opened through a hard link",
         [](const std::string& folder) {
             // The log and index keep names based on ledger.qvb, while SQLite derives them from
             // the path it opens. Through the second name it therefore finds no log, and the later
             // deposit stays out of sight.
             const std::string path = MakeWalWithLog(folder, LedgerSql, LaterRowsSql, true);
             fs::create_hard_link(path, folder + "/other name.qvb");
             return folder + "/other name.qvb";
         }},
        {"hot journal",
         [](const std::string& folder) { return MakeHotJournal(folder, LedgerSql, UnfinishedSql); }},
        {"locked by a writer", [](const std::string& folder) { return financeFile(folder, LedgerSql); },
         true},
    };
}

} // namespace quillet::test
