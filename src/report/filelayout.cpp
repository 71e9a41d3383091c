#include "report/filelayout.h"

#include "db/dberror.h"
#include "db/statementrows.h"

#include <sqlite3.h>

#include <set>
#include <string_view>

namespace quillet {

namespace {

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The upper-case names of a table's columns; none when there is no such table.
std::set<std::string> ColumnsOf(sqlite3* db, std::string_view table)
{
    std::set<std::string> columns;
    const Statement statement =
        PrepareReading(db, "SELECT upper(name) FROM pragma_table_info('" + std::string(table) + "')");
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        columns.insert(ColumnText(statement.get(), 0));
    return columns;
}

bool HasRow(sqlite3* db, const std::string& sql)
{
    const Statement statement = PrepareReading(db, sql);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

} // namespace

FileLayout ReadFileLayout(sqlite3* db)
{
    FileLayout layout;
    try {
        layout.nestedCategories =
            ColumnsOf(db, "CATEGORY_V1").contains("PARENTID") && ColumnsOf(db, "SUBCATEGORY_V1").empty();
        layout.deletedTime = ColumnsOf(db, "CHECKINGACCOUNT_V1").contains("DELETEDTIME");
        const std::set<std::string> split = ColumnsOf(db, "SPLITTRANSACTIONS_V1");
        layout.splits = split.contains("TRANSID") && split.contains("CATEGID") &&
                        split.contains("SPLITTRANSAMOUNT") && HasRow(db, "SELECT 1 FROM SPLITTRANSACTIONS_V1 LIMIT 1");
        layout.splitNotes = layout.splits && split.contains("NOTES");
        layout.splitSubCategories = layout.splits && !layout.nestedCategories && split.contains("SUBCATEGID");
        layout.tags = !ColumnsOf(db, "TAG_V1").empty() && !ColumnsOf(db, "TAGLINK_V1").empty() &&
                      HasRow(db, "SELECT 1 FROM TAGLINK_V1 JOIN TAG_V1 ON TAG_V1.TAGID=TAGLINK_V1.TAGID"
                                 " WHERE TAGLINK_V1.REFTYPE IN ('Transaction','TransactionSplit') LIMIT 1");
        if (layout.nestedCategories && ColumnsOf(db, "INFOTABLE_V1").contains("INFOVALUE")) {
            const Statement statement = PrepareReading(
                db, "SELECT INFOVALUE FROM INFOTABLE_V1 WHERE INFONAME='CATEG_DELIMITER' LIMIT 1");
            if (sqlite3_step(statement.get()) == SQLITE_ROW && !ColumnText(statement.get(), 0).empty())
                layout.categoryDelimiter = ColumnText(statement.get(), 0);
        }
    } catch (const EDatabaseError&) {
        return {};
    }
    return layout;
}

} // namespace quillet
