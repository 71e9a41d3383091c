/*
 * Sums signed amounts per account inside SQLite and reads the result back from text. For each row
 * SQLite calls Step, which adds to a Sums object on the heap, and Final then writes that object
 * out and frees it. SQLite's aggregate context holds just the pointer to it, reached through
 * StateOf. ReadBalanceSums takes apart the lines that Final writes, so the two must agree on the
 * format.
 */
#include "balances/balancesums.h"

#include "balances/balances.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <string>

namespace quillet {

namespace {

struct Sums
{
    std::map<std::int64_t, Money> byAccount;
    bool tooLarge = false;

    void add(std::int64_t account, Money amount)
    {
        // An account seen for the first time starts at 0 here.
        Money& sum = byAccount[account];
        const std::optional<Money> added = CheckedSum(sum, amount);
        if (added)
            sum = *added;
        else
            tooLarge = true;
    }
};

Sums*& StateOf(sqlite3_context* context, bool make)
{
    static Sums* none = nullptr;
    // SQLite zeroes the memory when it first hands it out, so a new group starts with a null
    // pointer. Size 0 allocates nothing and gives null if no row was stepped.
    auto** state = static_cast<Sums**>(sqlite3_aggregate_context(context, make ? sizeof(Sums*) : 0));
    return state ? *state : none;
}

void Step(sqlite3_context* context, int, sqlite3_value** values)
{
    Sums*& sums = StateOf(context, true);
    if (!sums)
        sums = new Sums;
    const Money amount = sqlite3_value_int64(values[3]);
    sums->add(sqlite3_value_int64(values[0]), sqlite3_value_int(values[2]) != 0 ? -amount : amount);
    // One row can move two accounts: a transfer of 500 from 1 to 2 adds -500 to 1 and 500 to 2.
    if (sqlite3_value_type(values[1]) != SQLITE_NULL)
        sums->add(sqlite3_value_int64(values[1]), sqlite3_value_int64(values[4]));
}

void Final(sqlite3_context* context)
{
    Sums*& sums = StateOf(context, false);
    // A group without rows gives empty text, which ReadBalanceSums turns into an empty list.
    if (!sums) {
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        return;
    }
    if (sums->tooLarge) {
        sqlite3_result_error(context, BalancesTooLargeText, -1);
    } else {
        std::string text;
        for (const auto& [account, sum] : sums->byAccount)
            text += std::to_string(account) + ' ' + std::to_string(sum) + '\n';
        // SQLITE_TRANSIENT makes SQLite copy the text, which ends with this block.
        sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    delete sums;
    sums = nullptr;
}

} // namespace

void AddBalanceSums(sqlite3* db)
{
    sqlite3_create_function_v2(db, std::string(BalanceSumsFunction).c_str(), 5,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, Step, Final, nullptr);
}

std::vector<std::pair<std::int64_t, Money>> ReadBalanceSums(std::string_view text)
{
    std::vector<std::pair<std::int64_t, Money>> sums;
    // "7 -2500\n9 100\n" gives the pairs (7, -2500) and (9, 100).
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::size_t blank = line.find(' ');
        std::int64_t account = 0;
        Money sum = 0;
        std::from_chars(line.data(), line.data() + blank, account);
        std::from_chars(line.data() + blank + 1, line.data() + line.size(), sum);
        sums.emplace_back(account, sum);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return sums;
}

} // namespace quillet
