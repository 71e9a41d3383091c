#pragma once

#include <string>

namespace quillet::test {

// The rows of a statement run directly with SQLite, cells joined by "|", one line each.
std::string QueryLines(const std::string& path, const std::string& sql);

// "WITH shown AS (...)": the rows a report of Cash (1) and Bank (2) shows between
// the dates (yyyy-mm-dd, both included), worked out by SQLite itself — D, CAT,
// SUB, PAYEE, ACC, CODE, NOTES and the signed amount in cents, CENTS. A test
// appends the SELECT that sums them.
std::string ShownRowsSql(const std::string& from, const std::string& to);

// The text with every 'from' replaced by 'to'.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

} // namespace quillet::test
