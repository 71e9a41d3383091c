#include "fixturedb.h"

#include <QTemporaryDir>
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace quillet::test {

const char* const FinanceSchemaSql = R"sql(
CREATE TABLE ACCOUNTLIST_V1 (ACCOUNTID INTEGER PRIMARY KEY, ACCOUNTNAME TEXT NOT NULL,
  ACCOUNTTYPE TEXT, ACCOUNTNUM TEXT, STATUS TEXT, NOTES TEXT, HELDAT TEXT, WEBSITE TEXT,
  CONTACTINFO TEXT, ACCESSINFO TEXT, INITIALBAL NUMERIC, FAVORITEACCT TEXT, CURRENCYID INTEGER);
CREATE TABLE CURRENCYFORMATS_V1 (CURRENCYID INTEGER PRIMARY KEY, CURRENCYNAME TEXT,
  PFX_SYMBOL TEXT, SFX_SYMBOL TEXT, DECIMAL_POINT TEXT, GROUP_SEPARATOR TEXT, UNIT_NAME TEXT,
  CENT_NAME TEXT, SCALE NUMERIC, BASECONVRATE NUMERIC, CURRENCY_SYMBOL TEXT);
CREATE TABLE CHECKINGACCOUNT_V1 (TRANSID INTEGER PRIMARY KEY, ACCOUNTID INTEGER NOT NULL,
  TOACCOUNTID INTEGER, PAYEEID INTEGER NOT NULL, TRANSCODE TEXT NOT NULL, TRANSAMOUNT NUMERIC,
  STATUS TEXT, TRANSACTIONNUMBER TEXT, NOTES TEXT, CATEGID INTEGER, SUBCATEGID INTEGER,
  TRANSDATE TEXT, FOLLOWUPID INTEGER, TOTRANSAMOUNT NUMERIC);
CREATE TABLE PAYEE_V1 (PAYEEID INTEGER PRIMARY KEY, PAYEENAME TEXT NOT NULL, CATEGID INTEGER,
  SUBCATEGID INTEGER);
CREATE TABLE CATEGORY_V1 (CATEGID INTEGER PRIMARY KEY, CATEGNAME TEXT NOT NULL);
CREATE TABLE SUBCATEGORY_V1 (SUBCATEGID INTEGER PRIMARY KEY, SUBCATEGNAME TEXT NOT NULL,
  CATEGID INTEGER NOT NULL);
CREATE TABLE INFOTABLE_V1 (INFOID INTEGER PRIMARY KEY, INFONAME TEXT NOT NULL, INFOVALUE TEXT NOT NULL);
)sql";

std::string TempDir()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot create a temporary folder for test files");
    return dir.path().toStdString();
}

std::string MakeDb(const std::string& sql)
{
    static std::atomic<int> serial{0};
    const std::string path = TempDir() + "/fixture" + std::to_string(++serial) + ".qvb";
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create fixture database " + path);
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + message);
    return path;
}

std::string MakeFinanceDb(const std::string& sql)
{
    return MakeDb(std::string(FinanceSchemaSql) + sql);
}

} // namespace quillet::test
