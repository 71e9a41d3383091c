/*
 * Writes a SQLite file of synthetic household finances in one of several shapes, filled from a
 * seeded random generator. The file is built in one transaction: schema, currencies, accounts,
 * categories and payees first, then the transactions, which refer to the ids handed out before
 * them. Small helpers run the SQL and turn SQLite errors into exceptions, while others make notes,
 * dates and the parts of split transactions. The current shape nests its categories in one table
 * and adds times, deletions and splits; the other shapes keep sub-categories in a table of their
 * own. All random choices draw on one generator, so their order is part of what a seed stands for.
 */
#include "financegenerator.h"

#include "support/fixturedb.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace quillet::bench {

namespace {

// Lets unique_ptr own a connection. The v2 close accepts statements that are not yet finalized and
// frees the connection after the last of them, so the two may be released in either order.
struct DbCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
// Frees a prepared statement on every way out of its scope, exceptions included. An empty
// Statement holds null, for which unique_ptr does not call this.
struct StatementFinalizer
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Runs one or more statements separated by semicolons and ignores any rows they return.
void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied before SQLite's own buffer is freed, because the exception outlives
        // that buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("generator SQL failed: " + message);
    }
}

// Compiles one statement for repeated use; the caller owns it. Throws with SQLite's message if the
// SQL does not fit the schema, so the tables must exist first.
Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("generator SQL failed: ") + sqlite3_errmsg(db));
    return Statement(statement);
}

// Runs an insert with the values bound so far and makes it ready for the next row. A reset keeps
// the bindings, so a caller has to bind again every value that changes, null ones too.
void stepAndReset(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error("generator insert failed");
    sqlite3_reset(statement);
}

// The position in this list decides the id: entry c is stored as category c + 1 in both layouts,
// so a change of order renumbers the categories.
const std::array<const char*, 30> CategoryNames = {
    "Bills",          "Food",         "Leisure",  "Automobile",  "Education",   "Homeneeds",
    "Healthcare",     "Insurance",    "Vacation", "Taxes",       "Gifts",       "Income",
    "Other Expenses", "Other Income", "Clothing", "Kid's stuff", "Pets",        "Garden",
    "Books",          "Charity",      "Sport",    "Music",       "Electronics", "Furniture",
    "Savings",        "Interest",     "Fees",     "Transport",   "Хозяйство",   "Café & Bar"};

// A category takes consecutive stems starting at its own index, wrapping after the fifth. Index 3
// has five: Shop, Misc, Regular 2, One-off 3 and Online 4.
const std::array<const char*, 5> SubCategoryStems = {"Regular", "One-off", "Online", "Shop", "Misc"};

// Three of the twelve are empty, so about a quarter of the rows that draw from here have no note.
// Commas, double quotes and the line break are the characters that a CSV field has to be quoted
// for.
const std::array<const char*, 12> Notes = {
    "",
    "",
    "",
    "monthly",
    "paid in cash, receipt kept",
    "said \"thanks\"",
    "first line\r\nsecond line",
    "Überweisung für März",
    "Оплата счёта",
    "  padded with blanks  ",
    "refund, partial",
    "ref #2009",
};

