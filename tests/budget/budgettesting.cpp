/*
 * Builds the databases for the budget tests, runs reports on them, and computes with SQLite what
 * the budget grid should show. BudgetFileSql joins a layout's categories and transactions with one
 * shared list of budget entries, and MakeReport turns such SQL into a file and a report on it. Run
 * must follow MakeReport before results are read, whereas ReadBook needs just the open file.
 * ExpectedBudget queries the same file through helper tables that spell out the category names, so
 * it does not depend on the code under test.
 */
#include "budgettesting.h"

#include "report/readwait.h"
#include "reporttesting.h"
#include "support/fixturedb.h"
#include "support/querylines.h"
#include "text/moneytext.h"

#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace quillet::test {

namespace {

// The recursive query makes 400 transactions whose fields follow from their number i. For i = 10,
// i % 10 = 0 picks Groceries, i % 11 = 10 puts it in Bank, the amount is 13790 / 100 = 137.90 and
// the date is 70 days after 1 December 2023, 9 February 2024. QVTEST_NAME gives the names expected
// for each id pair, with -1 for no sub-category; QVTEST_CYCLE spreads the categories over the
// rows.
const char* const DescribedCategoriesSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Open', 0, 1), (2, 'Bank', 'Open', 0, 1);
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Bills'), (3, 'Kid''s'), (4, 'Books'),
  (5, 'Salary'), (6, 'Travel'), (7, 'Gifts'), (8, 'Coffee'), (9, 'Spare'), (10, 'Odd');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Groceries', 1), (2, 'Power', 2),
  (3, 'Snacks', 1);
CREATE TABLE BUDGETYEAR_V1 (BUDGETYEARID INTEGER PRIMARY KEY, BUDGETYEARNAME TEXT NOT NULL UNIQUE);
CREATE TABLE BUDGETTABLE_V1 (BUDGETENTRYID INTEGER PRIMARY KEY, BUDGETYEARID INTEGER, CATEGID INTEGER,
  SUBCATEGID INTEGER, PERIOD TEXT NOT NULL, AMOUNT NUMERIC NOT NULL, NOTES TEXT, ACTIVE INTEGER);
CREATE TABLE QVTEST_NAME (CATEGID INTEGER, SUBCATEGID INTEGER, CAT TEXT, SUB TEXT);
INSERT INTO QVTEST_NAME VALUES (1, -1, 'Food', ''), (1, 1, 'Food', 'Groceries'), (1, 3, 'Food', 'Snacks'),
  (2, -1, 'Bills', ''), (2, 2, 'Bills', 'Power'), (3, -1, 'Kid''s', ''), (4, -1, 'Books', ''),
  (5, -1, 'Salary', ''), (6, -1, 'Travel', ''), (7, -1, 'Gifts', ''), (8, -1, 'Coffee', ''),
  (9, -1, 'Spare', ''), (10, -1, 'Odd', '');
CREATE TABLE QVTEST_CYCLE (K INTEGER, CATEGID INTEGER, SUBCATEGID INTEGER);
INSERT INTO QVTEST_CYCLE VALUES (0, 1, 1), (1, 1, 3), (2, 1, NULL), (3, 2, 2), (4, 2, NULL), (5, 5, NULL),
  (6, 3, NULL), (7, 7, NULL), (8, NULL, NULL), (9, 8, NULL);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, SUBCATEGID, TRANSDATE)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
SELECT i, 1 + (i % 11 = 10), -1, 1, CASE i % 10 WHEN 5 THEN 'Deposit' ELSE 'Withdrawal' END,
  (i * 1379 % 20000) / 100.0, CASE i % 8 WHEN 7 THEN '' ELSE 'R' END, 'n' || i, C.CATEGID, C.SUBCATEGID,
  date('2023-12-01', '+' || (i * 7 % 170) || ' days')
FROM n JOIN QVTEST_CYCLE C ON C.K = i % 10;
)sql";

