#include "support/querylines.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace quillet::test {

std::string QueryLines(const std::string& path, const std::string& sql)
{
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement,
                                                                               sqlite3_finalize);
    std::string lines;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            if (column > 0)
                lines += '|';
            if (const unsigned char* text = sqlite3_column_text(statement.get(), column))
                lines += reinterpret_cast<const char*>(text);
        }
        lines += '\n';
    }
    return lines;
}

} // namespace quillet::test