// A note of a sentence or two, different on almost every row that has one; one
// in ten holds a word outside ASCII.
std::string LongNote(const std::function<int(int)>& pick)
{
    static const std::array<const char*, 12> words = {"invoice", "reference", "paid",      "for",
                                                      "the",     "quarter,",  "see",       "statement",
                                                      "from",    "landlord",  "insurance", "deposit"};
    std::string note = "#" + std::to_string(pick(1'000'000));
    // Between 6 and 25 words follow the number, drawn with repetition.
    const int count = 6 + pick(20);
    for (int i = 0; i < count; ++i)
        note.append(" ").append(words[static_cast<std::size_t>(pick(static_cast<int>(words.size())))]);
    if (pick(10) == 0)
        note.append(pick(2) == 0 ? " Überweisung" : " счёт");
    return note;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysSince1970(int year, int month, int day)
{
    // The year is counted from March, so that a leap day falls at its end and the month lengths
    // follow one formula. January and February belong to the year before.
    year -= month <= 2;
    // Whole 400-year cycles of 146097 days each; the correction makes the division round down for
    // negative years too.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count from 0000-03-01 to 1970-01-01. For 1970-01-01 itself the year becomes
    // 1969, era 4 and year 369 of it, with day 306 of the year: 584388 + 135080 - 719468 = 0.
    return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

// From 2025 on the finance application numbers new rows by the time they were
// made: milliseconds since 1970 times 1000, plus a number below 1000.
constexpr int TimeBasedIdsFrom = 2025;
// 64 bits wide, since a product with a day number of today, about 20000, passes the range of int
// by far.
constexpr std::int64_t MillisecondsPerDay = 86'400'000;
// Today's shape starts later, so that its last years carry time-based ids.
constexpr int DescribedFirstYear = 2005;
// Years are counted as 365 days from here. With 20 years the rows run from 2006 into 2025, and
// about the last twentieth of them gets time-based ids.
constexpr int CurrentFirstYear = 2006;

// Ids of the categories of today's layout, nested three deep: each of the
// thirty top categories, its children and the children of its first two, all of
// which a transaction can be booked on.
std::vector<std::vector<std::int64_t>> WriteNestedCategories(sqlite3* db)
{
    static const std::array<const char*, 2> grandchildren = {"Planned", "Unplanned"};
    auto category =
        prepare(db, "INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (?, ?, 1, ?)");
    // Inserts one category. Top categories pass -1 as their parent; the others need the id of a
    // category that was added before them.
    const auto add = [&](std::int64_t id, const std::string& name, std::int64_t parent) {
        sqlite3_bind_int64(category.get(), 1, id);
        sqlite3_bind_text(category.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(category.get(), 3, parent);
        stepAndReset(category.get());
    };
    std::vector<std::vector<std::int64_t>> nodesOf(CategoryNames.size());
    // Top categories hold ids 1 to 30, so the second level counts on from 31.
    std::int64_t nextId = static_cast<std::int64_t>(CategoryNames.size());
    // The third level was added later, under time-based ids.
    std::int64_t nextTimeBasedId = DaysSince1970(TimeBasedIdsFrom, 1, 2) * MillisecondsPerDay * 1000;
    for (std::size_t c = 0; c < CategoryNames.size(); ++c) {
        const auto top = static_cast<std::int64_t>(c + 1);
        add(top, CategoryNames[c], -1);
        nodesOf[c].push_back(top);
        const int count = 2 + static_cast<int>(c % 4);
        for (int s = 0; s < count; ++s) {
            std::string name = SubCategoryStems[(c + s) % SubCategoryStems.size()];
            if (s >= 2)
                name += ' ' + std::to_string(s);
            // One counter runs through the children of all top categories, because every level
            // shares the table and its ids.
            const std::int64_t child = ++nextId;
            add(child, name, top);
            nodesOf[c].push_back(child);
            // The condition on s limits the third level to the first two children. Category 1 thus
            // has 7 nodes to book on: itself, 2 children and 4 grandchildren.
            for (std::size_t g = 0; s < 2 && g < grandchildren.size(); ++g) {
                // A step of one second and 7 in the last three digits, as if the categories had
                // been entered one after another. The first id is 1735776001000007, which needs
                // the 64-bit bindings.
                nextTimeBasedId += 1'000'000 + 7;
                add(nextTimeBasedId, grandchildren[g], child);
                nodesOf[c].push_back(nextTimeBasedId);
            }
        }
    }
    return nodesOf;
}

// The parts of a split transaction of total cents, each at least a cent: two to
// four, one in ten with a part of money coming back.
std::vector<std::int64_t> SplitParts(std::int64_t total, const std::function<int(int)>& pick)
{
    // The parts add up to total whatever is drawn, because each is taken off what is left and the
    // last part is the remainder. With 500 cents and three parts, 200 leaves 300, 120 leaves 180,
    // and 180 closes the list.
    const int count = 2 + pick(3);
    std::vector<std::int64_t> parts;
    std::int64_t left = total;
    if (pick(10) == 0) {
        // The negative part is at most as large as the total and at most 1000.00. Taking it off
        // raises what is left, so the other parts add up to more than the total.
        parts.push_back(-(1 + pick(static_cast<int>(std::min<std::int64_t>(total, 100'000)))));
        left -= parts.back();
    }
    // One place is kept for the remainder. Each draw is at most left - 1, so at least a cent
    // remains; with a single cent left the loop ends early and there are fewer parts than drawn.
    while (static_cast<int>(parts.size()) + 1 < count && left > 1) {
        parts.push_back(1 + pick(static_cast<int>(std::min<std::int64_t>(left - 1, 1'000'000))));
        left -= parts.back();
    }
    parts.push_back(left);
    return parts;
}

} // namespace

// Builds the file from nothing and throws on the first SQLite error. Since the commit comes last,
// a file left behind by an exception is not to be used.
void WriteFinanceFile(const std::string& path, const FinanceFileOptions& options)
{
    // Rows must not be added to those of an earlier run. A path that does not exist is no error
    // here.
    std::filesystem::remove(path);
    sqlite3* raw = nullptr;
    if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // all the same. Db takes over only after this check.
        sqlite3_close_v2(raw);
        throw std::runtime_error("cannot create " + path);
    }
    Db db(raw);
    const bool current = options.shape == FinanceShape::Current;
    // Both settings trade crash recovery for speed and have to come before BEGIN, as the journal
    // mode cannot change inside a transaction. Without a journal SQLite cannot roll back.
    exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    exec(db.get(), current ? test::CurrentFinanceSchemaSql : test::FinanceSchemaSql);
    // One transaction around all inserts; otherwise each of them would be committed by itself.
    exec(db.get(), "BEGIN");

    // The euro is currency 1 and the base, so only the dollar needs a history of rates. It has 252
    // months, from 2005-01 to 2025-12, rising from 0.80 to 1.16 and starting again every 37
    // months: month 40, 2008-05-01, has 0.83.
    exec(db.get(), R"sql(
        INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,
            GROUP_SEPARATOR, UNIT_NAME, CENT_NAME, SCALE, BASECONVRATE, CURRENCY_SYMBOL)
        VALUES (1, 'Euro', '', '€', ',', '.', 'euro', 'cent', 100, 1, 'EUR'),
               (2, 'US dollar', '$', '', '.', ',', 'dollar', 'cent', 100, 1, 'USD');
        INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('DATAVERSION', '2'),
            ('USERNAME', 'Synthetic Household'), ('CREATEDATE', '2005-01-01'), ('MODIFIEDDATE', '2025-12-31'),
            ('BASECURRENCYID', '1');
        CREATE TABLE IF NOT EXISTS CURRENCYHISTORY_V1 (CURRHISTID INTEGER PRIMARY KEY, CURRENCYID INTEGER NOT NULL,
            CURRDATE TEXT NOT NULL, CURRVALUE NUMERIC NOT NULL, CURRUPDTYPE INTEGER);
        -- The dollar's rate on the first of every month.
        WITH RECURSIVE month(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM month WHERE n < 251)
        INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE, CURRUPDTYPE)
            SELECT 2, date('2005-01-01', '+' || n || ' months'), 0.8 + (n % 37) / 100.0, 1 FROM month;
    )sql");
    if (current)
        exec(db.get(), "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('CATEG_DELIMITER', ':')");

    const bool lopsided = options.shape == FinanceShape::Lopsided;
    // A count given in the options wins; zero or less selects the default of the shape.
    const int accountCount = options.accounts > 0 ? options.accounts : lopsided ? 40 : 10;
    // An index, not an id: the closed account is number 7, "Old Account". With fewer than seven
    // accounts none is closed.
    constexpr int closedAccount = 6;
    auto account =
        prepare(db.get(), "INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, "
                          "INITIALBAL, CURRENCYID) VALUES (?, ?, 'Checking', ?, ?, ?)");
    const std::array<const char*, 10> accountNames = {"Checking", "Savings",   "Cash",        "Credit Card",
                                                      "Épargne",  "Brokerage", "Old Account", "Holiday Fund",
                                                      "Joint",    "Wallet"};
    for (int i = 0; i < accountCount; ++i) {
        // Ids run from 1 without a gap, as the transactions pick their accounts by number.
        sqlite3_bind_int(account.get(), 1, i + 1);
        const std::string name =
            i < static_cast<int>(accountNames.size()) ? accountNames[i] : "Account " + std::to_string(i + 1);
        sqlite3_bind_text(account.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account.get(), 3, i == closedAccount ? "Closed" : "Open", -1, SQLITE_STATIC);
        sqlite3_bind_double(account.get(), 4, 100.0 * (i + 1) + 0.25);
        // Accounts 2, 5, 8 and so on are in euros, the others in dollars.
        sqlite3_bind_int(account.get(), 5, i % 3 == 1 ? 1 : 2); // the last account is in dollars
        stepAndReset(account.get());
    }

    std::mt19937 random(options.seed);
    // A number from 0 to n - 1; n must be at least 1. Every draw advances the shared generator, so
    // adding, removing or moving one changes all that follows for the same seed. How the
    // distribution maps the generator's numbers is left to the standard library, so another one
    // may give other rows.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    // The described layout's sub-categories of each category, or today's categories under each top one.
    std::vector<std::vector<int>> subCategoriesOf(CategoryNames.size());
    // Filled in today's layout only; the other shapes fill subCategoriesOf instead. Both are
    // indexed by top category, so one random index serves either.
    std::vector<std::vector<std::int64_t>> nodesOf;
    if (current) {
        nodesOf = WriteNestedCategories(db.get());
    } else {
        auto category = prepare(db.get(), "INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (?, ?)");
        auto subCategory = prepare(
            db.get(), "INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (?, ?, ?)");
        // Counts on across all categories, so a sub-category's id alone identifies it.
        int subCategoryId = 0;
        for (std::size_t c = 0; c < CategoryNames.size(); ++c) {
            sqlite3_bind_int(category.get(), 1, static_cast<int>(c + 1));
            sqlite3_bind_text(category.get(), 2, CategoryNames[c], -1, SQLITE_STATIC);
            stepAndReset(category.get());
            const int count = 2 + static_cast<int>(c % 4);
            for (int s = 0; s < count; ++s) {
                std::string name = SubCategoryStems[(c + s) % SubCategoryStems.size()];
                if (s >= 2) {
                    name += ' ';
                    name += std::to_string(s);
                }
                sqlite3_bind_int(subCategory.get(), 1, ++subCategoryId);
                sqlite3_bind_text(subCategory.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(subCategory.get(), 3, static_cast<int>(c + 1));
                stepAndReset(subCategory.get());
                subCategoriesOf[c].push_back(subCategoryId);
            }
        }
    }

    constexpr int payeeCount = 300;
    auto payee = prepare(db.get(), "INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (?, ?)");
    for (int p = 1; p <= payeeCount; ++p) {
        // The test for 17 comes first: payee 187, a multiple of both, is "Magasin n°187". The
        // number at the end keeps the names distinct.
        const std::string name = (p % 17 == 0   ? "Magasin n°"
                                  : p % 11 == 0 ? "Smith, Jones & Co "
                                                : "Payee ") +
                                 std::to_string(p);
        sqlite3_bind_int(payee.get(), 1, p);
        sqlite3_bind_text(payee.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
        stepAndReset(payee.get());
    }

    // The two statements share the parameter numbers 1 to 8, 10 and 11. Parameter 9 is the
    // transaction's own id in today's layout but the sub-category in the described one, and 12,
    // the time of deletion, exists only in the former.
    auto transaction = prepare(
        db.get(),
        current ? "INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, "
                  "STATUS, TRANSACTIONNUMBER, NOTES, CATEGID, TRANSID, TRANSDATE, FOLLOWUPID, TOTRANSAMOUNT, "
                  "DELETEDTIME) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, -1, ?, ?)"
                : "INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, "
                  "STATUS, TRANSACTIONNUMBER, NOTES, CATEGID, SUBCATEGID, TRANSDATE, FOLLOWUPID, "
                  "TOTRANSAMOUNT) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, -1, ?)");
    // Stays empty in the other shapes, which leave the loop body before any split is written.
    auto split = current
                     ? prepare(db.get(), "INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, "
                                         "SPLITTRANSAMOUNT, NOTES) VALUES (?, ?, ?, ?, ?)")
                     : Statement();
    const int days = options.years * 365;
    const int firstYear = current ? CurrentFirstYear : DescribedFirstYear;
    const std::array<const char*, 4> unreconciled = {"", "F", "V", "D"};
    // Today's statuses besides "R": not reconciled (any other text reads so), void, follow up, duplicate.
    const std::array<const char*, 6> currentUnreconciled = {"", "", "N", "V", "F", "D"};
    // Counters for rows dated before time-based ids begin; transactions and their parts are
    // numbered separately.
    std::int64_t smallId = 0, smallSplitId = 0;
    for (std::int64_t t = 0; t < options.transactions; ++t) {
        // Entered roughly in date order, as people do.
        const int day = static_cast<int>(t * days / options.transactions) + pick(5);
        // Months are blocks of 31 days, the last one shorter, and the day of the month runs
        // through its own cycle of 28, so every date is valid, in February too. Day 3650 from 2005
        // gives 2015-01-11.
        const int year = firstYear + day / 365, month = 1 + (day % 365) / 31 % 12, dayOfMonth = 1 + day % 28;
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, dayOfMonth);

        // 60 % withdrawals, 25 % deposits and 15 % transfers; further down the first letter T
        // tells a transfer.
        const int kind = pick(100);
        const char* code = kind < 60 ? "Withdrawal" : kind < 85 ? "Deposit" : "Transfer";
        int from = 1 + pick(accountCount);
        int to = -1;
        if (code[0] == 'T') {
            to = 1 + pick(accountCount);
            if (to == from)
                to = to % accountCount + 1;
        }
        // Between 0.01 and 5,000.00, drawn in whole cents.
        double amount = (1 + pick(500000)) / 100.0;
        int payeeId = pick(150) == 0 ? -1 : 1 + pick(payeeCount);
        std::string note = Notes[pick(static_cast<int>(Notes.size()))];
        if (lopsided) {
            // In thousandths of the rows: 2 are from 10,000.00 to 909,999.99, 18 from 1,000.00 to
            // 9,999.99, and the rest at most 500.00. The ordinary amount, payee and note were
            // drawn already, so those draws are spent in this shape too.
            const int size = pick(1000);
            amount = (size < 2    ? 1'000'000 + pick(90'000'000)
                      : size < 20 ? 100'000 + pick(900'000)
                                  : 1 + pick(50'000)) /
                     100.0;
            // One payee gets at least 85 % of the rows; the others keep the payee drawn above.
            payeeId = pick(100) < 85 ? 1 : payeeId;
            note = pick(20) == 0 ? LongNote(pick) : std::string();
        }
        const int c = pick(static_cast<int>(CategoryNames.size()));
        const bool noCategory = pick(200) == 0;

        sqlite3_bind_int(transaction.get(), 1, from);
        sqlite3_bind_int(transaction.get(), 2, to);
        sqlite3_bind_text(transaction.get(), 4, code, -1, SQLITE_STATIC);
        sqlite3_bind_double(transaction.get(), 5, amount);
        sqlite3_bind_text(transaction.get(), 7, note.c_str(), -1, SQLITE_TRANSIENT);
        if (!current) {
            const auto& subs = subCategoriesOf[c];
            sqlite3_bind_int(transaction.get(), 3, payeeId);
            // About nine rows in ten are reconciled.
            sqlite3_bind_text(transaction.get(), 6, pick(10) == 0 ? unreconciled[pick(4)] : "R", -1,
                              SQLITE_STATIC);
            sqlite3_bind_int(transaction.get(), 8, noCategory ? -1 : c + 1);
            // A quarter of the rows with a category have no sub-category, and a row without a
            // category never has one.
            sqlite3_bind_int(transaction.get(), 9,
                             noCategory || pick(4) == 0 ? -1 : subs[pick(static_cast<int>(subs.size()))]);
            sqlite3_bind_text(transaction.get(), 10, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(transaction.get(), 11, amount);
            stepAndReset(transaction.get());
            // The described layout is complete here; none of the draws below are made for it.
            continue;
        }
        // Today's layout: transfers have no payee and are never split; 8 % of all rows are.
        const auto& nodes = nodesOf[c];
        // Transfers are 15 rows in 100, so 8 of the other 85 make the 8 % of all rows.
        const bool isSplit = code[0] != 'T' && pick(85) < 8;
        // A split row carries no category itself; its parts do.
        const std::int64_t categoryId =
            noCategory || isSplit ? -1
                                  : nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
        // Noon when no time is kept, a time of day on one row in five.
        const int second = pick(5) == 0 ? pick(24 * 3600) : 12 * 3600;
        char dateTime[64];
        // Seconds since midnight as a time of day: 45296 becomes 12:34:56.
        std::snprintf(dateTime, sizeof dateTime, "%sT%02d:%02d:%02d", date, second / 3600, second / 60 % 60,
                      second % 60);
        const char* status = pick(3) == 0 ? currentUnreconciled[pick(6)] : "R";
        const bool deleted = pick(25) == 0;
        char deletedTime[64];
        // Made for every row, deleted or not, so the number of draws does not depend on the
        // outcome. The time lies between 08:00 and 19:59 on the transaction's own date.
        std::snprintf(deletedTime, sizeof deletedTime, "%sT%02d:%02d:00", date, 8 + pick(12), pick(60));
        const std::int64_t dayMs = DaysSince1970(year, month, dayOfMonth) * MillisecondsPerDay;
        const bool timeBased = year >= TimeBasedIdsFrom;
        // Adding t keeps the ids of one day apart, and those of different days too while there are
        // fewer than 86.4 million rows. Row 7, if dated 2025-01-02, would get 1735776000007000
        // plus 0 to 999.
        const std::int64_t id = timeBased ? (dayMs + t) * 1000 + pick(1000) : ++smallId;

        sqlite3_bind_int(transaction.get(), 3, code[0] == 'T' ? -1 : payeeId);
        sqlite3_bind_text(transaction.get(), 6, status, -1, SQLITE_STATIC);
        sqlite3_bind_int64(transaction.get(), 8, categoryId);
        sqlite3_bind_int64(transaction.get(), 9, id);
        sqlite3_bind_text(transaction.get(), 10, dateTime, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(transaction.get(), 11, amount);
        // The null has to be bound explicitly, or the time of an earlier deleted row would still
        // be bound and mark this one deleted.
        if (deleted)
            sqlite3_bind_text(transaction.get(), 12, deletedTime, -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(transaction.get(), 12);
        stepAndReset(transaction.get());
        if (!isSplit)
            continue;
        // Rounding brings back the whole cents: 0.29 * 100 is slightly below 29 as a double, and
        // cutting it off would lose a cent.
        const std::vector<std::int64_t> parts = SplitParts(std::llround(amount * 100), pick);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Each part draws its own top category and then a node under it, so one transaction
            // can spread over unrelated categories.
            const auto& partNodes = nodesOf[static_cast<std::size_t>(pick(static_cast<int>(nodesOf.size())))];
            // The index i stays below 4, within the three digits kept free, so the parts of one
            // transaction get distinct ids.
            sqlite3_bind_int64(split.get(), 1,
                               timeBased ? (dayMs + t) * 1000 + static_cast<std::int64_t>(i)
                                         : ++smallSplitId);
            sqlite3_bind_int64(split.get(), 2, id);
            sqlite3_bind_int64(split.get(), 3,
                               partNodes[static_cast<std::size_t>(pick(static_cast<int>(partNodes.size())))]);
            sqlite3_bind_double(split.get(), 4, static_cast<double>(parts[i]) / 100.0);
            sqlite3_bind_text(split.get(), 5, pick(4) == 0 ? "part of the bill" : "", -1, SQLITE_STATIC);
            stepAndReset(split.get());
        }
    }
    // The finance application keeps its transactions indexed by date, and reports read them in that
    // order; today's tables come with that index.
    if (!current)
        exec(db.get(), "CREATE INDEX CHECKINGACCOUNT_BY_DATE ON CHECKINGACCOUNT_V1 (TRANSDATE)");
    // Makes the rows and the index permanent together. The statements are finalized afterwards,
    // before the connection, because they were declared after it.
    exec(db.get(), "COMMIT");
}

} // namespace quillet::bench
