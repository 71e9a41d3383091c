#pragma once

#include <string>

struct sqlite3;

namespace quillet {

// Which layout of the finance file the tables show. Files of older versions keep
// sub-categories in a table of their own; current ones nest categories in one
// table, keep deleted transactions for a while and may write times into dates.
// Told by the tables and columns, never by the file's version number.
struct FileLayout
{
    // CATEGORY_V1 has PARENTID and there is no SUBCATEGORY_V1.
    bool nestedCategories = false;
    // CHECKINGACCOUNT_V1 has DELETEDTIME: a row with a time there is deleted.
    bool deletedTime = false;
    // SPLITTRANSACTIONS_V1 holds at least one part, with its TRANSID, CATEGID and SPLITTRANSAMOUNT.
    bool splits = false;
    // The parts carry notes, and (older files) a sub-category of their own.
    bool splitNotes = false;
    bool splitSubCategories = false;
    // Some transaction or split part carries a tag that exists.
    bool tags = false;
    // Joins the names of nested categories into a full name.
    std::string categoryDelimiter = ":";

    friend bool operator==(const FileLayout&, const FileLayout&) = default;
};

// Reads the layout from the file's schema. A file whose tables cannot be read
// gives the described layout, whose statement then reports what is wrong.
FileLayout ReadFileLayout(sqlite3* db);

} // namespace quillet
