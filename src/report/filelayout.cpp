/*
 * Finds out from the tables and columns of an open SQLite file which layout it has. Later answers
 * build on earlier ones: the details of split parts need usable splits, and the delimiter is
 * looked up only for nested categories. One database error on the way drops all that was found
 * before it.
 */
#include "report/filelayout.h"

#include "db/dberror.h"
#include "db/statementrows.h"
#include "db/tablereads.h"

#include <sqlite3.h>

#include <string_view>

namespace quillet {

namespace {

bool HasRow(sqlite3* db, const std::string& sql)
{
    bool found = false;
    ForEachRow(db, sql, [&](sqlite3_stmt*) { found = true; });
    return found;
}

} // namespace

FileLayout ReadFileLayout(sqlite3* db)
{
    FileLayout layout;
    try {
        layout.nestedCategories = TableColumns(db, "CATEGORY_V1").contains("PARENTID") &&
                                  TableColumns(db, "SUBCATEGORY_V1").empty();
        layout.deletedTime = TableColumns(db, "CHECKINGACCOUNT_V1").contains("DELETEDTIME");
        const std::set<std::string> split = TableColumns(db, "SPLITTRANSACTIONS_V1");
        // The columns are tested first, so the row query runs only where the table exists. A table
        // without rows counts as no splits.
        layout.splits = split.contains("TRANSID") && split.contains("CATEGID") &&
                        split.contains("SPLITTRANSAMOUNT") &&
                        HasRow(db, "SELECT 1 FROM SPLITTRANSACTIONS_V1 LIMIT 1");
        layout.splitNotes = layout.splits && split.contains("NOTES");
        layout.splitSubCategories = layout.splits && !layout.nestedCategories && split.contains("SUBCATEGID");
        layout.tags = !TableColumns(db, "TAG_V1").empty() && !TableColumns(db, "TAGLINK_V1").empty() &&
                      HasRow(db, "SELECT 1 FROM TAGLINK_V1 JOIN TAG_V1 ON TAG_V1.TAGID=TAGLINK_V1.TAGID"
                                 " WHERE TAGLINK_V1.REFTYPE IN ('Transaction','TransactionSplit') LIMIT 1");
        if (layout.nestedCategories && TableColumns(db, "INFOTABLE_V1").contains("INFOVALUE")) {
            const Statement statement = PrepareReading(
                db, "SELECT INFOVALUE FROM INFOTABLE_V1 WHERE INFONAME='CATEG_DELIMITER' LIMIT 1");
            // A missing or empty value keeps the default delimiter.
            if (sqlite3_step(statement.get()) == SQLITE_ROW && !ColumnText(statement.get(), 0).empty())
                layout.categoryDelimiter = ColumnText(statement.get(), 0);
        }
    } catch (const EDatabaseError&) {
        // A fresh layout, so a half-filled one never reaches the caller.
        return {};
    }
    return layout;
}

} // namespace quillet