// The same transactions for categories that point to a parent, with a third level (Organic) and
// two categories that are each other's parent. QVTEST_NAME writes out the paths by hand, loop
// included, so they do not come from the walk being tested. Each third row carries a time after
// its date, which tests the end of a date range.
const char* const NestedCategoriesSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Cash', 'Open', 0, 1), (2, 'Bank', 'Checking', 'Open', 0, 1);
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('CATEG_DELIMITER', ' : ');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Bills', 1, -1),
  (3, 'Kid''s', 1, -1), (4, 'Books', 0, -1), (5, 'Salary', 1, -1), (6, 'Travel', 1, -1), (7, 'Gifts', 1, -1),
  (8, 'Coffee', 1, -1), (9, 'Spare', 1, -1), (10, 'Odd', 1, -1), (11, 'Groceries', 1, 1), (12, 'Power', 1, 2),
  (13, 'Snacks', 1, 1), (14, 'Organic', 1, 11), (20, 'Loop A', 1, 21), (21, 'Loop B', 1, 20);
CREATE TABLE QVTEST_NAME (CATEGID INTEGER, SUBCATEGID INTEGER, CAT TEXT, SUB TEXT);
INSERT INTO QVTEST_NAME VALUES (1, -1, 'Food', ''), (11, -1, 'Food', 'Groceries'), (13, -1, 'Food', 'Snacks'),
  (14, -1, 'Food', 'Groceries : Organic'), (2, -1, 'Bills', ''), (12, -1, 'Bills', 'Power'),
  (3, -1, 'Kid''s', ''), (4, -1, 'Books', ''), (5, -1, 'Salary', ''), (6, -1, 'Travel', ''),
  (7, -1, 'Gifts', ''), (8, -1, 'Coffee', ''), (9, -1, 'Spare', ''), (10, -1, 'Odd', ''),
  (20, -1, 'Loop B', 'Loop A'), (21, -1, 'Loop A', 'Loop B');
CREATE TABLE QVTEST_CYCLE (K INTEGER, CATEGID INTEGER);
INSERT INTO QVTEST_CYCLE VALUES (0, 11), (1, 13), (2, 1), (3, 12), (4, 2), (5, 5), (6, 3), (7, 14), (8, NULL),
  (9, 20);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, TRANSDATE)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
SELECT i, 1 + (i % 11 = 10), -1, 1, CASE i % 10 WHEN 5 THEN 'Deposit' ELSE 'Withdrawal' END,
  (i * 1379 % 20000) / 100.0, CASE i % 8 WHEN 7 THEN '' ELSE 'R' END, 'n' || i, C.CATEGID,
  date('2023-12-01', '+' || (i * 7 % 170) || ' days') || CASE i % 3 WHEN 0 THEN 'T12:00:00' ELSE '' END
FROM n JOIN QVTEST_CYCLE C ON C.K = i % 10;
)sql";

struct Entry
{
    // The BUDGETYEARID of the plan, as numbered in BudgetFileSql.
    int plan;
    // The category in the described layout, its sub-category (-1 for none), the nested one's id.
    int category;
    int subCategory;
    int nested;
    const char* period;
    const char* amount;
};

// Plan 3, 2024-03, has no entries, so March falls back on the year's plan. "None" and "Sometimes"
// come to zero a month but still make a line, while category 99 exists in neither layout and must
// not show. The entry of plan 5 belongs to no year and must not be counted.
const Entry Entries[] = {
    {1, 1, -1, 1, "Monthly", "-300"},        {1, 1, 1, 11, "Weekly", "-50"},
    {1, 1, 3, 13, "Bi-Weekly", "-20"},       {1, 2, -1, 2, "Quarterly", "-600"},
    {1, 2, 2, 12, "Bi-Monthly", "-120"},     {1, 3, -1, 3, "Half-Yearly", "-900"},
    {1, 4, -1, 4, "Yearly", "-240"},         {1, 5, -1, 5, "Monthly", "3000"},
    {1, 6, -1, 6, "Every 2 Months", "-240"}, {1, 7, -1, 7, "Fortnightly", "-12.34"},
    {1, 8, -1, 8, "Daily", "-3.5"},          {1, 9, -1, 9, "None", "-100"},
    {1, 10, -1, 10, "Sometimes", "-50"},     {1, 99, -1, 99, "Monthly", "-1"},
    {2, 1, -1, 1, "Monthly", "-400"},        {4, 1, -1, 1, "Monthly", "-100"},
    {5, 1, -1, 1, "Monthly", "-7"},
};

} // namespace

