/*
 * Compares the round() that AddEngineRound installs with SQLite's built-in one, result by result.
 * Two separate in-memory databases each prepare the same statement, and only one of them gets the
 * added function. Arguments carry both a way to bind themselves and a text for failure messages,
 * and the test feeds each value with each number of places to both statements. Results are
 * compared by type and bits, so even a zero of the wrong sign counts as a difference.
 */
#include "db/engineround.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {
namespace {

struct CloseDb
{
    // The v2 form accepts a connection that still has statements and frees it after the last one
    // is finalised.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
struct Finalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Db OpenMemory()
{
    // Each opening of ":memory:" makes a database of its own, and functions belong to one
    // connection, so adding round to one leaves the other's built-in untouched.
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    return Db(db);
}

Statement Prepare(sqlite3* db)
{
    // With parameters, one statement serves every pair and the bound type reaches round unchanged.
    // On failure the pointer stays null, which the test checks before its loops.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT round(?1, ?2)", -1, &statement, nullptr);
    return Statement(statement);
}

// A bound argument and how it reads in a failure message.
struct Argument
{
    std::string shown;
    std::function<void(sqlite3_stmt*, int)> bind;
};

Argument Real(double value)
{
    // 17 significant digits tell any two doubles apart, and the longest such text, about 24
    // characters, fits.
    char shown[40];
    std::snprintf(shown, sizeof shown, "%.17g", value);
    return {shown, [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); }};
}

Argument Integer(std::int64_t value)
{
    // The suffix separates an integer 2 from a real 2, which would otherwise print alike.
    return {std::to_string(value) + " (integer)",
            [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); }};
}

Argument Text(std::string value)
{
    return {"'" + value + "'", [value](sqlite3_stmt* s, int i) {
                // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the binding does
                // not depend on how long the argument lives.
                sqlite3_bind_text(s, i, value.c_str(), -1, SQLITE_TRANSIENT);
            }};
}

Argument Null()
{
    return {"NULL", [](sqlite3_stmt* s, int i) { sqlite3_bind_null(s, i); }};
}

// The type of round's result and, for a REAL, its exact bits.
std::pair<int, std::uint64_t> Rounded(sqlite3_stmt* statement, const Argument& value, const Argument& places)
{
    // A statement that has been stepped must be reset before it takes new values. Both parameters
    // are bound anew each time, since a reset keeps the old ones.
    sqlite3_reset(statement);
    value.bind(statement, 1);
    places.bind(statement, 2);
    // -1 is not one of SQLite's type numbers, so a failed step cannot pass for a result.
    if (sqlite3_step(statement) != SQLITE_ROW)
        return {-1, 0};
    const int type = sqlite3_column_type(statement, 0);
    // Comparing doubles would call 0.0 and -0.0 equal; their bits differ. For other types the
    // second member is 0 and the type alone is compared.
    return {type,
            type == SQLITE_FLOAT ? std::bit_cast<std::uint64_t>(sqlite3_column_double(statement, 0)) : 0};
}

// Every result, sign of zero included, must be the engine's own: amounts on the
// grid of cents and of finer units, ties, values off the grid, and every other
// kind of argument.
TEST(EngineRound, GivesTheEnginesOwnResultForEveryArgument)
{
    const Db engine = OpenMemory();
    const Db added = OpenMemory();
    AddEngineRound(added.get());
    const Statement engineRound = Prepare(engine.get());
    const Statement addedRound = Prepare(added.get());
    ASSERT_TRUE(engineRound && addedRound);

    // Among the fixed values, 0.125 and 12.5 are exact ties, while 1.005 and 2.675 are stored
    // slightly below the tie they seem to be. At 2^52 doubles are whole numbers, so the .5 of
    // 4503599627370496.5 is already lost in the literal.
    std::vector<Argument> values;
    for (const double value : {0.0,
                               -0.0,
                               0.01,
                               -0.01,
                               0.005,
                               -0.005,
                               0.125,
                               0.135,
                               1.005,
                               2.675,
                               1.115,
                               8.345,
                               -8.345,
                               12.5,
                               12.3,
                               0.1 + 0.2,
                               1e-9,
                               -1e-9,
                               -0.001,
                               0.0049999999999999,
                               99.999,
                               999999999999.99,
                               -999999999999.99,
                               1e12,
                               1e12 + 0.01,
                               4503599627370496.5,
                               1e15,
                               1e20,
                               -1e300,
                               5e-324})
        values.push_back(Real(value));
    // A fixed seed repeats the same values on every run. It must not be 0, because shifts and
    // exclusive-ors would then give 0 for ever.
    std::uint64_t seed = 88172645463325252ull;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    // The shift varies the size of the counts: the limit is 10^14 when i % 40 is 0 and 181 when it
    // is 39.
    for (int i = 0; i < 3000; ++i) {
        // Counts of units of every size, read as a finance file stores them.
        const auto count = static_cast<std::int64_t>(next() % (100000000000000ull >> (i % 40)));
        // Odd turns are negative, so a count of 0 there gives -0.0.
        const double sign = i % 2 ? -1.0 : 1.0;
        values.push_back(Real(sign * static_cast<double>(count) / 100.0));
        values.push_back(Real(sign * static_cast<double>(count) / 1000.0));
        values.push_back(Real(sign * static_cast<double>(count) / 10000.0));
        // Sevenths mostly fall off every decimal grid.
        values.push_back(Real(sign * static_cast<double>(count) / 7.0));
    }
    // The last integer is 2^53 + 1, which a double cannot hold exactly.
    for (const std::int64_t value : {0ll, 5ll, -5ll, 9007199254740993ll})
        values.push_back(Integer(value));
    for (const char* text : {"12.345", "-0.005", "abc", ""})
        values.push_back(Text(text));
    values.push_back(Null());

    std::vector<Argument> places;
    // Negative places and 31 lie outside the range SQLite rounds to. 4294967298 is 2^32 + 2, so
    // cutting it to 32 bits gives 2, where limiting it to the largest allowed number would not.
    for (const std::int64_t count : {0ll, 1ll, 2ll, 3ll, 4ll, 5ll, -1ll, 31ll, 4294967298ll})
        places.push_back(Integer(count));
    // A fraction, a text and NULL test how the number of places itself is converted.
    places.push_back(Real(2.7));
    places.push_back(Text("2"));
    places.push_back(Null());

    // There are 12039 values and 12 places, 144468 pairs in all, so the assertion ends the test at
    // the first difference instead of listing each one.
    for (const Argument& value : values) {
        for (const Argument& place : places) {
            SCOPED_TRACE("round(" + value.shown + ", " + place.shown + ")");
            ASSERT_EQ(Rounded(addedRound.get(), value, place), Rounded(engineRound.get(), value, place));
        }
    }
}

} // namespace
} // namespace quillet
