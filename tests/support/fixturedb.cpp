/*
 * Builds every test database as a new SQLite file in one temporary folder: the two finance
 * variants put their schema in front of the caller's SQL, and MakeDb runs the whole text and
 * closes the file before returning its path.
 */
#include "fixturedb.h"

#include <QTemporaryDir>
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace quillet::test {

std::string TempDir()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot create a temporary folder for test files");
    return dir.path().toStdString();
}

std::string MakeDb(const std::string& sql)
{
    // The counter keeps paths distinct within the program, even when threads build files at once.
    static std::atomic<int> serial{0};
    const std::string path = TempDir() + "/fixture" + std::to_string(++serial) + ".qvb";
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create fixture database " + path);
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text.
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

std::string MakeCurrentFinanceDb(const std::string& sql)
{
    return MakeDb(std::string(CurrentFinanceSchemaSql) + sql);
}

} // namespace quillet::test