std::string BudgetFileSql(Layout layout)
{
    const bool nested = layout == Layout::Nested;
    std::string sql = nested ? NestedCategoriesSql : DescribedCategoriesSql;
    sql += "INSERT INTO BUDGETYEAR_V1 VALUES (1, '2024'), (2, '2024-02'), (3, '2024-03'), (4, '2023'), "
           "(5, 'Plan B');\n";
    int id = 0;
    for (const Entry& entry : Entries) {
        // The nested table takes no SUBCATEGID, so the column name and its value are left out
        // together; dropping one alone would break the statement. Amounts go in unquoted, as SQL
        // numbers.
        sql += std::string("INSERT INTO BUDGETTABLE_V1 (BUDGETENTRYID, BUDGETYEARID, CATEGID, ") +
               (nested ? "" : "SUBCATEGID, ") + "PERIOD, AMOUNT, ACTIVE) VALUES (" + std::to_string(++id) +
               ", " + std::to_string(entry.plan) + ", " +
               std::to_string(nested ? entry.nested : entry.category) + ", " +
               (nested ? "" : std::to_string(entry.subCategory) + ", ") + "'" + entry.period + "', " +
               entry.amount + ", 1);\n";
    }
    // Organic and Loop A have no counterpart in the described layout, so their budgets cannot come
    // from the shared list. They are given no ACTIVE value.
    if (nested)
        sql += "INSERT INTO BUDGETTABLE_V1 (BUDGETYEARID, CATEGID, PERIOD, AMOUNT) VALUES (1, 14, 'Monthly', "
               "-30),"
               " (1, 20, 'Monthly', -15);\n";
    return sql;
}

namespace {

constexpr std::string_view NestedDelimiter = " : ";

// "B|A" with either side empty for none.
std::pair<std::optional<long long>, std::optional<long long>> SumsOf(const std::string& text)
{
    const std::size_t bar = text.find('|');
    // An empty side must be caught here, because std::stoll throws on empty text.
    const auto number = [](const std::string& part) {
        return part.empty() ? std::nullopt : std::optional<long long>(std::stoll(part));
    };
    return {number(text.substr(0, bar)), number(text.substr(bar + 1))};
}

// The reverse of SumsOf: a missing sum becomes empty text, not 0.
std::string SumsText(const std::optional<long long>& budget, const std::optional<long long>& actual)
{
    return (budget ? std::to_string(*budget) : "") + "|" + (actual ? std::to_string(*actual) : "");
}

// Every level of a nested path also holds the sums of the paths below it:
// "Food/Groceries : Organic|M" adds into "Food/Groceries|M".
std::map<std::string, std::string> WithNestedSums(const std::map<std::string, std::string>& sums)
{
    std::map<std::string, std::pair<std::optional<long long>, std::optional<long long>>> nested;
    // The sums of the query go in first, so that the second pass adds to them. A parent level
    // without sums of its own is created there by operator[] with both sides empty.
    for (const auto& [key, text] : sums)
        nested.try_emplace(key, SumsOf(text));
    for (const auto& [key, text] : sums) {
        const std::size_t slash = key.find('/');
        const std::size_t bar = key.rfind('|');
        // Top categories and the total have no slash. The query has already summed what lies below
        // them, so adding here would count it twice.
        if (slash == std::string::npos)
            continue;
        // Reads the untouched input, not the map being added to; otherwise a path three levels
        // deep would reach the upper levels twice, once by itself and once through its parent.
        const auto [budget, actual] = SumsOf(text);
        std::string path = key.substr(slash + 1, bar - slash - 1);
        // Cuts one name off the end per turn, so each level above receives the sums: "Groceries :
        // Organic" adds into "Groceries" and then stops, as no delimiter is left.
        for (std::size_t last = path.rfind(NestedDelimiter); last != std::string::npos;
             last = path.rfind(NestedDelimiter)) {
            path.resize(last);
            auto& into = nested[key.substr(0, slash + 1) + path + key.substr(bar)];
            // Adding nothing leaves a missing sum missing, so a level gets a figure only when
            // something below it has one.
            const auto add = [](std::optional<long long>& sum, const std::optional<long long>& more) {
                if (more)
                    sum = sum.value_or(0) + *more;
            };
            add(into.first, budget);
            add(into.second, actual);
        }
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, figures] : nested)
        texts[key] = SumsText(figures.first, figures.second);
    return texts;
}

} // namespace

