#include "db/engineround.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quillet {

namespace {

constexpr int MaxPlaces = 4;
constexpr std::array<double, MaxPlaces + 1> PowersOfTen{1.0, 10.0, 100.0, 1000.0, 10000.0};
// Counts of units this far from zero are exact doubles with room to spare.
constexpr double MaxUnits = 1e14;
// A value this close to a count of units prints as that count whatever the engine's own error.
constexpr double OnGrid = 0.01;

// round(value, places) for a value that lies on the grid of places decimals:
// it prints as the nearest count of units, and that text reads back as the
// count over 10^places, trailing zeros dropped first. Engines read such a text
// either correctly rounded or through a long double; where the two differ,
// and off the grid, there is nothing.
std::optional<double> RoundOnGrid(double value, int places)
{
    const double units = value * PowersOfTen[static_cast<std::size_t>(places)];
    if (!(std::abs(units) < MaxUnits))
        return std::nullopt;
    const double count = std::nearbyint(units);
    // Zero keeps a sign that depends on how the engine prints it.
    if (count == 0 || std::abs(units - count) > OnGrid)
        return std::nullopt;
    auto digits = static_cast<std::int64_t>(count);
    auto exponent = static_cast<std::size_t>(places);
    while (exponent > 0 && digits % 10 == 0) {
        digits /= 10;
        --exponent;
    }
    const double correctlyRounded = static_cast<double>(digits) / PowersOfTen[exponent];
    const auto throughLongDouble = static_cast<double>(static_cast<long double>(digits) /
                                                       static_cast<long double>(PowersOfTen[exponent]));
    if (correctlyRounded != throughLongDouble)
        return std::nullopt;
    return correctlyRounded;
}

// The engine's own round, on a private in-memory connection made at first need.
class BuiltinRound
{
public:
    BuiltinRound() = default;
    BuiltinRound(const BuiltinRound&) = delete;
    BuiltinRound& operator=(const BuiltinRound&) = delete;
    ~BuiltinRound()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close_v2(m_db);
    }

    void round(sqlite3_context* context, sqlite3_value** argv)
    {
        if (!m_statement && !prepare()) {
            sqlite3_result_error(context, m_db ? sqlite3_errmsg(m_db) : "out of memory", -1);
            return;
        }
        sqlite3_bind_value(m_statement, 1, argv[0]);
        sqlite3_bind_value(m_statement, 2, argv[1]);
        if (sqlite3_step(m_statement) == SQLITE_ROW)
            sqlite3_result_value(context, sqlite3_column_value(m_statement, 0));
        else
            sqlite3_result_error(context, sqlite3_errmsg(m_db), -1);
        sqlite3_reset(m_statement);
    }

private:
    bool prepare()
    {
        if (!m_db && sqlite3_open_v2(":memory:", &m_db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX,
                                     nullptr) != SQLITE_OK)
            return false;
        return sqlite3_prepare_v2(m_db, "SELECT round(?1, ?2)", -1, &m_statement, nullptr) == SQLITE_OK;
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

void Round(sqlite3_context* context, int, sqlite3_value** argv)
{
    const int valueType = sqlite3_value_type(argv[0]);
    if ((valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) &&
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 places = sqlite3_value_int64(argv[1]);
        if (places >= 1 && places <= MaxPlaces) {
            if (const std::optional<double> rounded =
                    RoundOnGrid(sqlite3_value_double(argv[0]), static_cast<int>(places))) {
                sqlite3_result_double(context, *rounded);
                return;
            }
        }
    }
    static_cast<BuiltinRound*>(sqlite3_user_data(context))->round(context, argv);
}

} // namespace

void AddEngineRound(sqlite3* db)
{
    // Without it the engine's own round stays, which costs only speed.
    sqlite3_create_function_v2(db, "round", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               new BuiltinRound, Round, nullptr, nullptr,
                               [](void* builtin) { delete static_cast<BuiltinRound*>(builtin); });
}

} // namespace quillet
