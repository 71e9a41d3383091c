#pragma once

struct sqlite3;

namespace quillet {

// Gives the connection a round(X, Y) whose every result is the engine's own,
// only faster for the amounts a report rounds. The engine rounds by printing
// the value with Y decimals into an allocated text and reading it back, once
// per report row; a value already on that grid of decimals is worked out here,
// and every other call is passed to the engine's own round.
void AddEngineRound(sqlite3* db);

} // namespace quillet
