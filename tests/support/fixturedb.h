#pragma once

#include "financeschemasql.h"

#include <string>

namespace quillet::test {

// A fresh finance database in a temporary folder that lives as long as the
// test program: the schema, then the given SQL. Returns its UTF-8 path.
std::string MakeFinanceDb(const std::string& sql);
// The same with the tables of today's layout (financeschema-current.sql).
std::string MakeCurrentFinanceDb(const std::string& sql);

// A database file built from the given SQL alone, without the schema.
std::string MakeDb(const std::string& sql);

// A temporary folder for files a test writes; removed when the program ends.
std::string TempDir();

} // namespace quillet::test