// Returns "budget|actual" by "line|month", the budget in ten-thousandths and the actual in cents,
// as BudgetGridTest::Shown writes them. Both dates are included. It counts reconciled transactions
// of account 1 alone, which matches the Cash account that MakeReport selects.
std::map<std::string, std::string> ExpectedBudget(const std::string& path, Layout layout,
                                                  const std::string& from, const std::string& to, int year)
{
    const bool nested = layout == Layout::Nested;
    // In the nested layout the helper table holds -1 for each id, so the join uses that constant.
    // In the described one a NULL sub-category has to become -1 first, as NULL equals nothing in
    // SQL.
    const std::string entrySub = nested ? "-1" : "IFNULL(B.SUBCATEGID, -1)";
    const std::string rowSub = nested ? "-1" : "IFNULL(T.SUBCATEGID, -1)";
    // Carries its own quotes, since :year stands bare in the query while :from and :to are already
    // inside quotes.
    const std::string yearText = "'" + std::to_string(year) + "'";
    // Entries are rounded per month before they are summed. COALESCE prefers the month's plan and
    // falls back on the year's for each category and sub-category. The NULL figures give each key
    // a row in each month even without data. A figure then counts for its category, its
    // sub-category and "*". The '~' after :to sorts behind 'T', so "2024-04-10T12:00:00" still
    // falls within a range ending on 2024-04-10.
    const std::string sql = R"sql(
WITH RECURSIVE
  months(m) AS (SELECT substr(':from', 1, 7)
    UNION ALL SELECT strftime('%Y-%m', m || '-01', '+1 month') FROM months WHERE m < substr(':to', 1, 7)),
  entries AS (SELECT Y.BUDGETYEARNAME AS PLAN, N.CAT, N.SUB, ROUND(B.AMOUNT * CASE B.PERIOD
      WHEN 'Weekly' THEN 52 WHEN 'Fortnightly' THEN 26 WHEN 'Bi-Weekly' THEN 26 WHEN 'Monthly' THEN 12
      WHEN 'Every 2 Months' THEN 6 WHEN 'Bi-Monthly' THEN 6 WHEN 'Quarterly' THEN 4 WHEN 'Half-Yearly' THEN 2
      WHEN 'Yearly' THEN 1 WHEN 'Daily' THEN 365 ELSE 0 END / 12.0, 4) AS MONTHLY
    FROM BUDGETTABLE_V1 B JOIN BUDGETYEAR_V1 Y ON Y.BUDGETYEARID = B.BUDGETYEARID
    JOIN QVTEST_NAME N ON N.CATEGID = B.CATEGID AND N.SUBCATEGID = :entrySub),
  shown AS (SELECT substr(T.TRANSDATE, 1, 7) AS M, IFNULL(N.CAT, '') AS CAT, IFNULL(N.SUB, '') AS SUB,
      CASE T.TRANSCODE WHEN 'Withdrawal' THEN -T.TRANSAMOUNT ELSE T.TRANSAMOUNT END AS A
    FROM CHECKINGACCOUNT_V1 T LEFT JOIN QVTEST_NAME N ON N.CATEGID = T.CATEGID AND N.SUBCATEGID = :rowSub
    WHERE T.STATUS = 'R' AND T.ACCOUNTID = 1 AND T.TRANSDATE BETWEEN ':from' AND ':to~'),
  keys AS (SELECT CAT, SUB FROM entries WHERE PLAN LIKE :year || '%' UNION SELECT CAT, SUB FROM shown),
  budget AS (SELECT m AS M, k.CAT, k.SUB, COALESCE(
      (SELECT SUM(MONTHLY) FROM entries e WHERE e.PLAN = m AND e.CAT = k.CAT AND e.SUB = k.SUB),
      (SELECT SUM(MONTHLY) FROM entries e WHERE e.PLAN = :year AND e.CAT = k.CAT AND e.SUB = k.SUB)) AS B
    FROM months, keys k WHERE substr(m, 1, 4) = :year),
  figures AS (SELECT M, CAT, SUB, B, NULL AS A FROM budget UNION ALL SELECT M, CAT, SUB, NULL, A FROM shown
    UNION ALL SELECT m, CAT, SUB, NULL, NULL FROM months, keys),
  lines AS (SELECT CAT AS LINE, * FROM figures UNION ALL SELECT CAT || '/' || SUB, * FROM figures WHERE SUB <> ''
    UNION ALL SELECT '*', * FROM figures)
SELECT LINE, M, CAST(ROUND(SUM(B) * 10000) AS INTEGER), CAST(ROUND(SUM(A) * 100) AS INTEGER)
  FROM lines GROUP BY LINE, M
UNION ALL SELECT LINE, '', CAST(ROUND(SUM(B) * 10000) AS INTEGER), CAST(ROUND(SUM(A) * 100) AS INTEGER)
  FROM lines GROUP BY LINE
)sql";
    std::string filled =
        Replaced(Replaced(Replaced(Replaced(Replaced(sql, ":from", from), ":to", to), ":entrySub", entrySub),
                          ":rowSub", rowSub),
                 ":year", yearText);
    std::map<std::string, std::string> sums;
    std::istringstream lines(QueryLines(path, filled));
    for (std::string text; std::getline(lines, text);) {
        // A row reads "line|month|budget|actual", so the second bar parts the key from the sums.
        // Rows for the whole range have an empty month, giving keys like "Food|".
        const std::size_t second = text.find('|', text.find('|') + 1);
        sums[text.substr(0, second)] = text.substr(second + 1);
    }
    // The query sums a category and each full path, but not the levels between them; only nested
    // paths have such levels.
    return nested ? WithNestedSums(sums) : sums;
}

