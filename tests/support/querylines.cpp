/*
 * Gives tests an answer worked out by SQLite alone, to hold against what the program computes.
 * ShownRowsSql supplies a WITH clause, the test adds its own SELECT, and QueryLines runs the whole
 * and returns the rows as text. Replaced adapts such texts.
 */
#include "support/querylines.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace quillet::test {

std::string QueryLines(const std::string& path, const std::string& sql)
{
    sqlite3* raw = nullptr;
    // Read-only opening neither changes the file nor creates a missing one.
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    // Declared before the statement so that it is destroyed after it: sqlite3_close refuses while
    // a statement is still open.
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
            // A NULL cell yields a null pointer and stays empty, so 1, NULL, 2 becomes "1||2".
            if (const unsigned char* text = sqlite3_column_text(statement.get(), column))
                lines += reinterpret_cast<const char*>(text);
        }
        lines += '\n';
    }
    return lines;
}

std::string ShownRowsSql(const std::string& from, const std::string& to)
{
    // A transfer between accounts 1 and 2 counts as 0, one leaving them is negative and one
    // arriving is positive. ROUND comes before the cast because the cast truncates: 100 * 0.29 is
    // slightly below 29 and would become 28. The dates go into the SQL unescaped and are compared
    // as text, which works for yyyy-mm-dd.
    return R"sql(
WITH shown AS (
  SELECT T.TRANSDATE AS D, COALESCE(C.CATEGNAME, '') AS CAT, COALESCE(S.SUBCATEGNAME, '') AS SUB,
    COALESCE(P.PAYEENAME, '') AS PAYEE, COALESCE(A.ACCOUNTNAME, '') AS ACC, T.TRANSCODE AS CODE,
    T.NOTES AS NOTES,
    CAST(ROUND(100 * CASE
      WHEN T.TRANSCODE = 'Withdrawal' THEN -T.TRANSAMOUNT
      WHEN T.TRANSCODE = 'Transfer' AND T.ACCOUNTID IN (1, 2) AND T.TOACCOUNTID IN (1, 2) THEN 0
      WHEN T.TRANSCODE = 'Transfer' AND T.ACCOUNTID IN (1, 2) THEN -T.TRANSAMOUNT
      ELSE T.TRANSAMOUNT END) AS INTEGER) AS CENTS
  FROM CHECKINGACCOUNT_V1 T
  LEFT JOIN CATEGORY_V1 C ON C.CATEGID = T.CATEGID
  LEFT JOIN SUBCATEGORY_V1 S ON S.SUBCATEGID = T.SUBCATEGID
  LEFT JOIN PAYEE_V1 P ON P.PAYEEID = T.PAYEEID
  LEFT JOIN ACCOUNTLIST_V1 A ON A.ACCOUNTID = T.ACCOUNTID
  WHERE T.STATUS = 'R' AND T.TRANSDATE BETWEEN ')sql" +
           from + "' AND '" + to + R"sql('
    AND (T.ACCOUNTID IN (1, 2) OR T.TOACCOUNTID IN (1, 2)))
)sql";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. 'from' must
    // not be empty, since an empty text matches at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace quillet::test