std::string MakeLayoutDb(Layout layout, const std::string& sql)
{
    return layout == Layout::Nested ? MakeCurrentFinanceDb(sql) : MakeFinanceDb(sql);
}

ReportData& BudgetReportTest::MakeReport(Layout layout, const std::string& sql)
{
    // The report is built on m_connection, so it goes before the connection is closed and given
    // another path. This lets a test call MakeReport repeatedly; a reference from an earlier call
    // is then no longer valid.
    m_report.reset();
    m_connection.Close();
    m_connection.setPath(MakeLayoutDb(layout, sql));
    m_connection.Open();
    m_report = std::make_unique<ReportData>(m_connection);
    // Leaves out Bank, which holds each transaction with i % 11 = 10, so the tests notice if
    // another account's rows slip in.
    SelectAccounts(m_report->accounts(), {"Cash"});
    return *m_report;
}

// A failed ASSERT leaves this method but not the test that called it, which carries on with its
// next statement.
void BudgetReportTest::Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay)
{
    PlainReadWait wait;
    ASSERT_EQ(m_report->RunReport(EncodeDate(startYear, startMonth, startDay),
                                  EncodeDate(endYear, endMonth, endDay), wait),
              ReportData::RunOutcome::Filled);
}

// Needs MakeReport first, as it uses the open connection and the report's layout, but no Run.
BudgetBook BudgetReportTest::ReadBook() const
{
    return ReadBudgetBook(m_connection.handle(), m_report->layout());
}

} // namespace quillet::test
